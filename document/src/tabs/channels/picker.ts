// The zone picker of "Copy / move" and the details panel: every zone of the
// user's with its count, the zone on view marked, and "New zone...".
import { closeDialog, dialog, el, grouped } from '../../ui';
import type { Channels } from './channels';
import { isTold } from './outcome';
import { type CopyMoveKind, copyMoveTo, pickerNewZone, pickerTitle } from './zone-actions';

/** Opens the picker for the selected rows; choosing a zone copies, moves or shares them there. */
export function openPicker(tab: Channels, kind: CopyMoveKind): void {
  if (tab.pickerRefused(kind)) return;
  const rows = tab.selectedRows();
  const view = tab.view;
  const onView = view.kind === 'zone' ? view.zi : -1;
  const choose = (zi: number): void => {
    closeDialog();
    tab.run(copyMoveTo(tab.st, view, rows, kind, zi));
    tab.focusTable();
  };
  const fresh = (): void => {
    const made = pickerNewZone(tab.st);
    if (isTold(made)) {
      tab.run(made);
      return;
    }
    closeDialog();
    tab.run(made);
    tab.run(copyMoveTo(tab.st, view, rows, kind, tab.st.zones.length - 1));
    tab.focusTable();
  };
  const list = el('ul', { class: 'picker' }, tab.st.zones.map((z, zi) => {
    const here = zi === onView;
    return el('li', {}, el('button', {
      class: here ? 'picker-zone here' : 'picker-zone', type: 'button', disabled: here && kind !== 'copy', onclick: () => choose(zi),
    }, el('span', { class: 'picker-name' }, z.name || 'Zone'), here ? el('span', { class: 'picker-note' }, 'on view') : null,
    el('span', { class: 'picker-count' }, grouped(z.members.length))));
  }), el('li', {}, el('button', { class: 'picker-zone new', type: 'button', onclick: fresh }, 'New zone...')));
  list.addEventListener('keydown', (e) => {
    if (e.key !== 'ArrowDown' && e.key !== 'ArrowUp') return;
    const all = [...list.querySelectorAll<HTMLButtonElement>('.picker-zone:not(:disabled)')];
    const at = all.indexOf(document.activeElement as HTMLButtonElement);
    all[Math.max(0, Math.min(all.length - 1, at + (e.key === 'ArrowDown' ? 1 : -1)))]?.focus();
    e.preventDefault();
  });
  dialog(pickerTitle(kind, rows.length), list, [{ label: 'Cancel' }]);
  // The first zone that can be chosen takes the focus, so the arrows and Enter work at once.
  list.querySelector<HTMLButtonElement>('.picker-zone:not(:disabled)')?.focus();
}
