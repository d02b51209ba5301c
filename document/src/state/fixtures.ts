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

/** A small seeded random source (mulberry32): the same seed gives the same sequence. */
export function rng(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** Runs `body` with a seeded source and names the seed when it fails. */
export function seeded(seed: number, body: (rand: () => number) => void): void {
  try {
    body(rng(seed));
  } catch (e) {
    const msg = e instanceof Error ? e.message : String(e);
    throw new Error(`seed ${seed}: ${msg}`, { cause: e });
  }
}
