import type { Hz } from '../core';

/** A named band, both ends included. */
export interface Band {
  readonly name: string;
  readonly lo: Hz;
  readonly hi: Hz;
}

const band = (name: string, lo: number, hi: number): Band => ({ name, lo: lo * 1e6, hi: hi * 1e6 });

/** The bands repeaters are sorted into; the first that holds a frequency names it. */
export const BANDS: readonly Band[] = Object.freeze([
  band('6 m', 50, 54),
  band('2 m', 144, 148),
  band('1.25 m', 219, 225),
  band('70 cm', 420, 450),
  band('GMRS', 462.5, 467.75),
  band('33 cm', 902, 928),
  band('23 cm', 1240, 1300),
]);

/** The band's name, or "Other". */
export const bandOf = (hz: Hz): string => BANDS.find((b) => hz >= b.lo && hz <= b.hi)?.name ?? 'Other';
