import { describe, it, expect } from 'vitest';
import { tgnKey } from '../core';
import type { EditorState } from '../core';
import { buildImage } from './build';
import { parseImage } from './parse';
import { layout } from './area';
import { rng, sampleState, stateOf } from './sample-states.fixture';

/** What the radio sees of a state: records by number, zones by record numbers; identifiers aside. */
function shape(st: EditorState): unknown {
  const lay = layout(st);
  return {
    zones: st.zones.map((z) => ({ name: z.name, x: z.x, members: z.members.map((id) => lay.index.get(id)) })),
    recs: lay.ids.map((id) => ({ ...st.recs[id], id: '' })),
    rxg: st.rxg,
    tgn: [...st.tgn].sort((a, b) => tgnKey(a) - tgnKey(b)),
    base: st.base,
  };
}

/** The first offset where two images differ, or -1. */
const firstDiff = (a: Uint8Array, b: Uint8Array): number => {
  if (a.length !== b.length) return Math.min(a.length, b.length);
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return i;
  return -1;
};

const RUNS = 150;

describe('channel area round trip', () => {
  it(`reads back what it built and builds the same bytes again (${RUNS} seeded states)`, () => {
    for (let seed = 1; seed <= RUNS; seed++) {
      const st = sampleState(rng(seed));
      try {
        const img = buildImage(st).img;
        const read = parseImage(img);
        expect(read.found).toBe(true);
        expect(read.notes).toEqual([]);
        const back = stateOf(read);
        expect(shape(back)).toEqual(shape(st));
        expect(firstDiff(buildImage(back).img, img)).toBe(-1);
      } catch (e) {
        console.error(`round trip failed for seed ${seed}`);
        throw e;
      }
    }
  });

  it('round-trips a full state: 4000 records, 4096 entries, 128 zones, 511 names', () => {
    const seed = 4096;
    const st = sampleState(rng(seed), { zones: 128, recs: 4000, entries: 4096, tgn: 511 });
    const built = buildImage(st);
    expect(built).toMatchObject({ recs: 4000, members: 4096, zones: 128, tgn: 511 });
    const back = stateOf(parseImage(built.img));
    expect(shape(back), `seed ${seed}`).toEqual(shape(st));
    expect(firstDiff(buildImage(back).img, built.img)).toBe(-1);
  });
});
