import { describe, it, expect } from 'vitest';
import { LIM, newRec } from '../../core';
import type { EditorState, Rec } from '../../core';
import { fm, stateOf } from '../../state/state.fixture';
import { type Outcome, isTold } from './outcome';
import { addChannel, duplicateRows, moveRows, nextViewSort, removeRows, sortRecords } from './row-actions';
import { type View, viewRows } from './view';

const ZONE: View = { kind: 'zone', zi: 0 };
const step = (o: Outcome | null) => {
  if (!o || isTold(o)) throw new Error(o ? o.told : 'nothing');
  return o;
};
const names = (st: EditorState, view: View = ZONE) => viewRows(st, view).map((r) => r.rec.name);
const rowsAt = (st: EditorState, view: View, at: number[]) => viewRows(st, view).filter((r) => at.includes(r.pos));
const abc = (): Rec[] => ['C', 'A', 'B'].map((n, i) => fm(n, 145 + i));

describe('row actions', () => {
  it('adds an empty channel after the cursor row, at the end without one, and refuses past the radio\'s room', () => {
    const st = stateOf({ Z: abc() });
    const a = step(addChannel(st, ZONE, 0));
    expect(names(a.state)).toEqual(['C', '', 'A', 'B']);
    expect([a.label, a.select]).toEqual(['Add a channel', [1]]);
    expect(step(addChannel(st, ZONE, undefined)).select).toEqual([3]);
    const full = stateOf({ Z: Array.from({ length: LIM.recs }, () => newRec()) });
    expect(addChannel(full, ZONE, 0)).toEqual({ told: 'The radio holds 4,000 channels.', look: 'bad' });
    expect(addChannel(st, { kind: 'all' }, 0)).toEqual({ told: 'Pick a zone (or Memories) on the left to add channels.', look: '' });
    const mem: EditorState = { ...st, mem: Array.from({ length: LIM.memN }, () => newRec()) };
    expect(addChannel(mem, { kind: 'mem' }, 0)).toEqual({ told: 'Memories hold 64 channels.', look: 'bad' });
  });

  it('removes from this zone only, saying how many stay in other zones', () => {
    const shared = fm('S', 146);
    const st = stateOf({ Z: [...abc(), shared], Other: [shared] });
    const a = step(removeRows(st, ZONE, rowsAt(st, ZONE, [0, 3])));
    expect(names(a.state)).toEqual(['A', 'B']);
    expect([a.label, a.say]).toEqual(['Remove 2 channels', 'Removed 2 channels from Z (1 still in other zones).']);
    expect(Object.keys(a.state.recs)).toHaveLength(3);
    const all = step(removeRows(st, { kind: 'all' }, rowsAt(st, { kind: 'all' }, [3])));
    expect([all.label, all.say]).toEqual(['Delete 1 channel', 'Deleted 1 channel from every zone.']);
    expect(all.state.zones[1]!.members).toEqual([]);
  });

  it('duplicates after the last selected row and selects the copies', () => {
    const st = stateOf({ Z: abc() });
    const a = step(duplicateRows(st, ZONE, rowsAt(st, ZONE, [0, 1])));
    expect(names(a.state)).toEqual(['C', 'A', 'C', 'A', 'B']);
    expect([a.label, a.select]).toEqual(['Duplicate 2 channels', [2, 3]]);
    expect(new Set(a.state.zones[0]!.members).size).toBe(5);
  });

  it('moves rows as a block and refuses with a search on', () => {
    const st = stateOf({ Z: abc() });
    const a = step(moveRows(st, ZONE, rowsAt(st, ZONE, [1, 2]), -1, false));
    expect([names(a.state), a.select]).toEqual([['A', 'B', 'C'], [0, 1]]);
    expect(moveRows(st, ZONE, rowsAt(st, ZONE, [1]), -1, true)).toEqual({ told: 'Clear the search to move channels.', look: '' });
  });

  it('sorts by Name ascending then descending; an edit between starts ascending again', () => {
    const st = stateOf({ Z: abc() });
    const first = sortRecords(st, ZONE, 'name', 'Name', null);
    const a = step(first.outcome);
    expect([names(a.state), a.say, first.desc]).toEqual([['A', 'B', 'C'], 'Zone sorted by Name.', false]);
    const last = { view: ZONE, key: 'name', desc: false, after: a.state };
    const second = sortRecords(a.state, ZONE, 'name', 'Name', last);
    expect([names(step(second.outcome).state), step(second.outcome).say]).toEqual([['C', 'B', 'A'], 'Zone sorted by Name (descending).']);
    const edited = { ...a.state, recs: { ...a.state.recs } };
    expect(sortRecords(edited, ZONE, 'name', 'Name', last).desc).toBe(false);
  });

  it('orders the All view by itself: ascending, descending, ascending by another key', () => {
    const a = nextViewSort(null, 'rx');
    const b = nextViewSort(a, 'rx');
    expect([a, b, nextViewSort(b, 'rx'), nextViewSort(a, 'name')]).toEqual([
      { key: 'rx', desc: false }, { key: 'rx', desc: true }, { key: 'rx', desc: false }, { key: 'name', desc: false }]);
  });
});
