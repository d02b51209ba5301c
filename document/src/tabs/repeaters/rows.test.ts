import { describe, expect, it } from 'vitest';
import { newRpt } from '../../rpt';
import { NO_FILTER, bandsIn, nearestFirst, rptRows, sortRpt } from './rows';

const NYC = { lat: 40.7128, lon: -74.006 };
const list = [
  newRpt({ name: 'Far', rx: 146940000, tx: 146340000, lat: 42.36, lon: -71.06 }), // Boston, ~306 km
  newRpt({ name: 'Near', rx: 442100000, tx: 447100000, lat: 40.75, lon: -73.99, mode: 'DMR' }),
  newRpt({ name: 'NoPos', rx: 53010000, tx: 52010000 }),
  newRpt({ name: 'odd', rx: 700000000, tx: 700000000, lat: 40.8, lon: -74.1 }),
];
const names = (rows: readonly { r: { name: string } }[]): string[] => rows.map((x) => x.r.name);

describe('repeater rows', () => {
  it.each([
    ['search by name', { q: ' NEA ' }, ['Near']],
    ['search by output text', { q: '146.94' }, ['Far']],
    ['band', { band: '70 cm' }, ['Near']],
    ['band Other', { band: 'Other' }, ['odd']],
    ['FM only', { mode: 'fm' as const }, ['Far', 'NoPos', 'odd']],
    ['not FM', { mode: 'other' as const }, ['Near']],
    ['within 50 km hides those without a position', { within: 50 }, ['Near', 'odd']],
  ])('%s', (_, f, want) => {
    expect(names(rptRows(list, NYC, { ...NO_FILTER, ...f }))).toEqual(want);
  });

  it('ignores the distance without a position of the user, and gives no distances', () => {
    const rows = rptRows(list, undefined, { ...NO_FILTER, within: 50 });
    expect(rows).toHaveLength(4);
    expect(rows.every((x) => Number.isNaN(x.d))).toBe(true);
  });

  it('lists the bands in the table order, Other last', () => {
    expect(bandsIn(list)).toEqual(['6 m', '2 m', '70 cm', 'Other']);
  });

  it('sorts by km with no distance last, stably, and descending', () => {
    expect(sortRpt(list, 'km', false, NYC).map((r) => r.name)).toEqual(['Near', 'odd', 'Far', 'NoPos']);
    expect(sortRpt(list, 'km', true, NYC).map((r) => r.name)).toEqual(['NoPos', 'Far', 'odd', 'Near']);
    expect(sortRpt(list, 'name', false, NYC).map((r) => r.name)).toEqual(['Far', 'Near', 'NoPos', 'odd']);
    expect(sortRpt(list, 'off', false, NYC).map((r) => r.name)).toEqual(['NoPos', 'Far', 'odd', 'Near']);
  });

  it('orders the nearest first, without a distance last', () => {
    expect(names(nearestFirst(rptRows(list, NYC, NO_FILTER)))).toEqual(['Near', 'odd', 'Far', 'NoPos']);
  });
});
