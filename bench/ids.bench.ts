// The DMR ID database built from a full RadioID list: 300,000 rows plus 500
// own contacts, merged (own contacts win) and turned into the radio's bytes.
import { idBuild, idMerge, idParse } from '../document/src/image';
import type { RadioIdRow } from '../document/src/image';
import type { Contact } from '../document/src/core';
import { peakMiB, report, time } from './timing';

const COUNTRIES = ['United States', 'Canada', 'Germany', 'Mexico', 'Brazil'];
// IDs in a shuffled order, as an export sorted by callsign gives them.
const bulk: RadioIdRow[] = Array.from({ length: 300000 }, (_, i) => ({
  id: 1000000 + ((i * 7919) % 300000) * 17,
  call: 'K' + (i % 9) + String.fromCharCode(65 + (i % 26), 65 + ((i >> 5) % 26), 65 + ((i >> 10) % 26)),
  name: (i % 50 === 0 ? 'José ' : 'John ') + 'Smith-' + i,
  c: COUNTRIES[i % COUNTRIES.length] ?? '',
}));
const own: Contact[] = Array.from({ length: 500 }, (_, i) => ({ id: 1000000 + i * 17 * 600, call: 'ME' + i, name: 'Friend ' + i }));

const merged = idMerge(own, bulk, 'all');
const built = idBuild(merged.list);
console.log(`${merged.list.length} IDs, ${built.sectors} record sectors`);
report('peak memory after one merge and build', peakMiB(), 'MiB');

report('merge 300,000 RadioID rows and 500 own contacts', time(() => idMerge(own, bulk, 'all')));
report('build the header and records', time(() => idBuild(merged.list)));
report('merge and build', time(() => idBuild(idMerge(own, bulk, 'all').list)));
report('merge with the North America filter', time(() => idMerge(own, bulk, 'na')));
report('read back the records (idParse)', time(() => idParse(built.recs, built.n)));
report('peak memory after all runs', peakMiB(), 'MiB');
