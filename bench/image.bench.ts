// Channel area image: build and read a full state (4000 records, 4096 zone
// entries, 128 zones, 511 talk group names).
import { buildImage, parseImage } from '../document/src/image';
import { rng, sampleState } from '../document/src/image/sample-states.fixture';
import { report, time, peakMiB } from './timing';

const st = sampleState(rng(1), { zones: 128, recs: 4000, entries: 4096, tgn: 511 });
const img = buildImage(st).img;

report('buildImage, full state', time(() => buildImage(st), 15));
report('parseImage, full image', time(() => parseImage(img), 15));
report('parseImage, through a reader of sectors', time(() => parseImage((o, n) => img.subarray(o, o + n)), 15));
report('peak memory', peakMiB(), 'MiB');
