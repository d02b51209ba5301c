import { describe, it, expect } from 'vitest';
import { newRec } from '../../core';
import type { EditorState, RadioZone } from '../../core';
import { fm, stateOf } from '../../state/state.fixture';
import { type Outcome, isTold } from './outcome';
import { viewRows, type View } from './view';
import {
  copyAsMine, copyMoveTo, copyToMemories, deleteZoneAt, dropKind, dropRows, dropZone, duplicateZoneAt, newZone, renameTo,
} from './zone-actions';

const step = (o: Outcome | null) => {
  if (!o || isTold(o)) throw new Error(o ? o.told : 'nothing');
  return o;
};
const zoneNames = (st: EditorState) => st.zones.map((z) => z.name);
const rows = (st: EditorState, view: View, at?: number[]) => viewRows(st, view).filter((r) => !at || at.includes(r.pos));
const Z = (zi: number): View => ({ kind: 'zone', zi });

describe('the zone list', () => {
  it('names new zones New zone, New zone 2, New zone 3, taking "new zone" in small letters as taken', () => {
    let st = stateOf({ 'new zone': [] });
    for (let i = 0; i < 2; i++) st = step(newZone(st, Z(st.zones.length - 1))).state;
    expect(zoneNames(st)).toEqual(['new zone', 'New zone 2', 'New zone 3']);
    expect(zoneNames(step(newZone(stateOf({ A: [], B: [] }), Z(0))).state)).toEqual(['A', 'New zone', 'B']);
  });

  it('duplicates REPEATERS 2 as REPEATERS 3 and REPEATERS as REPEATERS 2, with copies of the channels', () => {
    const st = stateOf({ 'REPEATERS 2': [fm('A', 145)], REPEATERS: [fm('B', 146)] });
    const a = step(duplicateZoneAt(st, 0));
    expect(zoneNames(a.state)).toEqual(['REPEATERS 2', 'REPEATERS 3', 'REPEATERS']);
    expect(a.state.zones[1]!.members[0]).not.toBe(st.zones[0]!.members[0]);
    expect(zoneNames(step(duplicateZoneAt(st, 1)).state)).toEqual(['REPEATERS 2', 'REPEATERS', 'REPEATERS 3']);
  });

  it('leaves one empty zone "Channels" when the only zone goes, in the same step', () => {
    const st = stateOf({ Only: [fm('A', 145), fm('B', 146)] });
    const a = step(deleteZoneAt(st, 0));
    expect(zoneNames(a.state)).toEqual(['Channels']);
    expect(Object.keys(a.state.recs)).toEqual([]);
    expect([a.label, a.say]).toEqual(['Delete zone Only', 'Deleted zone Only and 2 only it held.']);
  });

  it('moves a dragged zone before its target: the third onto the fourth stays, onto the fifth goes fourth', () => {
    const st = stateOf({ A: [], B: [], C: [], D: [], E: [] });
    expect(dropZone(st, 2, 3)).toBeNull();
    expect(zoneNames(step(dropZone(st, 2, 4)).state)).toEqual(['A', 'B', 'D', 'C', 'E']);
    expect(zoneNames(step(dropZone(st, 3, 0)).state)).toEqual(['D', 'A', 'B', 'C', 'E']);
  });

  it('renames with the text trimmed and cleaned, and only when it differs', () => {
    const st = stateOf({ Home: [] });
    expect(renameTo(st, 0, ' Home ')).toBeNull();
    expect(step(renameTo(st, 0, ' Caf\u00e9 de la gare, nord ')).state.zones[0]!.name).toBe('Cafe de la gare,');
  });

  it('copies a radio zone as a zone of yours with names cut to 14 characters', () => {
    const rz: RadioZone = { kind: 2, name: 'Nearest', tick: false, before: false, chans: [fm('A VERY LONG REPEATER NAME', 145)] };
    const st: EditorState = { ...stateOf({ Nearest: [] }), roz: [rz] };
    const a = step(copyAsMine(st, 0));
    expect(zoneNames(a.state)).toEqual(['Nearest', 'Nearest 2']);
    expect(rows(a.state, Z(1)).map((r) => r.rec.name)).toEqual(['A VERY LONG RE']);
    expect(a.say).toBe('Copied Nearest 2 as a zone of yours (1 channel). It goes to the radio with your other zones.');
  });
});

