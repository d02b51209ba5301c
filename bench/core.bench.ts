// Times the state helpers that run after every change, over a state at the
// radio's limits: 4000 records, 4096 zone entries, 128 zones.
import { LIM, chanSig, counts, gc, newRec, newState, with_ } from '../document/src/core';
import type { Rec, Zone } from '../document/src/core';
import { report, time } from './timing';

function fullState() {
  const recs: Record<string, Rec> = {};
  const ids: string[] = [];
  for (let i = 0; i < LIM.recs; i++) {
    const dmr = i % 3 === 0;
    const r = newRec({
      name: `CH ${i}`, rx: 144000000 + i * 12500, tx: 144600000 + i * 12500, mode: dmr ? 1 : 0,
      rxTone: dmr ? 0 : 885, txTone: dmr ? 0 : 885, tg: dmr ? 91 + i : 0, rxg: dmr ? i % 17 : 0,
    });
    recs[r.id] = r;
    ids.push(r.id);
  }
  // 96 entries beyond the records: the first 96 records are shared with a second zone.
  const entries = [...ids, ...ids.slice(0, LIM.members - LIM.recs)];
  const per = LIM.members / LIM.zones;
  const zones: Zone[] = [];
  for (let z = 0; z < LIM.zones; z++) {
    zones.push({ id: `z${z}`, name: `Zone ${z + 1}`, members: entries.slice(z * per, (z + 1) * per) });
  }
  return with_(newState(), { zones, recs });
}

const st = fullState();
const c = counts(st);
console.log(`state: ${c.zones} zones, ${c.recs} records, ${c.members} entries`);
const all = Object.values(st.recs);

report('counts (full state)', time(() => counts(st), 51));
report('gc, nothing orphaned (full state)', time(() => gc(st), 51));
// Zone 10 holds records of its own (the shared ones are in zones 0-2 and 125-127).
const orphaned = with_(st, { zones: with_(st.zones, { 10: with_(st.zones[10]!, { members: [] }) }) });
console.log(`gc drops ${Object.keys(st.recs).length - Object.keys(gc(orphaned).recs).length} records of an emptied zone`);
report('gc, one zone emptied (full state)', time(() => gc(orphaned), 51));
report('chanSig of all 4000 records', time(() => all.map(chanSig), 51));
report('chanSig, one record', time(() => { for (const r of all) chanSig(r); }, 51) / all.length * 1000, 'us');
