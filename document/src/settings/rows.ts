// Reading and writing one row's value in a settings block: a whole byte, a few
// bits of a shared byte, or the frequency trim's two bytes.
import { SL } from '../image';
import type { Bytes } from '../image';
import { readTrim, writeTrim } from './trim';
import type { SetRow, SetTable } from './types';

const NEVER_SAVED = 0xff;

/** Whether the radio has never saved this block and so runs every default. */
export const neverSaved = (block: Bytes): boolean => block[SL.v] === NEVER_SAVED;

const mask = (count: number): number => (1 << count) - 1;

/** The row's value index as stored (it may be past the row's values). */
export function setRowIndex(row: SetRow, block: Bytes): number {
  if (row.off < 0) return 0;
  if (row.tenths !== undefined) return readTrim(block, row.off, row.tenths);
  const v = block[row.off] ?? 0;
  if (!row.bits) return v;
  const [first, count] = row.bits;
  return ((v >> first) & mask(count)) % row.n;
}

/** Writes value index `v` into `block` in place; only the row's byte, bits or trim bytes change. */
export function setRowWrite(row: SetRow, block: Bytes, v: number): void {
  if (row.off < 0) return;
  if (row.tenths !== undefined) return writeTrim(block, row.off, row.tenths, v);
  if (!row.bits) {
    block[row.off] = v;
    return;
  }
  const [first, count] = row.bits;
  const m = mask(count) << first;
  block[row.off] = ((block[row.off] ?? 0) & ~m & 0xff) | ((v << first) & m);
}

/**
 * The value index to show: none for a key the table lacks or a row without
 * values; the default without a block, on a never-saved block, or for a
 * stored value past the row's values.
 */
export function setRowValue(table: SetTable, block: Bytes | null | undefined, key: string): number | undefined {
  const row = table.rows.find((r) => r.key === key);
  if (!row || row.n === 0) return undefined;
  if (!block || neverSaved(block)) return row.def;
  const v = setRowIndex(row, block);
  return v < row.n ? v : row.def;
}

/** Puts every row's default into `block` in place, as the radio's own first save does. */
export function setFillDefaults(table: SetTable, block: Bytes): void {
  for (const row of table.rows) if (row.n > 0 && row.off >= 0) setRowWrite(row, block, row.def);
}
