// Times the checks before writing, which run after every change, on the
// largest state the radio takes: 128 zones, 4000 records in 4096 entries, 64
// memories, 16 full receive lists, 511 talk group names, 6016 repeaters and 10
// satellites (the benchmarks' largest state); then on the same state with 1% of its records broken.
import { with_ } from '../document/src/core';
import type { EditorState } from '../document/src/core';
import { largestState } from './states';
import { SAT_KNOWN, tleEpoch } from '../document/src/sat';
import { check, indexProblems } from '../document/src/state';
import { report } from './timing';

/** The same state with every hundredth record given a frequency the radio cannot take and a name it cannot show. */
function broken(st: EditorState): EditorState {
  const recs = { ...st.recs };
  Object.keys(recs).forEach((id, i) => {
    if (i % 100 === 0) recs[id] = { ...recs[id]!, rx: 10e6, name: 'Café' };
  });
  return with_(st, { recs });
}

const st = largestState();
const bad = broken(st);
const now = tleEpoch(SAT_KNOWN[0]!.l1);
const found = check(st, now);
const foundBad = check(bad, now);

/** The median milliseconds of `fn` over fresh inputs made beforehand, so that nothing is kept from an earlier run. */
function timeEach<T>(make: (i: number) => T, fn: (x: T) => unknown, runs = 21): number {
  const inputs = Array.from({ length: runs }, (_, i) => make(i));
  const ms = inputs.map((x) => {
    const t = performance.now();
    fn(x);
    return performance.now() - t;
  });
  return ms.sort((a, b) => a - b)[runs >> 1] ?? 0;
}

// States built anew, so that no part's problems are kept from an earlier check.
console.log(`problems found: ${found.length} on the largest state, ${foundBad.length} with 1% of records broken`);
report('check, largest legal state', timeEach(() => largestState(), (x) => check(x, now), 9));
report('check, 1% of records broken', timeEach(() => broken(largestState()), (x) => check(x, now), 9));
report('check and index, 1% of records broken', timeEach(() => broken(largestState()), (x) => indexProblems(check(x, now)), 9));

// A one-cell edit: one record anew, every other part the same object, whose problems are kept.
const id = st.zones[5]!.members[3]!;
const edited = (i: number): EditorState => with_(st, { recs: { ...st.recs, [id]: { ...st.recs[id]!, name: `EDIT ${i}` } } });
check(st, now);
report('check after a one-cell edit of the largest state', timeEach(edited, (x) => check(x, now)));
