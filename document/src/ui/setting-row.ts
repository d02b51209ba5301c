// One settings row on screen, the same in the Settings and Studio tabs: its name,
// a list of its values with the current one chosen, a mark when it is changed here,
// and a tooltip that says where the value comes from. The list is updated in place,
// never rebuilt, so a change made with the keyboard keeps the focus where it is.
import type { EditorState } from '../core';
import { LEAVE, type SetRow } from '../settings';
import { type RadioBlock, blockFor, rowNow, rowsTable, setRow } from '../state';
import { el } from './el';
import { commit, cur } from './session';
import { toast } from './toast';

export interface RowView {
  readonly el: HTMLElement;
  readonly row: SetRow;
  draw(st: EditorState, read: RadioBlock | undefined): void;
}

/** The tooltip of a row: a row left to the radio, a changed row, an unchanged one. */
export function rowTip(row: SetRow, changed: boolean, block: Uint8Array | undefined, onRadio: number): string {
  const leave = LEAVE[row.key];
  if (leave !== undefined) return leave;
  if (changed) return block ? 'On the radio: ' + (row.values[onRadio] ?? '') : 'Changed here';
  return block ? 'As read from the radio' : "The firmware's default (not read from a radio)";
}

/** Sets a row to a value as one history step; `read` is the radio's block as last read. */
export function pickRow(key: string, v: number, read: RadioBlock | undefined): void {
  const st = cur();
  const e = setRow(st, key, v, read);
  if ('error' in e) {
    toast(e.error, 'bad');
    return;
  }
  if (e.next !== st) commit(e.next, e.label);
}

/** A row's view; `large` for the Studio tab's bigger rows. `read` gives the radio's block when a value is picked. */
export function rowView(row: SetRow, read: () => RadioBlock | undefined, large = false): RowView {
  const select = el('select', { class: 'set-value', 'aria-label': row.name },
    row.values.map((v, i) => el('option', { value: String(i) }, v)));
  const leave = LEAVE[row.key] !== undefined;
  select.disabled = leave;
  select.addEventListener('change', () => pickRow(row.key, Number(select.value), read()));
  const mark = el('span', { class: 'set-mark', 'aria-hidden': 'true' });
  const box = el('label', { class: large ? 'set-row large' : 'set-row', 'data-key': row.key },
    el('span', { class: 'set-name' }, row.name), mark, select);
  return {
    el: box,
    row,
    draw(st, r) {
      const block = blockFor(rowsTable(st.setVer), r);
      const now = rowNow(st, row, block);
      const changed = st.setEdits[row.key] !== undefined;
      if (select.value !== String(now)) select.value = String(now);
      box.classList.toggle('changed', changed);
      mark.textContent = changed ? '\u25CF' : '';
      box.title = rowTip(row, changed, block, block ? rowNow({ ...st, setEdits: {} }, row, block) : row.def);
      if (leave) box.classList.add('left');
    },
  };
}


