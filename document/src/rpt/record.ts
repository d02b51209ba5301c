import type { Repeater } from '../core';

/** Repeaters the radio's area holds: 48 sectors less the header sector, 32 bytes each. */
export const RMAX = 6016;

/** Repeaters the radio lists in its Repeaters zone, the nearest first. */
export const NEAR = 250;

let counter = 0;

/** A repeater record: the defaults overlaid by `p`; a new identifier when `p` gives none. */
export function newRpt(p: Partial<Repeater> = {}): Repeater {
  return {
    name: '',
    rx: 0,
    tx: 0,
    tone: 0,
    lat: 0,
    lon: 0,
    wide: true,
    mode: 'FM',
    ...p,
    id: p.id || 'r' + ++counter,
  };
}
