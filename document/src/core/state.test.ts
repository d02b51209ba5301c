import { describe, it, expect } from 'vitest';
import { counts, gc, newState } from './state';
import { newRec } from './records';
import type { Rec } from './records';
import type { EditorState } from './state';
import { with_ } from './with';

/** A state with the given zones of records; a record object used twice is shared. */
function stateOf(...zones: Rec[][]): EditorState {
  const st = newState();
  const recs: Record<string, Rec> = {};
  for (const z of zones) for (const r of z) recs[r.id] = r;
  return with_(st, {
    recs,
    zones: zones.map((z, i) => ({ id: `z${i}`, name: `Zone ${i + 1}`, members: z.map((r) => r.id) })),
  });
}

describe('newState', () => {
  it('starts with one empty zone and every default', () => {
    const st = newState();
    expect(st.zones).toHaveLength(1);
    expect(st.zones[0]).toEqual({ id: st.zones[0]?.id, name: 'Channels', members: [] });
    expect(st.zones[0]?.id).toMatch(/^c\d+$/);
    expect(st.rxg).toHaveLength(16);
    expect(st.rxg.every((l) => l.name === '' && l.tgs.length === 0)).toBe(true);
    expect(st.ident).toEqual({
      known: false, call: '', ssid: 0, dmrId: 0, nxdnId: 0, nxdnTg: 0, nxdnRan: 0, p25Nac: 0x293, p25Tg: 1, p25Off: false,
    });
    expect([st.recs, st.mem, st.memKnown, st.roz, st.own, st.tgn, st.rpt, st.sats]).toEqual([{}, [], false, [], [], [], [], []]);
    expect([st.base, st.where, st.boot, st.setEdits, st.setExtra, st.setVer]).toEqual([undefined, undefined, undefined, {}, {}, '1.3']);
    expect(Object.keys(st).sort()).toEqual([
      'base', 'boot', 'ident', 'mem', 'memKnown', 'own', 'recs', 'roz', 'rpt', 'rxg', 'sats', 'setEdits', 'setExtra',
      'setVer', 'tgn', 'where', 'zones',
    ]);
  });

  it('gives each state its own lists', () => {
    const a = newState();
    const b = newState();
    expect(a.rxg).not.toBe(b.rxg);
    expect(a.zones[0]?.id).not.toBe(b.zones[0]?.id);
  });
});

describe('counts', () => {
  it('counts a shared record once in recs and once per entry in members', () => {
    const shared = newRec({ name: 'Shared' });
    const st = with_(stateOf([shared, newRec()], [shared]), { mem: [newRec(), newRec()] });
    expect(counts(st)).toEqual({ zones: 2, recs: 2, members: 3, mem: 2 });
  });
});

describe('gc', () => {
  it('returns the same state when nothing is orphaned', () => {
    const shared = newRec();
    const st = stateOf([shared, newRec()], [shared]);
    expect(gc(st)).toBe(st);
    const empty = newState();
    expect(gc(empty)).toBe(empty);
  });

  it('drops a record whose last entry went, and keeps a shared one', () => {
    const shared = newRec({ name: 'S' });
    const only = newRec({ name: 'O' });
    const st = stateOf([shared, only], [shared]);
    // Remove "only" from zone 1 and one of the two entries of "shared".
    const zones = [with_(st.zones[0]!, { members: [shared.id] }), with_(st.zones[1]!, { members: [] })];
    const next = gc(with_(st, { zones }));
    expect(Object.keys(next.recs)).toEqual([shared.id]);
    expect(next.recs[shared.id]).toBe(shared);
    expect(next.zones).toBe(zones);
    expect(Object.keys(st.recs)).toEqual([shared.id, only.id]);
  });
});
