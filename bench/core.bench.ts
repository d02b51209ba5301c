// Times the state helpers that run after every change, over a state at the
// radio's limits: 4000 records, 4096 zone entries, 128 zones.
import { chanSig, counts, gc, with_ } from '../document/src/core';
import { fullChannels } from './states';
import { report, time } from './timing';

const st = fullChannels();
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
