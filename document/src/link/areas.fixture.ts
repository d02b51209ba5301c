// What the area operation tests write to the simulated radio: small, valid
// builds of every area, the same each run.
import { type EditorState, type Rec, newId, newRec, newState, with_ } from '../core';
import type { Repeater, Satellite } from '../core';
import { BOOT, bootFromPixels } from '../boot';
import { type IdBuild, buildImage, idBuild } from '../image';
import { type RptArea, buildRpt, newRpt } from '../rpt';
import { SAT_KNOWN, buildSats } from '../sat';
import { int, rng } from '../../../tests/support/random';

/** Bytes that look like nothing in particular, the same for the same seed. */
export function noise(n: number, seed = 1): Uint8Array {
  const r = rng(seed);
  return Uint8Array.from({ length: n }, () => int(r, 0, 255));
}

/** `n` FM channels from 145.000 MHz up, 12.5 kHz apart. */
export const channels = (n: number, prefix = 'CH'): Rec[] =>
  Array.from({ length: n }, (_, i) => newRec({ name: `${prefix}${i + 1}`, rx: 145_000_000 + 12_500 * i, tx: 145_000_000 + 12_500 * i }));

/** A state of the given zones, each with its own records. */
export function zonesState(zones: Record<string, readonly Rec[]>): EditorState {
  const recs: Record<string, Rec> = {};
  const list = Object.entries(zones).map(([name, rs]) => {
    for (const r of rs) recs[r.id] = r;
    return { id: newId(), name, members: rs.map((r) => r.id) };
  });
  return with_(newState(), { zones: list, recs });
}

/** The channel area of `zones` zones of `per` channels each. */
export function channelImage(zones: number, per: number): Uint8Array {
  const z: Record<string, Rec[]> = {};
  for (let i = 0; i < zones; i++) z[`Zone ${i + 1}`] = channels(per, `Z${i + 1}-`);
  return buildImage(zonesState(z)).img;
}

/** The ID database of `n` IDs from 3100000 up. */
export function idsOf(n: number): IdBuild {
  return idBuild(Array.from({ length: n }, (_, i) => ({ id: 3_100_000 + i, call: `K${i % 10000}`, name: `Op ${i}`, own: false })));
}

/** The repeater area of `n` repeaters. */
export function repeatersOf(n: number): RptArea {
  const list: Repeater[] = Array.from({ length: n }, (_, i) =>
    newRpt({ name: `RPT ${i + 1}`, rx: 439_000_000 + 12_500 * (i % 800), tx: 431_400_000 + 12_500 * (i % 800), lat: 50 + i / 1000, lon: 8 - i / 1000 }));
  return buildRpt(list);
}

/** `n` of the built-in satellites, renamed so each is its own. */
export const satellitesOf = (n: number): Satellite[] =>
  Array.from({ length: n }, (_, i) => ({ ...(SAT_KNOWN[i % SAT_KNOWN.length] as Satellite), name: `SAT ${i + 1}` }));

/** The satellite sector of `n` satellites. */
export const satSector = (n: number): Uint8Array => buildSats(satellitesOf(n));

/** A start-up picture of stripes, whole. */
export function picture(seed = 1): Uint8Array {
  const px = new Uint8Array(BOOT.W * BOOT.H * 4);
  for (let i = 0; i < px.length; i++) px[i] = ((i >> 2) * 7 + seed * 31 + (i & 3) * 50) & 0xff;
  return bootFromPixels(px);
}

/**
 * Where two byte arrays first differ, -1 when they are equal (a length difference
 * counts at the shorter one's end). Quicker than a deep compare of big arrays, and
 * the offset says where to look.
 */
export function firstDiff(a: Uint8Array, b: Uint8Array): number {
  const n = Math.min(a.length, b.length);
  for (let i = 0; i < n; i++) if (a[i] !== b[i]) return i;
  return a.length === b.length ? -1 : n;
}

/** Turns over the bits `mask` of byte `at`. */
export function flip(b: Uint8Array, at: number, mask = 0xff): void {
  b[at] = (b[at] ?? 0) ^ mask;
}
