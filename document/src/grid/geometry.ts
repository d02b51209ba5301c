// The grid's arithmetic, kept free of the page so it can be tested alone:
// which rows are drawn for a scroll offset, how far to scroll to show a cell,
// and where pinned columns sit.
import type { Column } from './types';

/** Every table's row height in pixels. */
export const ROW_H = 30;
/** Rows drawn above and below the visible ones, so a small scroll shows no gap. */
export const OVERSCAN = 6;
/** The height assumed while the box has none yet. */
export const NO_HEIGHT = 600;

/** The rows drawn, `first` to `end` (exclusive), and the spacer heights around them. */
export interface RowWindow {
  readonly first: number;
  readonly end: number;
  readonly before: number;
  readonly after: number;
}

/**
 * The rows to draw for scroll offset `top` and visible height `vh` in a list of `n` rows,
 * with `over` rows more above and below (0: only those in view).
 */
export function rowWindow(top: number, vh: number, n: number, rowH = ROW_H, over = OVERSCAN): RowWindow {
  const h = vh > 0 ? vh : NO_HEIGHT;
  const first = Math.min(n, Math.max(0, Math.floor(top / rowH) - over));
  const end = Math.max(first, Math.min(n, Math.ceil((top + h) / rowH) + over));
  return { first, end, before: first * rowH, after: (n - end) * rowH };
}

/**
 * Whether fewer than half the rows of window `w` are among those drawn, `first` to
 * `end`: then filling every row element again in place costs less than moving the
 * elements of the rows that left to where rows came in.
 */
export function mostlyNew(w: RowWindow, first: number, end: number): boolean {
  const kept = Math.max(0, Math.min(w.end, end) - Math.max(w.first, first));
  return kept * 2 < w.end - w.first;
}

/** The rows one Page Down moves. */
export function pageRows(vh: number, rowH = ROW_H): number {
  return Math.max(1, Math.floor((vh > 0 ? vh : NO_HEIGHT) / rowH) - 2);
}

/**
 * The scroll offset that shows `row` below a pinned header of height `headH`,
 * or `top` itself when the row is already in view.
 */
export function rowScroll(row: number, top: number, vh: number, headH: number, rowH = ROW_H): number {
  const y = row * rowH;
  if (y < top) return y;
  if (y + rowH - top > vh - headH) return y + rowH - vh + headH + 2;
  return top;
}

/** The left edge of each column within the table. */
export function colLefts(cols: readonly Column[]): number[] {
  const lefts: number[] = [];
  let x = 0;
  for (const c of cols) {
    lefts.push(x);
    x += c.w;
  }
  return lefts;
}

/** Where each pinned column sits: the summed width of the pinned columns before it; null for the others. */
export function pinOffsets(cols: readonly Column[]): (number | null)[] {
  let p = 0;
  return cols.map((c) => {
    if (!c.sticky) return null;
    const at = p;
    p += c.w;
    return at;
  });
}

/** The summed width of all pinned columns. */
export const pinnedWidth = (cols: readonly Column[]): number =>
  cols.reduce((s, c) => s + (c.sticky ? c.w : 0), 0);

/**
 * The sideways scroll offset that shows column `col` beside the pinned columns,
 * or `left` itself when it is in view (pinned columns are never scrolled for).
 */
export function colScroll(cols: readonly Column[], col: number, left: number, width: number): number {
  const c = cols[col];
  if (!c || c.sticky) return left;
  const x = colLefts(cols)[col] ?? 0;
  const p = pinnedWidth(cols);
  if (x - p < left) return x - p;
  if (x + c.w > left + width) return x + c.w - width;
  return left;
}
