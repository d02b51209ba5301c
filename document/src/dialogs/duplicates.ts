// Tools > Find duplicates: zone by zone, the channels the radio would treat
// exactly like an earlier one of the same zone; the ticked ones go in one step.
import type { EditorState } from '../core';
import { fmtFreq, modeLabel } from '../core';
import { type DupEntry, takeOutDuplicates, zoneDuplicates } from '../ease';
import { commit, cur, dialog, el, plural, toast, undoAction, type DialogHandle } from '../ui';

export const NO_DUPLICATES = 'No duplicates: no zone has the same channel twice.';
export const DUPLICATES_INTRO = 'Channels the same as one before them in their zone: frequencies, mode, width and tones '
  + '(on DMR also the color code, slot, talk group and receive list). The name doesn\'t count. '
  + 'Ticked ones are taken out of that zone; the first of each stays. Ctrl+Z brings them back.';

const nameAt = (st: EditorState, zone: number, pos: number): string => {
  const id = st.zones[zone]?.members[pos];
  return (id && st.recs[id]?.name) || '(no name)';
};

function line(st: EditorState, d: DupEntry, box: HTMLInputElement): HTMLElement {
  const id = st.zones[d.zone]?.members[d.pos];
  const r = id ? st.recs[id] : undefined;
  return el('li', {}, el('label', { class: 'pick' }, box,
    el('span', { class: 'pick-text' },
      el('span', {}, el('strong', `#${d.pos + 1} ${nameAt(st, d.zone, d.pos)}`), ` same as #${d.of + 1} ${nameAt(st, d.zone, d.of)}`),
      el('span', { class: 'pick-more' }, r ? ` ${fmtFreq(r.rx)} MHz ${modeLabel(r.mode)}` : ''))));
}

/** Opens "Find duplicates", or says there are none; null when no dialog opened. */
export function dupsDialog(): DialogHandle | null {
  const st = cur();
  const found = zoneDuplicates(st);
  if (!found.length) {
    toast(NO_DUPLICATES);
    return null;
  }
  const boxes = found.map(() => el('input', { type: 'checkbox', checked: true, onchange: () => refresh() }));
  const zones = [...new Set(found.map((d) => d.zone))];
  const sections = zones.map((zone) => {
    const mine = found.flatMap((d, i) => (d.zone === zone ? [i] : []));
    return el('section', { class: 'dup-zone' },
      el('h3', { class: 'dup-title' }, st.zones[zone]?.name || 'Zone', el('span', { class: 'pick-count' }, plural(mine.length, 'duplicate'))),
      el('ul', { class: 'pick-list' }, mine.map((i) => line(st, found[i]!, boxes[i]!))));
  });
  const ticked = (): DupEntry[] => found.filter((_, i) => boxes[i]!.checked);

  const takeOut = (): boolean => {
    const out = takeOutDuplicates(cur(), ticked());
    if (out.state === cur()) return true;
    commit(out.state, out.label);
    toast(out.message, 'ok', undoAction);
    return true;
  };
  const handle = dialog('Find duplicates', el('div', { class: 'dups' }, el('p', DUPLICATES_INTRO), sections), [
    { label: 'Cancel' },
    { label: `Take out ${found.length}`, look: 'primary', action: takeOut },
  ], { wide: true });
  if (!handle) return null;
  const button = handle.foot.querySelector<HTMLButtonElement>('.btn.primary');

  function refresh(): void {
    const n = ticked().length;
    if (!button) return;
    button.disabled = n === 0;
    button.textContent = `Take out ${n}`;
  }
  return handle;
}
