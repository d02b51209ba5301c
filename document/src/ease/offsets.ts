// The usual repeater offsets of the band plans, chosen by the user's position:
// IARU Region 1's in Europe, Africa and western Asia, the US plan in the
// Americas and when no position is known, none elsewhere.
import type { Hz, Position } from '../core';

/** A repeater sub-band: lower edge (included), upper edge (excluded), offset, all in Hz. */
export interface SubBand {
  readonly from: Hz;
  readonly to: Hz;
  readonly offset: number;
}

const band = (from: Hz, to: Hz, offset: number): SubBand => Object.freeze({ from, to, offset });

/** IARU Region 2 and no known position: the US plan, with the 1.25 m band and 447-450 MHz. */
export const PLAN2: readonly SubBand[] = Object.freeze([
  band(145_100_000, 145_500_000, -600_000),
  band(146_610_000, 147_000_000, -600_000),
  band(147_000_000, 147_400_000, 600_000),
  band(223_850_000, 225_000_000, -1_600_000),
  band(442_000_000, 445_000_000, 5_000_000),
  band(447_000_000, 450_000_000, -5_000_000),
]);

/** IARU Region 1. */
export const PLAN1: readonly SubBand[] = Object.freeze([
  band(145_587_500, 145_800_000, -600_000),
  band(438_650_000, 439_437_500, -7_600_000),
]);

/** The IARU region of a position; 2 when there is none that makes sense (0, 0 included). */
export function regionOf(where: Position | null | undefined): 1 | 2 | 3 {
  if (!where) return 2;
  const { lat, lon } = where;
  if (!Number.isFinite(lat) || !Number.isFinite(lon) || Math.abs(lat) > 90 || Math.abs(lon) > 180) return 2;
  if (lat === 0 && lon === 0) return 2;
  if (lon < -25) return 2;
  if (lon <= 65 && lat > -40) return 1;
  return 3;
}

/** The usual offset for a receive frequency at a position, 0 when its band plan has none there. */
export function repeaterOffset(hz: Hz, where: Position | null | undefined): number {
  const region = regionOf(where);
  const plan = region === 1 ? PLAN1 : region === 2 ? PLAN2 : [];
  return plan.find((b) => b.from <= hz && hz < b.to)?.offset ?? 0;
}

/** "+600 kHz", "\u22127.6 MHz": MHz from 1 MHz up (at most four decimals), else whole kHz. */
export function offsetWords(offset: number): string {
  const sign = offset > 0 ? '+' : offset < 0 ? '\u2212' : '';
  const a = Math.abs(offset);
  if (a >= 1e6) return `${sign}${(a / 1e6).toLocaleString('en-US', { maximumFractionDigits: 4 })} MHz`;
  return `${sign}${Math.round(a / 1000)} kHz`;
}
