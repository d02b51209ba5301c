import { describe, it, expect } from 'vitest';
import { newRec } from '../../core';
import type { EditorState } from '../../core';
import { fm, stateOf } from '../../state/state.fixture';
import { applyEdit, notesMessage, whyNot } from './edit';
import { type View, viewRows } from './view';

const MHZ = 1e6;
const ZONE: View = { kind: 'zone', zi: 0 };
const MEM: View = { kind: 'mem' };
const opts = { auto: true };

function edit(st: EditorState, view: View, at: number[], key: string, value: string | number | boolean, title = key) {
  const rows = viewRows(st, view).filter((r) => at.includes(r.pos));
  return applyEdit(st, view, rows, key, value, title, opts);
}

describe('one edit on some rows', () => {
  it('RX 146.94 on a new FM channel sets TX 146.34 with its note; simplex in Offset then makes it simplex', () => {
    const st = stateOf({ A: [newRec()] });
    const a = edit(st, ZONE, [0], 'rx', '146.94', 'RX MHz');
    if (a.kind !== 'change') throw new Error(a.message);
    const r = Object.values(a.state.recs)[0]!;
    expect([r.rx, r.tx]).toEqual([146.94 * MHZ, 146.34 * MHZ]);
    expect(a.label).toBe('RX MHz');
    expect(a.notes).toHaveLength(1);
    const b = edit(a.state, ZONE, [0], 'offset', 'simplex', 'Offset');
    if (b.kind !== 'change') throw new Error(b.message);
    expect(Object.values(b.state.recs)[0]!.tx).toBe(146.94 * MHZ);
  });

  it('sets CC only where it applies, and the label counts only those', () => {
    const st = stateOf({ A: [fm('FM', 145.5), newRec({ mode: 1 }), newRec({ mode: 1 })] });
    const a = edit(st, ZONE, [0, 1, 2], 'cc', 7, 'CC');
    if (a.kind !== 'change') throw new Error(a.message);
    expect(a.label).toBe('CC (2 channels)');
    expect(viewRows(a.state, ZONE).map((r) => r.rec.cc)).toEqual([1, 7, 7]);
  });

  it('changes nothing when one row of several refuses the value', () => {
    // 500 is a talk group on DMR, but no DG-ID on YSF.
    const st = stateOf({ A: [newRec({ mode: 1 }), newRec({ mode: 6 })] });
    expect(() => edit(st, ZONE, [0, 1], 'tg', '500')).toThrow('DG-ID: 1-99, or empty for the radio\'s');
  });

  it('keeps a shared record one record: a change shows in every zone holding it', () => {
    const shared = fm('SHARED', 145.5);
    const st = stateOf({ A: [shared], B: [fm('B', 146), shared] });
    const a = edit(st, { kind: 'zone', zi: 1 }, [1], 'name', 'RENAMED');
    if (a.kind !== 'change') throw new Error(a.message);
    expect(viewRows(a.state, ZONE)[0]!.rec.name).toBe('RENAMED');
  });

  it('edits Memories by position and has no Mode there', () => {
    const st: EditorState = { ...stateOf({ A: [] }), mem: [fm('M1', 145.5), fm('M2', 146)] };
    const a = edit(st, MEM, [1], 'name', 'SECOND NAME IS LONG');
    if (a.kind !== 'change') throw new Error(a.message);
    expect(a.state.mem.map((r) => r.name)).toEqual(['M1', 'SECOND NAME']);
    expect(a.state.memKnown).toBe(true);
    expect(edit(st, MEM, [0], 'mode', 1)).toEqual({ kind: 'told', message: 'Memories are FM channels.' });
    expect(edit(st, MEM, [0], 'cc', 3)).toEqual({ kind: 'told', message: 'That field isn\'t used by FM channels.' });
  });

  it('tells when no row uses the field, by their mode or as "these channels"', () => {
    const st = stateOf({ A: [fm('A', 145.5), fm('B', 146)] });
    expect(edit(st, ZONE, [0], 'ts', 2)).toEqual({ kind: 'told', message: 'That field isn\'t used by FM channels.' });
    expect(edit(st, ZONE, [0, 1], 'ts', 2)).toEqual({ kind: 'told', message: 'That field isn\'t used by these channels.' });
  });

  it('changes nothing in a radio zone', () => {
    const st: EditorState = { ...stateOf({ A: [] }), roz: [{ kind: 0, name: 'Built in', tick: false, before: true, chans: [fm('X', 145)] }] };
    const a = edit(st, { kind: 'ro', ri: 0 }, [0], 'name', 'Y');
    expect(a.kind).toBe('told');
  });

  it('counts the channels that got an offset in the note', () => {
    expect(notesMessage(['one', 'two', 'three'])).toBe('one (3 channels)');
    expect(notesMessage(['only'])).toBe('only');
  });

  it('says why a cell does not open', () => {
    const fmRec = fm('A', 145);
    expect(whyNot('cc', 'CC', fmRec, ZONE)).toBe('CC isn\'t used by FM channels.');
    expect(whyNot('mode', 'Mode', fmRec, MEM)).toBe('Memories are FM channels.');
    expect(whyNot('num', '#', fmRec, ZONE)).toBeNull();
    expect(whyNot('name', 'Name', fmRec, { kind: 'ro', ri: 0 })).toMatch(/^This zone is the radio's own, read only\./);
  });
});
