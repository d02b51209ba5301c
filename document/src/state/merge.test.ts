import { describe, expect, it } from 'vitest';
import type { TalkGroupName } from '../core';
import { newState } from '../core';
import { deepFreeze } from './state.fixture';
import { mergeOwn, mergeTgn } from './merge';

const dmr = (num: number, name = `TG ${num}`): TalkGroupName => ({ kind: 1, num, name });

describe('mergeTgn', () => {
  it('adds 11 of 20 new names to 500 and counts 9 left out', () => {
    const st = { ...newState(), tgn: Array.from({ length: 500 }, (_, i) => dmr(i + 1)) };
    const r = mergeTgn(st, Array.from({ length: 20 }, (_, i) => dmr(1000 + i)));
    expect(r.left).toBe(9);
    expect(r.state.tgn).toHaveLength(511);
    expect(r.state.tgn.slice(500).map((t) => t.num)).toEqual([1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010]);
  });

  it('renames a name it has in its place, even when full, and a later row of the list wins', () => {
    const st = deepFreeze({ ...newState(), tgn: [dmr(9), { kind: 2, num: 91, name: 'P25 91' }, dmr(91)] });
    const r = mergeTgn(st, [dmr(91, 'World'), dmr(3100, 'USA'), dmr(3100, 'USA Bridge'), { kind: 2, num: 91, name: 'Caf\u00e9 with a long name' }]);
    expect(r.state.tgn).toEqual([dmr(9), { kind: 2, num: 91, name: 'Cafe with a ' }, dmr(91, 'World'), dmr(3100, 'USA Bridge')]);
    expect(r.left).toBe(0);
  });

  it('passes over names the radio could not hold and gives the very state when nothing changes', () => {
    const st = deepFreeze({ ...newState(), tgn: [dmr(91, 'World')] });
    const r = mergeTgn(st, [dmr(91, 'World'), { kind: 4, num: 1, name: 'X' }, { kind: 2, num: 70000, name: 'X' }, dmr(0), dmr(5, '  ')]);
    expect(r).toEqual({ state: st, left: 0 });
    expect(r.state).toBe(st);
  });
});

describe('mergeOwn', () => {
  it('replaces by ID, adds the rest with cleaned texts and sorts by ID', () => {
    const st = deepFreeze({ ...newState(), own: [{ id: 0, call: '', name: 'unfilled' }, { id: 5, call: 'OLD', name: 'Old' }, { id: 9, call: 'NINE', name: 'Nine' }] });
    const next = mergeOwn(st, [
      { id: 9, call: 'N1NE', name: 'Nine' },
      { id: 2, call: 'K1ABCDEFG', name: 'Z\u00fcrich repeater group' },
      { id: 0, call: 'NOID', name: 'No ID' },
      { id: 16777216, call: 'BIG', name: 'Too big' },
    ]);
    expect(next.own).toEqual([
      { id: 0, call: '', name: 'unfilled' },
      { id: 2, call: 'K1ABCDE', name: 'Zurich repeate' },
      { id: 5, call: 'OLD', name: 'Old' },
      { id: 9, call: 'N1NE', name: 'Nine' },
    ]);
  });

  it('gives the very state when every contact is there already', () => {
    const st = deepFreeze({ ...newState(), own: [{ id: 5, call: 'A', name: 'B' }] });
    expect(mergeOwn(st, [{ id: 5, call: 'A', name: 'B' }])).toBe(st);
  });
});
