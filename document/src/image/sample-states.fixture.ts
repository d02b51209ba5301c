// Seeded random states and images for the channel area tests and benchmark.
import { LIM, newRec, newState, newId, with_ } from '../core';
import type { EditorState, Rec, RxList, TalkGroupName, Zone } from '../core';
import type { ImageRead } from './parse';
import { KEEP, KEEP_TN } from './area';
import { hex } from './bytes';
import { int, pick, randomBytes } from '../../../tests/support/random';
import type { Rand } from '../../../tests/support/random';

export { int, pick, randomBytes, rng } from '../../../tests/support/random';
export type { Rand } from '../../../tests/support/random';

const word = (r: Rand, lo: number, hi: number): string =>
  Array.from({ length: int(r, lo, hi) }, () => String.fromCharCode(int(r, 32, 126))).join('');

/** Every mode: the radio's 0-8, AM, SSB and a few unknown mode bytes. */
const MODE_VALUES = [0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 1009, 1042, 1255];

/** A record whose every field survives the radio's record bytes unchanged. */
export function sampleRec(r: Rand): Rec {
  const tone = (): number => (r() < 0.5 ? 0 : int(r, 1, 0xfffe));
  const x =
    r() < 0.3
      ? { f26: r() < 0.5 ? 0x80 : 0, f28: int(r, 0, 7) << 5, s35: [int(r, 0, 255), 0, int(r, 0, 255), 0, 1] }
      : undefined;
  const cc = int(r, 0, 15);
  const ts = int(r, 1, 2);
  return newRec({
    name: word(r, 0, LIM.chName),
    rx: int(r, LIM.rxMin, LIM.rxMax),
    tx: r() < 0.2 ? 0 : int(r, LIM.rxMin, LIM.rxMax),
    mode: pick(r, MODE_VALUES),
    wide: r() < 0.5,
    rxTone: tone(),
    txTone: tone(),
    // A colour-code byte of 0xFF reads as erased, so cc 15 on slot 2 carries no preserved bits.
    cc,
    ts,
    tg: r() < 0.3 ? 0 : int(r, 1, 0xfffffffe),
    group: r() < 0.7,
    power: int(r, 0, 3),
    sq: int(r, 0, 10),
    rxg: int(r, 0, 16),
    skip: r() < 0.2,
    x: x && cc === 15 && ts === 2 && x.f28 === 0xe0 ? { ...x, f28: 0x20 } : x,
  });
}

export function sampleTgn(r: Rand, n: number): TalkGroupName[] {
  const seen = new Set<number>();
  const out: TalkGroupName[] = [];
  while (out.length < n) {
    const kind = int(r, 1, 3);
    const num = int(r, 1, kind === 1 ? 16777215 : 65535);
    const key = kind * 16777216 + num;
    if (seen.has(key)) continue;
    seen.add(key);
    out.push({ kind, num, name: 'T' + word(r, 0, 11) });
  }
  return out;
}

export interface SampleSize {
  readonly zones: number;
  readonly recs: number;
  readonly entries: number;
  readonly tgn: number;
}

/** A state that fits the radio: records shared between zones, lists, names and sometimes kept bytes. */
export function sampleState(r: Rand, size?: SampleSize): EditorState {
  const nz = size?.zones ?? int(r, 1, 12);
  const nr = size?.recs ?? int(r, 1, 200);
  const ne = size?.entries ?? int(r, nr, nr + 100);
  const pool = Array.from({ length: nr }, () => sampleRec(r));
  const recs: Record<string, Rec> = {};
  for (const rec of pool) recs[rec.id] = rec;
  // Every record once, then further entries pointing at records already placed.
  const ids = pool.map((p) => p.id);
  for (let i = nr; i < ne; i++) ids.push(pick(r, pool).id);
  const cuts = Array.from({ length: nz - 1 }, () => int(r, 0, ne)).sort((a, b) => a - b);
  const zones: Zone[] = [];
  let from = 0;
  for (let z = 0; z < nz; z++) {
    const to = z < nz - 1 ? (cuts[z] ?? ne) : ne;
    const x = r() < 0.3 ? [int(r, 0, 254), int(r, 0, 255), int(r, 0, 255), int(r, 0, 255)] : undefined;
    zones.push({ id: newId(), name: 'Z' + word(r, 0, 15), members: ids.slice(from, to), ...(x ? { x } : {}) });
    from = to;
  }
  const rxg: RxList[] = Array.from({ length: LIM.rxgLists }, () => ({
    name: word(r, 0, LIM.rxgName),
    tgs: Array.from({ length: int(r, 0, LIM.rxgN) }, () => int(r, 1, 0xffffff)),
  }));
  const tgn = sampleTgn(r, size?.tgn ?? (r() < 0.3 ? 0 : int(r, 1, r() < 0.2 ? LIM.tgnN : 40)));
  let base: Record<string, string> | undefined;
  if (r() < 0.4) {
    base = {};
    for (const a of KEEP) base[a.name] = hex(randomBytes(r, a.to - a.from));
    if (!tgn.length && r() < 0.5) base[KEEP_TN.name] = hex(randomBytes(r, KEEP_TN.to - KEEP_TN.from));
  }
  return { ...newState(), zones, recs, rxg, tgn, base };
}

/** A state holding what a read gave, as the editor takes it in. */
export const stateOf = (read: ImageRead): EditorState => ({
  ...newState(),
  zones: [...read.zones],
  recs: read.recs,
  rxg: [...read.rxg],
  tgn: [...read.tgn],
  base: read.base,
});

/** A state of the given zones, each with its records in order (a record given twice is shared). */
export function stateWith(zones: [string, Rec[]][]): EditorState {
  const recs: Record<string, Rec> = {};
  for (const [, rs] of zones) for (const r of rs) recs[r.id] = r;
  return with_(newState(), {
    zones: zones.map(([name, rs]) => ({ id: newId(), name, members: rs.map((r) => r.id) })),
    recs,
  });
}
