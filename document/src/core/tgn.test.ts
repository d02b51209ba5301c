import { describe, it, expect } from 'vitest';
import { TGN_KINDS, TG_BUILTIN, tgnKey, tgnLookup, tgnProblems } from './tgn';
import type { TalkGroupName } from './records';

const t = (kind: number, num: number, name: string): TalkGroupName => ({ kind, num, name });

describe('tgnKey', () => {
  it('orders by kind, then number', () => {
    expect(tgnKey(t(1, 91, 'x'))).toBe(16777216 + 91);
    expect(tgnKey(t(1, 16777215, 'x'))).toBeLessThan(tgnKey(t(2, 1, 'x')));
    expect(TGN_KINDS.map((k) => [k.v, k.label, k.max])).toEqual([[1, 'DMR', 16777215], [2, 'P25', 65535], [3, 'NXDN', 65535]]);
  });
});

describe('tgnProblems', () => {
  it('reports each row in order with its field', () => {
    const list = [
      t(1, 91, 'World'), t(4, 91, 'Bad kind'), t(2, 70000, 'Too high'), t(3, 5, '  '), t(1, 9, 'Name too long'),
      t(1, 1.5, 'Half'), t(1, 91, 'Again'), t(2, 70000, 'Again high'), t(1, 8, 'Zürich'), t(1, 91, 'Third'),
    ];
    expect(tgnProblems(list).map((p) => [p.tgn, p.field, p.msg])).toEqual([
      [1, 'kind', 'Talk group name: type DMR, P25 or NXDN.'],
      [2, 'num', 'P25 talk group: 1-65535.'],
      [3, 'name', 'Talk group name: 1-12 letters, digits and signs (ASCII).'],
      [4, 'name', 'Talk group name: 1-12 letters, digits and signs (ASCII).'],
      [5, 'num', 'DMR talk group: 1-16777215.'],
      [6, 'num', 'DMR 91 is named twice (also row 1).'],
      [7, 'num', 'P25 talk group: 1-65535.'],
      [7, 'num', 'P25 70000 is named twice (also row 3).'],
      [8, 'name', 'Talk group name: 1-12 letters, digits and signs (ASCII).'],
      [9, 'num', 'DMR 91 is named twice (also row 1).'],
    ]);
    expect(tgnProblems(list).every((p) => p.level === 'error')).toBe(true);
  });

  it('counts a list that is too long first, pointing at no row', () => {
    const list = Array.from({ length: 512 }, (_, i) => t(1, i + 1, `TG ${i + 1}`));
    expect(tgnProblems(list)).toEqual([{ level: 'error', msg: '512 talk group names: the radio holds 511.', tgn: -1 }]);
    expect(tgnProblems(list.slice(0, 511))).toEqual([]);
  });

  it('does not mistake a number out of range for another kind', () => {
    // DMR 16777216 has the same key as P25 0, but they are not the same talk group.
    const problems = tgnProblems([t(2, 0, 'Zero'), t(1, 16777216, 'Over')]);
    expect(problems.map((p) => p.msg)).toEqual(['P25 talk group: 1-65535.', 'DMR talk group: 1-16777215.']);
  });
});

describe('tgnLookup', () => {
  it('prefers the user\'s names over the built-in ones, for DMR only', () => {
    const none = { tgn: [] };
    const own = { tgn: [t(1, 91, 'WW'), t(2, 91, 'P25 ninety-one'), t(1, 91, 'Later')] };
    const cases: [{ tgn: TalkGroupName[] }, number, number, string][] = [
      [none, 1, 91, 'Worldwide'], [own, 1, 91, 'WW'], [none, 2, 91, ''], [own, 2, 91, 'P25 ninety-one'],
      [none, 3, 91, ''], [none, 1, 0, ''], [own, 1, 9, 'Local'], [none, 1, 12345, ''], [none, 1, 31000, 'USA bridge'],
    ];
    for (const [st, kind, num, name] of cases) expect([kind, num, tgnLookup(st, kind, num)]).toEqual([kind, num, name]);
    expect(Object.keys(TG_BUILTIN)).toHaveLength(14);
  });

  it('sees a changed list', () => {
    const a = { tgn: [t(1, 91, 'WW')] };
    expect(tgnLookup(a, 1, 91)).toBe('WW');
    expect(tgnLookup({ tgn: [t(1, 91, 'World')] }, 1, 91)).toBe('World');
  });
});
