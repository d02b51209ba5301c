// The Repeaters and Satellites tabs' own work: the filters and the distance sort over the
// radio's full list of 6,016 repeaters with a position set, and the pass table for 10
// satellites worked out afresh (as on opening the tab after the five-minute slot turned).
import { newRpt } from '../document/src/rpt';
import { SAT_KNOWN } from '../document/src/sat';
import { NO_FILTER, rptRows, sortRpt } from '../document/src/tabs/repeaters/rows';
import { passesOver } from '../document/src/tabs/satellites/passes';
import { report, time } from './timing';

const GOAL_FILTER_MS = 50;
const GOAL_PASSES_MS = 100;
const where = { lat: 40.7128, lon: -74.006 };
const modes = ['FM', 'FM', 'FM', 'DMR', 'C4FM'];
const list = Array.from({ length: 6016 }, (_, i) => newRpt({
  name: `R${i}`, rx: (i % 3 ? 144e6 : 420e6) + (i % 800) * 5000, tx: 0, tone: 885,
  lat: 25 + (i * 7919) % 2400 / 100, lon: -125 + (i * 104729) % 5800 / 100, mode: modes[i % modes.length]!,
}));
const goal = (label: string, ms: number, max: number): void => report(`${label} (goal ${max} ms)`, ms);

goal('repeaters: search text over 6,016', time(() => rptRows(list, where, { ...NO_FILTER, q: '146.9' })), GOAL_FILTER_MS);
goal('repeaters: band, mode and 300 km over 6,016', time(() => rptRows(list, where, { q: '', band: '2 m', mode: 'fm', within: 300 })), GOAL_FILTER_MS);
goal('repeaters: sort 6,016 by distance', time(() => sortRpt(list, 'km', false, where)), GOAL_FILTER_MS);

const sats = Array.from({ length: 10 }, (_, i) => SAT_KNOWN[i % SAT_KNOWN.length]!);
const from = Date.UTC(2026, 11, 5);
let n = 0;
goal('satellites: pass table for 10, 24 hours, from nothing', time(() => { n = passesOver(sats, where, from).length; }, 5), GOAL_PASSES_MS);
report('passes in the table', n, 'passes');
