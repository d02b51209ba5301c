// The texts of the work area's header line and of the problems button.
import { LIM, counts } from '../../core';
import type { EditorState } from '../../core';
import type { Problem } from '../../state';
import { grouped, plural } from '../../ui';
import { radioDescription } from './radio-zones';
import type { View } from './view';

const capital = (s: string): string => s.charAt(0).toUpperCase() + s.slice(1);

/** The line beside the name box: what the view holds, and how many the filter shows. */
export function headLine(st: EditorState, view: View, rows: number, shown: number, filtered: boolean): string {
  switch (view.kind) {
    case 'zone': return plural(rows, 'channel') + (filtered ? `, ${grouped(shown)} shown` : '');
    case 'ro': {
      const z = st.roz[view.ri];
      return `${plural(rows, 'channel')}. ${z ? capital(radioDescription(z)) : 'The radio\'s own zone'}: read only here and on the radio.`;
    }
    case 'mem': return `${grouped(rows)} of ${LIM.memN}. The radio's own FM channels, kept in its settings: after writing them, turn the radio off and on.`;
    case 'all': {
      const c = counts(st);
      return `${plural(c.recs, 'channel')} in ${plural(c.zones, 'zone')}. Each once; a change shows in every zone that has it.`;
    }
  }
}

/** The problems button: its text, the count that stands for it in a narrow window, its colour and its tooltip. */
export function problemsButton(list: readonly Problem[]): { text: string; short: string; look: 'err' | 'warn' | 'ok'; tip: string } {
  const errors = list.filter((p) => p.level === 'error').length;
  const warnings = list.length - errors;
  const e = plural(errors, 'error');
  const w = plural(warnings, 'warning');
  const text = !list.length ? 'No problems' : errors && warnings ? `${e}, ${w}` : errors ? e : w;
  return {
    text, short: list.length ? grouped(list.length) : '',
    look: errors ? 'err' : warnings ? 'warn' : 'ok',
    tip: `${errors ? e : 'No errors'}, ${w}. Errors stop a write to the radio.`,
  };
}

/** The problems pop-up's list: at most 300, errors first, otherwise in the checks' order, and how many more there are. */
export function problemsShown(list: readonly Problem[], most = 300): { shown: Problem[]; more: number } {
  const ordered = [...list.filter((p) => p.level === 'error'), ...list.filter((p) => p.level !== 'error')];
  return { shown: ordered.slice(0, most), more: Math.max(0, ordered.length - most) };
}
