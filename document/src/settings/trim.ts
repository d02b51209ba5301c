// The frequency trim row of 1.5 and later: -5.0 to +5.0 ppm in 0.1 ppm steps.
// The row's own byte keeps the whole ppm as an index into TRIM_PP, as older
// firmware has it, and a second byte keeps the tenths in its low 5 bits.
import type { Bytes } from '../image';

/** The whole ppm that each value of the row's own byte means. */
export const TRIM_PP: readonly number[] = [0, 1, 2, 3, 4, 5, -5, -4, -3, -2, -1];

/** Value index of 0 ppm: indexes run from -5.0 ppm (0) to +5.0 ppm (100). */
export const TRIM_ZERO = 50;
const TENTHS_MASK = 0x1f;

/** "0", else the signed ppm with one decimal: "-5.0 ppm" ... "+5.0 ppm". */
export const TRIM_VALUES: readonly string[] = Array.from({ length: 2 * TRIM_ZERO + 1 }, (_, i) => {
  const t = i - TRIM_ZERO;
  return t === 0 ? '0' : (t > 0 ? '+' : '-') + (Math.abs(t) / 10).toFixed(1) + ' ppm';
});

/** The value index kept in the row's byte at `off` and the tenths byte at `tenths`. */
export function readTrim(b: Bytes, off: number, tenths: number): number {
  let f = (b[tenths] ?? 0) & TENTHS_MASK;
  if (f >= 16) f -= 32;
  if (f < -9 || f > 9) f = 0;
  const t = (TRIM_PP[(b[off] ?? 0) % TRIM_PP.length] ?? 0) * 10 + f;
  return Math.max(-TRIM_ZERO, Math.min(TRIM_ZERO, t)) + TRIM_ZERO;
}

/** Writes value index `v`; the tenths byte keeps its bits 5 to 7. */
export function writeTrim(b: Bytes, off: number, tenths: number, v: number): void {
  const t = v - TRIM_ZERO;
  const c = Math.trunc(t / 10);
  const f = t - 10 * c;
  b[off] = c >= 0 ? c : TRIM_PP.length + c;
  b[tenths] = ((b[tenths] ?? 0) & ~TENTHS_MASK & 0xff) | (f & TENTHS_MASK);
}
