import { describe, expect, it } from 'vitest';
import type { Rec } from '../core';
import { MODE, newRec } from '../core';
import { History } from '../state';
import { findDuplicates, takeOutDuplicates, zoneDuplicates } from '.';
import { deepFreeze, fm, invariantProblems, stateOf } from '../state/state.fixture';

const dmr = (name: string, tg: number) => newRec({ name, rx: 441e6, tx: 446e6, mode: 1, cc: 1, ts: 1, tg });

describe('findDuplicates', () => {
  const pairs: [string, Rec, Rec, boolean][] = [
    ['differ only in their names', fm('A', 146.52), fm('B', 146.52), true],
    ['differ only in their CTCSS tone', fm('A', 146.52, { txTone: 885 }), fm('A', 146.52, { txTone: 1000 }), false],
    ['are DMR and differ only in the talk group', dmr('A', 91), dmr('A', 3100), false],
    ['are AM and differ only in the transmit frequency', newRec({ rx: 121.5e6, tx: 0, mode: MODE.AM }), newRec({ rx: 121.5e6, tx: 121.5e6, mode: MODE.AM }), true],
    ['are FM and differ only in the width', fm('A', 446), fm('A', 446, { wide: false }), false],
    ['have no receive frequency', newRec({ name: 'A' }), newRec({ name: 'A' }), false],
  ];
  it.each(pairs)('finds two channels that %s: %s', (_, a, b, dup) => {
    expect(findDuplicates([a, b])).toEqual(dup ? [{ i: 1, of: 0 }] : []);
  });

  it('points each repeat at the first, passing over missing records', () => {
    const a = fm('A', 146.52);
    expect(findDuplicates([a, undefined, fm('X', 145), { ...a, id: 'b' }, a])).toEqual([{ i: 3, of: 0 }, { i: 4, of: 0 }]);
  });
});

describe('zoneDuplicates', () => {
  it('looks zone by zone: a channel shared by two zones is none, one placed twice in one zone is', () => {
    const shared = fm('SHARED', 146.52);
    const st = stateOf({ One: [shared, fm('X', 145.5)], Two: [fm('Y', 145.5), shared] });
    expect(zoneDuplicates(st)).toEqual([]);
    const twice = { ...st, zones: [st.zones[0]!, { ...st.zones[1]!, members: [...st.zones[1]!.members, shared.id] }] };
    expect(zoneDuplicates(twice)).toEqual([{ zone: 1, pos: 2, of: 1 }]);
  });
});

describe('takeOutDuplicates', () => {
  const a = fm('A', 146.52);
  const b = fm('B', 146.52);
  const c = fm('C', 145.5);
  const st = deepFreeze(stateOf({ One: [a, b, c, fm('A2', 146.52)], Two: [c, fm('C2', 145.5)], Three: [fm('D', 144)] }));

  it('takes the ticked ones out of their zones as one undo step, keeping the first of each', () => {
    const found = zoneDuplicates(st);
    expect(found).toEqual([{ zone: 0, pos: 1, of: 0 }, { zone: 0, pos: 3, of: 0 }, { zone: 1, pos: 1, of: 0 }]);
    const out = takeOutDuplicates(st, found);
    expect(out.label).toBe('Take out 3 duplicates');
    expect(out.message).toBe('3 duplicates taken out of 2 zones.');
    expect(out.state.zones.map((z) => z.members.map((id) => out.state.recs[id]!.name))).toEqual([['A', 'C'], ['C'], ['D']]);
    expect(invariantProblems(out.state)).toEqual([]);
    const h = new History(st);
    h.commit(out.state, out.label);
    h.undo();
    expect(h.cur).toBe(st);
  });

  it('leaves the unticked ones, and says one in the singular', () => {
    const out = takeOutDuplicates(st, [{ zone: 1, pos: 1, of: 0 }]);
    expect(out.message).toBe('1 duplicate taken out of 1 zone.');
    expect(out.label).toBe('Take out 1 duplicate');
    expect(out.state.zones[0]).toBe(st.zones[0]);
  });

  it('changes nothing for nothing ticked, and refuses an entry that is no duplicate', () => {
    expect(takeOutDuplicates(st, []).state).toBe(st);
    expect(() => takeOutDuplicates(st, [{ zone: 0, pos: 2, of: 0 }])).toThrow(/changed since the list was made/);
  });
});
