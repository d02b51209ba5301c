import { describe, it, expect } from 'vitest';
import type { Problem } from '../state';
import { problemTab } from './jump';

const p = (at: Partial<Problem>): Problem => ({ level: 'error', msg: 'x', ...at });

describe('a problem goes to the tab that shows its place', () => {
  const cases: [Partial<Problem>, string][] = [
    [{ rxg: 3, part: 'ch' }, 'lists'],
    [{ tgn: 2, field: 'num' }, 'tgnames'],
    [{ tgn: -1 }, 'tgnames'],
    [{ ident: 'dmrId', part: 'set' }, 'settings'],
    [{ rpt: 4, field: 'lat', part: 'rpt' }, 'repeaters'],
    [{ sat: 0, field: 'tle', part: 'sat' }, 'satellites'],
    [{ mem: true, pos: 2, part: 'set' }, 'channels'],
    [{ zone: 1, pos: 0, rec: 'c4', field: 'rx' }, 'channels'],
    [{ area: 'zones', part: 'ch' }, 'channels'],
  ];
  it.each(cases)('%j: %s', (at, tab) => {
    expect(problemTab(p(at))).toBe(tab);
  });
});
