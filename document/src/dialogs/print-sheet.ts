// The printed zone sheet in the page: a block of its own, hidden on screen and
// shown alone while printing (the print rules of the style sheet), holding the
// sheet's style rules and the sheet built as elements with its texts as text.
import { type SheetNode, sheetCss, sheetTree, sheetZones } from '../ease';
import { cur, el, fill, toast } from '../ui';

/** The block's class, which is also the prefix of the sheet's own rules. */
export const SHEET_CLASS = 'print-sheet';
export const NO_PRINT = 'This browser couldn\'t open its print window: ';

const build = (n: SheetNode | string): Node | string =>
  typeof n === 'string' ? n : el(n.tag, n.cls ? { class: n.cls } : {}, n.kids.map(build));

/** The sheet block, made the first time and reused. */
function sheetBlock(): HTMLElement {
  const found = document.querySelector<HTMLElement>(`body > .${SHEET_CLASS}`);
  if (found) return found;
  const block = el('div', { class: SHEET_CLASS, 'aria-hidden': 'true' });
  document.body.append(block);
  return block;
}

/** Puts the sheet of these zones in the block, dated today in the local format. */
export function fillSheet(title: string, zoneIndexes: readonly number[], made = new Date().toLocaleDateString()): HTMLElement {
  const block = sheetBlock();
  const tree = sheetTree(title, sheetZones(cur(), zoneIndexes), made);
  fill(block, el('style', sheetCss(`.${SHEET_CLASS}`)), tree.map(build));
  return block;
}

/** Prints the zones of these indexes, in that order, through the browser's print window. */
export function printZones(title: string, zoneIndexes: readonly number[]): void {
  fillSheet(title, zoneIndexes);
  try {
    window.print();
  } catch (e) {
    toast(NO_PRINT + (e instanceof Error ? e.message : String(e)), 'bad');
  }
}
