// States at the radio's limits, shared by the benchmarks.
import { LIM, newRec, newState, with_ } from '../document/src/core';
import type { EditorState, Rec, Zone } from '../document/src/core';
import { RMAX, newRpt } from '../document/src/rpt';
import { SAT_KNOWN } from '../document/src/sat';

/**
 * 128 zones holding 4096 entries of 4000 records (the first 96 records stand in
 * a second zone too); every third record is DMR with a receive list.
 */
export function fullChannels(): EditorState {
  const recs: Record<string, Rec> = {};
  const ids: string[] = [];
  for (let i = 0; i < LIM.recs; i++) {
    const dmr = i % 3 === 0;
    const r = newRec({
      name: `CH ${i}`, rx: 144000000 + i * 12500, tx: 144600000 + i * 12500, mode: dmr ? 1 : 0,
      rxTone: dmr ? 0 : 885, txTone: dmr ? 0 : 885, tg: dmr ? 91 + i : 0, rxg: dmr ? 1 + (i % 16) : 0,
    });
    recs[r.id] = r;
    ids.push(r.id);
  }
  const entries = [...ids, ...ids.slice(0, LIM.members - LIM.recs)];
  const per = LIM.members / LIM.zones;
  const zones: Zone[] = Array.from({ length: LIM.zones }, (_, z) => ({
    id: `z${z}`, name: `Zone ${z + 1}`, members: entries.slice(z * per, (z + 1) * per),
  }));
  return with_(newState(), { zones, recs });
}

/**
 * The largest state the radio takes: the full channels above, 64 memories, 16
 * full receive lists, 511 talk group names, 6016 repeaters and 10 satellites.
 */
export function largestState(): EditorState {
  const mem = Array.from({ length: LIM.memN }, (_, i) => newRec({ name: `M${i}`, rx: 146000000 + i * 25000, tx: 146000000 + i * 25000 }));
  const rxg = Array.from({ length: LIM.rxgLists }, (_, k) => ({ name: `LIST ${k + 1}`, tgs: Array.from({ length: LIM.rxgN }, (_, j) => 91 + k * 12 + j) }));
  const tgn = Array.from({ length: LIM.tgnN }, (_, i) => ({ kind: 1 + (i % 3), num: 1 + i, name: `TG ${i + 1}` }));
  const rpt = Array.from({ length: RMAX }, (_, i) => newRpt({
    name: `RPT ${i}`, rx: 145600000 + (i % 400) * 12500, tx: 145000000 + (i % 400) * 12500, tone: 885,
    lat: 40 + (i % 100) / 10, lon: -100 + (i % 500) / 10,
  }));
  const sats = Array.from({ length: 10 }, (_, i) => ({ ...SAT_KNOWN[i % SAT_KNOWN.length]! }));
  return with_(fullChannels(), { mem, rxg, tgn, rpt, sats });
}
