// The cell cursor and the selected rows as plain values, so that every rule
// about where the cursor may go and what a key selects is tested without a page.

/** Cursor cell, selected rows and the anchor that Shift extends from. */
export interface Cursor {
  readonly row: number;
  readonly col: number;
  readonly sel: ReadonlySet<number>;
  readonly anchor: number;
}

/** Every row from a to b, inclusive, in either order. */
export function span(a: number, b: number): Set<number> {
  const s = new Set<number>();
  const [lo, hi] = a <= b ? [a, b] : [b, a];
  for (let i = lo; i <= hi; i++) s.add(i);
  return s;
}

const clamp = (v: number, lo: number, hi: number): number => Math.max(lo, Math.min(hi, v));

/**
 * The cursor after moving to (row, col) in a table of `n` rows whose last column is
 * `lastCol`: column 0 is never reached; with `extend` the selection spans from the
 * anchor; otherwise, unless `keep`, the new row alone is selected and becomes the anchor.
 * Null for an empty table.
 */
export function moved(c: Cursor, n: number, lastCol: number, row: number, col: number | undefined,
  extend = false, keep = false): Cursor | null {
  if (n <= 0) return null;
  const r = clamp(Math.trunc(row), 0, n - 1);
  const k = clamp(col ?? c.col, 1, Math.max(1, lastCol));
  if (extend) return { row: r, col: k, sel: span(c.anchor, r), anchor: c.anchor };
  if (keep) return { row: r, col: k, sel: c.sel, anchor: c.anchor };
  return { row: r, col: k, sel: new Set([r]), anchor: r };
}

/** The selected rows in ascending order, those past the end dropped; nothing selected: the cursor row. */
export function selectedRows(c: Cursor, n: number): number[] {
  const out = [...c.sel].filter((i) => i >= 0 && i < n).sort((a, b) => a - b);
  if (out.length) return out;
  return n > 0 ? [c.row] : [];
}

/** The rows an edit at the cursor applies to: the selection when the cursor is in it and it has several rows. */
export function editRows(c: Cursor, n: number): number[] {
  if (c.sel.has(c.row) && c.sel.size > 1) return selectedRows(c, n);
  return n > 0 ? [c.row] : [];
}

/** The cursor after the rows were fetched again: clamped to the new list, no selected row past its end. */
export function clampTo(c: Cursor, n: number, lastCol: number): Cursor {
  const row = n > 0 ? clamp(c.row, 0, n - 1) : 0;
  const col = clamp(c.col, 1, Math.max(1, lastCol));
  let sel = c.sel;
  for (const i of sel) {
    if (i >= n) {
      sel = new Set([...sel].filter((j) => j < n));
      break;
    }
  }
  // The anchor too, or the next Shift move would select rows that are gone.
  const anchor = clamp(c.anchor, 0, Math.max(0, n - 1));
  if (row === c.row && col === c.col && sel === c.sel && anchor === c.anchor) return c;
  return { row, col, sel, anchor };
}

/** A cursor move asked for by a key. */
export interface Move {
  readonly row: number;
  readonly col: number;
  readonly extend: boolean;
  readonly keep: boolean;
}

/**
 * The move a navigation key asks for, or null when the key is not one. `page` is
 * the rows one page moves; Tab moves only when there are rows.
 */
export function keyMove(key: string, shift: boolean, ctrl: boolean, c: Cursor, n: number,
  lastCol: number, page: number): Move | null {
  const to = (row: number, col: number, extend: boolean, keep: boolean): Move => ({ row, col, extend, keep });
  switch (key) {
    case 'ArrowDown': return to(c.row + 1, c.col, shift, false);
    case 'ArrowUp': return to(c.row - 1, c.col, shift, false);
    case 'ArrowRight': return to(c.row, c.col + 1, false, true);
    case 'ArrowLeft': return to(c.row, c.col - 1, false, true);
    case 'PageDown': return to(c.row + page, c.col, shift, false);
    case 'PageUp': return to(c.row - page, c.col, shift, false);
    case 'Home': return ctrl ? to(0, c.col, shift, false) : to(c.row, 1, false, true);
    case 'End': return ctrl ? to(n - 1, c.col, shift, false) : to(c.row, lastCol, false, true);
    case 'Tab': return n > 0 ? to(c.row, c.col + (shift ? -1 : 1), false, true) : null;
    default: return null;
  }
}

/** What a key press tells of its modifiers, as a keyboard event has them. */
export interface KeyPress {
  readonly key: string;
  readonly ctrlKey: boolean;
  readonly metaKey: boolean;
  readonly altKey: boolean;
  getModifierState?(key: string): boolean;
}

/**
 * Whether a key press types a character. On Windows AltGr arrives as Ctrl and
 * Alt together, so a character typed with it ("@", "{", the euro sign on many
 * European keyboards) is typing too; Ctrl or Alt alone with a character is a
 * shortcut.
 */
export function typesChar(e: KeyPress): boolean {
  if ([...e.key].length !== 1) return false;
  if (e.getModifierState?.('AltGraph')) return true;
  const ctrl = e.ctrlKey || e.metaKey;
  return ctrl === e.altKey && (!ctrl || e.ctrlKey);
}