describe('copying and moving between zones', () => {
  it('shares with Alt only the channels the zone lacks, and the toast counts those', () => {
    const [a, b, c] = [fm('A', 145), fm('B', 146), fm('C', 147)];
    const st = stateOf({ From: [a, b, c], To: [a] });
    const kind = dropKind(Z(0), false, true);
    const o = step(dropRows(st, Z(0), rows(st, Z(0)), 1, kind));
    expect([kind, o.label, o.say]).toEqual(['share', 'Also in To', 'Shared 2 channels with To.']);
    expect(o.state.zones[1]!.members).toEqual([a.id, b.id, c.id]);
  });

  it('the menu\'s share tells the skipped ones apart and counts every row at the end', () => {
    const [a, b] = [fm('A', 145), fm('B', 146)];
    const st = stateOf({ From: [a, b], To: [a] });
    const o = step(copyMoveTo(st, Z(0), rows(st, Z(0)), 'share', 1));
    expect([o.also, o.say]).toEqual(['1 already in To.', 'Shared 2 channels with To.']);
  });

  it('moves out of the zone on view into another, and not onto itself', () => {
    const st = stateOf({ From: [fm('A', 145), fm('B', 146)], To: [] });
    const o = step(dropRows(st, Z(0), rows(st, Z(0), [1]), 1, dropKind(Z(0), false, false)));
    expect(rows(o.state, Z(0)).map((r) => r.rec.name)).toEqual(['A']);
    expect(rows(o.state, Z(1)).map((r) => r.rec.name)).toEqual(['B']);
    expect(o.say).toBe('Moved 1 channel to To (Ctrl copies, Alt shares).');
    expect(dropRows(st, Z(0), rows(st, Z(0)), 0, 'move')).toBeNull();
  });

  it('copies with Ctrl, from the Memories and from a radio zone, and shares from All channels', () => {
    expect(dropKind(Z(0), true, false)).toBe('copy');
    expect(dropKind({ kind: 'mem' }, false, true)).toBe('copy');
    expect(dropKind({ kind: 'ro', ri: 0 }, false, false)).toBe('copy');
    expect(dropKind({ kind: 'all' }, false, false)).toBe('share');
    const st = stateOf({ From: [fm('A', 145)], To: [] });
    const o = step(dropRows(st, Z(0), rows(st, Z(0)), 1, 'copy'));
    expect(o.state.zones[1]!.members[0]).not.toBe(st.zones[0]!.members[0]);
  });

  it('copies only the FM channels to the Memories, as many as there is room for', () => {
    const st: EditorState = { ...stateOf({ Z: [fm('A', 145, { rxTone: 885 }), newRec({ mode: 1 }), fm('B', 146)] }), mem: Array.from({ length: 63 }, () => newRec()) };
    const o = step(copyToMemories(st, rows(st, Z(0))));
    expect(o.state.mem).toHaveLength(64);
    expect(o.state.mem[63]!.rxTone).toBe(885);
    expect(o.say).toBe('Copied 1 channel to Memories (2 not FM or no room).');
    expect(copyToMemories(st, rows(st, Z(0), [1]))).toEqual({ told: 'Memories are FM channels: none of these is FM.', look: 'bad' });
  });

  it('refuses to move or share out of the Memories or a radio zone', () => {
    const st: EditorState = { ...stateOf({ Z: [] }), mem: [fm('M', 145)] };
    expect(copyMoveTo(st, { kind: 'mem' }, rows(st, { kind: 'mem' }), 'move', 0)).toEqual({ told: 'Memories can be copied to a zone.', look: '' });
    expect(copyMoveTo(st, Z(0), [], 'copy', 0)).toEqual({ told: 'Select channels first.', look: '' });
  });
});
