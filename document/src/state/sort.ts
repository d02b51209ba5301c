import type { Rec } from '../core';
import { modeLabel } from '../core';

/** A sort key's value for one record: texts compare by character codes, numbers by value. */
export type SortKey = (r: Rec) => number | string;

// A receive-only channel has no offset; this puts those first in ascending order.
const NO_OFFSET = -1e12;

/** The sort keys of the channel and memory tables, by name. */
export const SORTS: Readonly<Record<string, SortKey>> = Object.freeze({
  rx: (r) => r.rx,
  tx: (r) => r.tx,
  name: (r) => r.name.toUpperCase(),
  mode: (r) => modeLabel(r.mode),
  tg: (r) => r.tg,
  cc: (r) => r.cc,
  ts: (r) => r.ts,
  wide: (r) => (r.wide ? 1 : 0),
  rxTone: (r) => r.rxTone,
  txTone: (r) => r.txTone,
  power: (r) => r.power,
  sq: (r) => r.sq,
  rxg: (r) => r.rxg,
  skip: (r) => (r.skip ? 1 : 0),
  group: (r) => (r.group ? 1 : 0),
  offset: (r) => (r.tx === 0 ? NO_OFFSET : r.tx - r.rx),
});

const keyOf = (key: string): SortKey => (Object.hasOwn(SORTS, key) ? SORTS[key] : undefined) ?? SORTS.rx!;

/**
 * The order of `list` by `key` as the indexes the records had in `list`. Equal
 * keys keep their order; a descending sort reverses the whole comparison, ties
 * included, so it is the exact reverse of the ascending one. An unknown key
 * sorts by `rx`.
 */
export function sortList(list: readonly Rec[], key: string, desc = false): number[] {
  const f = keyOf(key);
  const keys = list.map(f);
  const sign = desc ? -1 : 1;
  return list
    .map((_, i) => i)
    .sort((a, b) => {
      const ka = keys[a]!;
      const kb = keys[b]!;
      const c = ka < kb ? -1 : ka > kb ? 1 : a - b;
      return sign * c;
    });
}
