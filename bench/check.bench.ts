// Times the checks before writing, which run after every change, on the
// largest state the radio takes: 128 zones, 4000 records in 4096 entries, 64
// memories, 16 full receive lists, 511 talk group names, 6016 repeaters and 10
// satellites; then on the same state with 1% of its records broken.
import { LIM, newRec, with_ } from '../document/src/core';
import type { EditorState } from '../document/src/core';
import { fullChannels } from './states';
import { newRpt } from '../document/src/rpt';
import { SAT_KNOWN, tleEpoch } from '../document/src/sat';
import { check, indexProblems } from '../document/src/state';
import { report, time } from './timing';

function largest(): EditorState {
  const mem = Array.from({ length: LIM.memN }, (_, i) => newRec({ name: `M${i}`, rx: 146000000 + i * 25000, tx: 146000000 + i * 25000 }));
  const rxg = Array.from({ length: LIM.rxgLists }, (_, k) => ({ name: `LIST ${k + 1}`, tgs: Array.from({ length: LIM.rxgN }, (_, j) => 91 + k * 12 + j) }));
  const tgn = Array.from({ length: LIM.tgnN }, (_, i) => ({ kind: 1 + (i % 3), num: 1 + i, name: `TG ${i + 1}` }));
  const rpt = Array.from({ length: 6016 }, (_, i) => newRpt({
    name: `RPT ${i}`, rx: 145600000 + (i % 400) * 12500, tx: 145000000 + (i % 400) * 12500, tone: 885,
    lat: 40 + (i % 100) / 10, lon: -100 + (i % 500) / 10,
  }));
  const sats = Array.from({ length: 10 }, (_, i) => ({ ...SAT_KNOWN[i % SAT_KNOWN.length]! }));
  return with_(fullChannels(), { mem, rxg, tgn, rpt, sats });
}

/** The same state with every hundredth record given a frequency the radio cannot take and a name it cannot show. */
function broken(st: EditorState): EditorState {
  const recs = { ...st.recs };
  Object.keys(recs).forEach((id, i) => {
    if (i % 100 === 0) recs[id] = { ...recs[id]!, rx: 10e6, name: 'Café' };
  });
  return with_(st, { recs });
}

const st = largest();
const bad = broken(st);
const now = tleEpoch(SAT_KNOWN[0]!.l1);
const found = check(st, now);
const foundBad = check(bad, now);

console.log(`problems found: ${found.length} on the largest state, ${foundBad.length} with 1% of records broken`);
report('check, largest legal state', time(() => check(st, now), 21));
report('check, 1% of records broken', time(() => check(bad, now), 21));
report('check and index, 1% of records broken', time(() => indexProblems(check(bad, now)), 21));
