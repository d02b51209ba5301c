// Pass prediction as the Satellites tab asks for it: 10 satellites, 24 hours, above 10 degrees.
import { SAT_KNOWN, passes, sgp4, sgp4Init } from '../document/src/sat';
import { report, time } from './timing';

const FROM = Date.UTC(2026, 11, 5, 0, 0, 0);
const sats = Array.from({ length: 10 }, (_, i) => SAT_KNOWN[i % SAT_KNOWN.length] ?? SAT_KNOWN[0]!);
let found = 0;
const ms = time(() => {
  found = 0;
  for (const s of sats) found += passes(s.l1, s.l2, 51.5, -0.12, FROM, 24, 10).length;
});
report('passes: 10 satellites, 24 hours (2,881 samples each)', ms);
report('passes found above 10 degrees', found, 'passes');
report('per satellite', ms / 10);

const st = sgp4Init(SAT_KNOWN[0]!.l1, SAT_KNOWN[0]!.l2)!;
const n = 100000;
const one = time(() => {
  for (let i = 0; i < n; i++) sgp4(st, i * 0.5);
});
report('sgp4: one propagation', (one / n) * 1000, 'us');
