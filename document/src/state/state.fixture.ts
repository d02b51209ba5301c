// Small builders and checks that the tests of this module share.
import type { EditorState, Rec } from '../core';
import { newRec, newState } from '../core';

/** A state whose zones hold the given records, a record object standing in several zones being shared. */
export function stateOf(zones: Record<string, readonly Rec[]>, more: Partial<EditorState> = {}): EditorState {
  const recs: Record<string, Rec> = {};
  const zs = Object.entries(zones).map(([name, list], i) => {
    for (const r of list) recs[r.id] = r;
    return { id: `z${i}`, name, members: list.map((r) => r.id) };
  });
  return { ...newState(), zones: zs, recs, ...more };
}

/** A simplex FM channel on `mhz`. */
export const fm = (name: string, mhz: number, p: Partial<Rec> = {}): Rec =>
  newRec({ name, rx: Math.round(mhz * 1e6), tx: Math.round(mhz * 1e6), ...p });

/** Freezes a value and everything it holds, so that a change in place throws. */
export function deepFreeze<T>(v: T): T {
  if (v && typeof v === 'object' && !Object.isFrozen(v)) {
    Object.freeze(v);
    for (const k of Object.keys(v)) deepFreeze((v as Record<string, unknown>)[k]);
  }
  return v;
}

/** What must hold after every editing operation; the empty list when it does. */
export function invariantProblems(st: EditorState): string[] {
  const out: string[] = [];
  const held = new Set<string>();
  for (const z of st.zones) {
    for (const id of z.members) {
      held.add(id);
      if (!Object.hasOwn(st.recs, id)) out.push(`zone ${z.name} holds ${id} without a record`);
    }
  }
  for (const [id, r] of Object.entries(st.recs)) {
    if (!held.has(id)) out.push(`record ${id} stands in no zone`);
    if (r.id !== id) out.push(`record ${r.id} is kept under ${id}`);
  }
  if (new Set(st.zones.map((z) => z.id)).size !== st.zones.length) out.push('two zones share an identifier');
  if (st.rxg.length !== 16) out.push(`${st.rxg.length} receive lists`);
  return out;
}

export { rng, seeded } from '../../../tests/support/random';

// ---- A generated state that uses every field the project file holds.

const PRINTABLE = ' !"#$%&\'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~';

export interface Gen {
  int(lo: number, hi: number): number;
  pick<T>(list: readonly T[]): T;
  text(max: number, min?: number): string;
  bool(): boolean;
}

export function gen(rand: () => number): Gen {
  const int = (lo: number, hi: number): number => lo + Math.floor(rand() * (hi - lo + 1));
  return {
    int,
    pick: <T>(list: readonly T[]): T => list[int(0, list.length - 1)]!,
    text(max, min = 0) {
      let s = '';
      for (let n = int(min, max); s.length < n;) s += PRINTABLE[int(0, PRINTABLE.length - 1)];
      return min > 0 && !s.trim() ? 'X' + s.slice(1) : s;
    },
    bool: () => rand() < 0.5,
  };
}

export { toBase64 as base64 } from '../core';

export function randomRec(g: Gen, mem = false): Rec {
  const bits = g.int(0, 3) === 0
    ? { f26: g.pick([0, 0x80]), f28: g.int(0, 7) << 5, s35: Array.from({ length: 5 }, () => g.int(0, 255)) }
    : undefined;
  return newRec({
    name: g.text(mem ? 11 : 14),
    rx: g.int(0, 0xffffffff),
    tx: g.int(0, 0xffffffff),
    mode: mem ? 0 : g.pick([0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 1009, 1255]),
    wide: g.bool(),
    rxTone: g.int(0, 0xffff),
    txTone: g.int(0, 0xffff),
    cc: g.int(0, 15),
    ts: g.int(1, 2),
    tg: g.int(0, 0xffffffff),
    group: g.bool(),
    power: g.int(0, 3),
    sq: g.int(0, 10),
    rxg: g.int(0, 16),
    skip: g.bool(),
    x: bits && (bits.f26 || bits.f28 || bits.s35.some((b) => b)) ? bits : undefined,
  });
}
