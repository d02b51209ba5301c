// The work before a write (sector checksums, the change lists) and the exports,
// at the radio's limits; each figure is printed with its goal.
import { time, report } from './timing';
import { fullChannels } from './states';
import { newRec } from '../document/src/core';
import type { Rec } from '../document/src/core';
import { buildImage, parseImage } from '../document/src/image';
import { channelChanges, diffSectors, sectorCrcs, zoneList } from '../document/src/ease';
import type { ZoneChans } from '../document/src/ease';
import { exportChirp, exportQuelta } from '../document/src/csv';

const st = fullChannels();
const img = buildImage(st).img;
const other = img.slice();
other[100_000] = (other[100_000] ?? 0) ^ 1;

report('sectorCrcs, 48 sectors (goal < 5 ms)', time(() => sectorCrcs(img)));
report('diffSectors, two channel areas (goal < 5 ms)', time(() => diffSectors(img, other)));

const read = zoneList(parseImage(img));
const edited = read.map((z, i) => (i % 2 ? { ...z, chans: z.chans.slice().reverse() } : z));
report('channelChanges, 128 zones, 4096 entries, half reordered (goal < 50 ms)', time(() => channelChanges(read, edited)));

// One zone of 4000 channels against the same with every name changed: the slowest pairing.
const big: Rec[] = Array.from({ length: 4000 }, (_, i) => newRec({ name: `CH ${i}`, rx: 144e6 + i * 12_500, tx: 144e6 + i * 12_500 }));
const renamed = big.map((r, i) => ({ ...r, name: `N ${4000 - i}` }));
const one = (chans: readonly Rec[]): ZoneChans[] => [{ name: 'All', chans }];
report('channelChanges, one zone of 4000, every name changed (goal < 50 ms)', time(() => channelChanges(one(big), one(renamed))));

report('exportQuelta, 4096 entries (goal < 50 ms)', time(() => exportQuelta(st)));
const recs = Object.values(st.recs);
report('exportChirp, 4000 channels (goal < 50 ms)', time(() => exportChirp(recs)));
