// States at the radio's limits, shared by the benchmarks.
import { LIM, newRec, newState, with_ } from '../document/src/core';
import type { EditorState, Rec, Zone } from '../document/src/core';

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
