// The "Other values" card: the values the radio keeps beside the rows, for the
// version chosen. Empty means "as on the radio"; the privacy keys and the PIN
// are never offered.
import type { EditorState } from '../../core';
import { type ExtraEntry, readExtra } from '../../settings';
import { blockFor, extrasFor, rowsTable, setExtraText } from '../../state';
import { type Removals, card, commit, cur, el, fill, radioBlock, toast } from '../../ui';
import { focusGuard } from './focus-guard';

export const EXTRAS_INTRO = 'These are the values the radio keeps beside its Settings rows, for the firmware chosen above.';
export const EXTRAS_NOTE = 'Left empty: kept as they are on the radio. The privacy keys and the power-on PIN are set on the radio itself; this tool never changes them.';

interface Control {
  readonly e: ExtraEntry;
  readonly box: HTMLElement;
  readonly input: HTMLInputElement | HTMLSelectElement;
}

const hintOf = (e: ExtraEntry): string => e.hint ?? e.min + ' to ' + e.max;

function set(e: ExtraEntry, text: string, input: HTMLElement): void {
  const st = cur();
  const r = setExtraText(st, e.key, text, radioBlock());
  if ('error' in r) {
    input.classList.add('bad');
    toast(r.error, 'bad');
    return;
  }
  input.classList.remove('bad');
  if (r.next !== st) commit(r.next, r.label);
}

function control(e: ExtraEntry): Control {
  const input = e.values
    ? el('select', { class: 'set-value', 'aria-label': e.label, 'data-extra': e.key })
    : el('input', { class: 'set-box', type: 'text', inputMode: 'numeric', 'aria-label': e.label, 'data-extra': e.key, spellcheck: false });
  input.addEventListener('change', () => set(e, input.value, input));
  const box = el('label', { class: 'set-row', 'data-extra-row': e.key },
    el('span', { class: 'set-name' }, e.label), el('span', { class: 'set-mark', 'aria-hidden': 'true' }), input, el('span', { class: 'hint' }, hintOf(e)));
  return { e, box, input };
}

export function extrasCard(_own: Removals): { el: HTMLElement; draw(st: EditorState): void } {
  const list = el('div', { class: 'set-rows' });
  let controls: Control[] = [];
  let drawnFor = '';
  const draw = focusGuard(list, (st) => {
    const ver = rowsTable(st.setVer).label;
    if (drawnFor !== ver) {
      drawnFor = ver;
      controls = extrasFor(ver).map(control);
      fill(list, controls.map((c) => c.box));
    }
    const block = blockFor(rowsTable(st.setVer), radioBlock());
    for (const c of controls) {
      const edit = st.setExtra[c.e.key];
      const v = edit ?? (block ? readExtra(c.e, block) : undefined);
      c.box.classList.toggle('changed', edit !== undefined);
      const mark = c.box.querySelector('.set-mark');
      if (mark) mark.textContent = edit !== undefined ? '\u25CF' : '';
      c.input.classList.remove('bad');
      if (c.input instanceof HTMLSelectElement) {
        const values = c.e.values ?? [];
        fill(c.input, v === undefined ? el('option', { value: '' }, '(as on the radio)') : null,
          values.map((t, i) => el('option', { value: String(i) }, t)));
        c.input.value = v === undefined ? '' : String(v);
      } else {
        c.input.value = v === undefined ? '' : String(v);
        c.input.placeholder = block ? '' : 'as on the radio';
      }
    }
  });
  return {
    el: card('Other values', el('p', { class: 'hint' }, EXTRAS_INTRO), el('p', { class: 'hint' }, EXTRAS_NOTE), list),
    draw,
  };
}
