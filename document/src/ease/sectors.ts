// Which 4096-byte sectors two channel area images differ in: only those are
// written, and after a write only those are reported as not taken.
import { SECTOR } from '../core';

/**
 * The sector numbers, ascending, in which any byte of `a` and `b` differs. The
 * images should be of equal length; where one is shorter, each sector the other
 * reaches past its end counts as differing.
 */
export function diffSectors(a: Uint8Array, b: Uint8Array): number[] {
  const out: number[] = [];
  const n = Math.max(a.length, b.length);
  for (let s = 0; s * SECTOR < n; s++) {
    const from = s * SECTOR;
    const to = Math.min(n, from + SECTOR);
    if (to > a.length || to > b.length) {
      out.push(s);
      continue;
    }
    for (let i = from; i < to; i++) {
      if (a[i] !== b[i]) {
        out.push(s);
        break;
      }
    }
  }
  return out;
}
