import { describe, it, expect } from 'vitest';
import type { EditorState, Rec } from '../core';
import { newRec } from '../core';
import { deepFreeze, fm, invariantProblems, seeded, stateOf } from './state.fixture';
import {
  addZone, deleteZone, duplicateZone, moveZone, renameZone, setZoneChm, zoneChm, zonesOfRec,
} from './zones';
import {
  insertRecs, linkRecs, moveMembers, moveMembersTo, removeEverywhere, removeMembers, sortZone, updateRecs,
} from './members';
import { memFit, memInsert, memMove, memRemove, memSort, memUpdate } from './memories';
import { sortList } from './sort';

const names = (st: EditorState, zi: number): string[] => st.zones[zi]!.members.map((id) => st.recs[id]!.name);

describe('zones', () => {
  const a = fm('A', 146.52);
  const b = fm('B', 446);
  const st = stateOf({ One: [a, b], Two: [b] });

  it('finds the zones that hold a record', () => {
    expect(zonesOfRec(st, b.id)).toEqual([0, 1]);
    expect(zonesOfRec(st, 'nope')).toEqual([]);
  });

  it('adds a zone with a cleaned name before an index or at the end', () => {
    const s1 = addZone(st, 'Café très long nom de zone');
    expect(s1.zones.map((z) => z.name)).toEqual(['One', 'Two', 'Cafe tres long n']);
    expect(s1.zones[2]!.x).toBeUndefined();
    expect(addZone(st, 'First', 0).zones[0]!.name).toBe('First');
  });

  it('shares every part it does not change', () => {
    const s1 = renameZone(st, 0, 'Uno');
    expect(s1.zones[1]).toBe(st.zones[1]);
    expect(s1.recs).toBe(st.recs);
    expect(s1.rxg).toBe(st.rxg);
    const s2 = insertRecs(st, 1, 0, [fm('N', 145)]).state;
    expect(s2.zones[0]).toBe(st.zones[0]);
    expect(s2.recs[a.id]).toBe(a);
    const s3 = updateRecs(st, [a.id], () => ({ name: 'AA' }));
    expect(s3.zones).toBe(st.zones);
    expect(s3.recs[b.id]).toBe(b);
    expect(s3.mem).toBe(st.mem);
  });

  it('renames, and gives the very state for the same name or no zone', () => {
    expect(renameZone(st, 1, 'Deux').zones[1]!.name).toBe('Deux');
    expect(renameZone(st, 1, 'Two')).toBe(st);
    expect(renameZone(st, 5, 'X')).toBe(st);
  });

  it('sets the channel-mode flag in a byte never written, and clears it to 0, not back to FF', () => {
    const read = { ...st, zones: [{ ...st.zones[0]!, x: [0xff, 0xff, 0xff, 0xff] }, st.zones[1]!] };
    expect(zoneChm(read.zones[0]!)).toBe(false);
    expect(setZoneChm(read, 0, false)).toBe(read);
    const on = setZoneChm(read, 0, true);
    expect(on.zones[0]!.x).toEqual([0x01, 0xff, 0xff, 0xff]);
    expect(zoneChm(on.zones[0]!)).toBe(true);
    expect(setZoneChm(on, 0, true)).toBe(on);
    expect(setZoneChm(on, 0, false).zones[0]!.x).toEqual([0x00, 0xff, 0xff, 0xff]);
    expect(setZoneChm(st, 1, true).zones[1]!.x).toEqual([0x01, 0xff, 0xff, 0xff]);
    expect(setZoneChm(st, 9, true)).toBe(st);
    const bits = { ...st, zones: [{ ...st.zones[0]!, x: [0x82, 1, 2, 3] }] };
    expect(setZoneChm(bits, 0, true).zones[0]!.x).toEqual([0x83, 1, 2, 3]);
  });

  it('deletes a zone and the records only it held; the last zone may go', () => {
    const s1 = deleteZone(st, 0);
    expect(Object.keys(s1.recs)).toEqual([b.id]);
    const s2 = deleteZone(s1, 0);
    expect(s2.zones).toEqual([]);
    expect(s2.recs).toEqual({});
    expect(deleteZone(st, 2)).toBe(st);
  });

  it('moves a zone to an index, and gives the very state for a move to nowhere', () => {
    const three = addZone(st, 'Three');
    expect(moveZone(three, 0, 2).zones.map((z) => z.name)).toEqual(['Two', 'Three', 'One']);
    expect(moveZone(three, 2, 0).zones.map((z) => z.name)).toEqual(['Three', 'One', 'Two']);
    for (const to of [-1, 3, 1]) expect(moveZone(three, 1, to)).toBe(three);
  });

  it('duplicates a zone right after it with copies of its records and spare bytes', () => {
    const bits = newRec({ name: 'X', rx: 145e6, x: { f26: 0x80, f28: 0x20, s35: [1, 2, 3, 4, 5] } });
    const s0 = stateOf({ A: [bits, a, bits], B: [a] });
    const src = { ...s0, zones: [{ ...s0.zones[0]!, x: [1, 2, 3, 4] }, s0.zones[1]!] };
    const d = duplicateZone(src, 0);
    expect(d.zones.map((z) => z.name)).toEqual(['A', 'A 2', 'B']);
    const copy = d.zones[1]!;
    expect(copy.x).toEqual([1, 2, 3, 4]);
    expect(copy.x).not.toBe(src.zones[0]!.x);
    expect(names(d, 1)).toEqual(['X', 'A', 'X']);
    expect(copy.members[0]).toBe(copy.members[2]);
    expect(copy.members.some((id) => src.zones[0]!.members.includes(id))).toBe(false);
    const c = d.recs[copy.members[0]!]!;
    expect(c.x).toEqual(bits.x);
    expect(c.x!.s35).not.toBe(bits.x!.s35);
    expect(invariantProblems(d)).toEqual([]);
  });

  it('numbers a copy with the first number free in any case, cutting the base so the name stays within 16', () => {
    const cases: [string, string[], string][] = [
      ['A', [], 'A 2'],
      ['Repeaters 2', [], 'Repeaters 3'],
      ['Repeaters 2', ['Repeaters 3'], 'Repeaters 4'],
      ['ABCDEFGHIJKLMNOP', [], 'ABCDEFGHIJKLMN 2'],
      ['Local', ['local 2'], 'Local 3'],
    ];
    for (const [name, others, expected] of cases) {
      const s = stateOf(Object.fromEntries([[name, []], ...others.map((o) => [o, []])]));
      const copy = duplicateZone(s, 0).zones[1]!.name;
      expect(copy, name).toBe(expected);
      expect(copy.length).toBeLessThanOrEqual(16);
    }
  });

  it('gives every hundredth and later copy a name of at most 16 characters', () => {
    let s = stateOf({ 'Sixteen chars ok': [] });
    for (let i = 0; i < 120; i++) s = duplicateZone(s, 0);
    expect(s.zones.every((z) => z.name.length <= 16)).toBe(true);
    expect(new Set(s.zones.map((z) => z.name)).size).toBe(121);
    expect(s.zones.map((z) => z.name)).toContain('Sixteen chars 99');
    expect(s.zones.map((z) => z.name)).toContain('Sixteen char 100');
  });
});

describe('zone entries', () => {
  const a = fm('A', 146.52);
  const b = fm('B', 446);
  const c = fm('C', 145.5);
  const st = stateOf({ One: [a, b, c], Two: [b] });

  it('inserts a new record as it is and a known one as a copy', () => {
    const fresh = fm('N', 144.8);
    const { state, positions } = insertRecs(st, 0, 1, [fresh, a]);
    expect(positions).toEqual([1, 2]);
    expect(names(state, 0)).toEqual(['A', 'N', 'A', 'B', 'C']);
    const z = state.zones[0]!;
    expect(z.members[1]).toBe(fresh.id);
    expect(state.recs[fresh.id]).toBe(fresh);
    expect(z.members[2]).not.toBe(a.id);
    expect(z.members[0]).toBe(a.id);
    expect(insertRecs(st, 0, 99, [fresh]).positions).toEqual([3]);
    expect(insertRecs(st, 0, undefined, []).state).toBe(st);
  });

  it('takes one record object given twice once, and copies the second', () => {
    const n = fm('N', 144.8);
    const { state } = insertRecs(st, 1, undefined, [n, n]);
    const m = state.zones[1]!.members;
    expect(m[1]).toBe(n.id);
    expect(m[2]).not.toBe(n.id);
    expect(invariantProblems(state)).toEqual([]);
  });

  it('links records into a zone, leaving out those it holds and counting them', () => {
    const r = linkRecs(st, 1, 0, [a.id, b.id, 'nope']);
    expect(r.left).toBe(2);
    expect(r.positions).toEqual([0]);
    expect(r.state.zones[1]!.members).toEqual([a.id, b.id]);
    const renamed = updateRecs(r.state, [a.id], () => ({ name: 'AA' }));
    expect(names(renamed, 0)[0]).toBe('AA');
    expect(names(renamed, 1)[0]).toBe('AA');
    expect(linkRecs(st, 1, 0, [b.id])).toEqual({ state: st, positions: [], left: 1 });
  });

  it('keeps a shared record when one entry goes, and drops it when removed everywhere', () => {
    const s1 = removeMembers(st, 1, [0]);
    expect(s1.recs[b.id]).toBe(b);
    const s2 = removeMembers(s1, 0, [1]);
    expect(s2.recs[b.id]).toBeUndefined();
    const s3 = removeEverywhere(st, [b.id]);
    expect(s3.recs[b.id]).toBeUndefined();
    expect(s3.zones[1]!.members).toEqual([]);
    expect(s3.zones[0]!.members).toEqual([a.id, c.id]);
    expect(removeEverywhere(st, ['nope'])).toBe(st);
    expect(removeMembers(st, 0, [7])).toBe(st);
    const other = removeEverywhere(stateOf({ X: [a], Y: [c] }), [a.id]);
    expect(other.zones[1]!.members).toEqual([c.id]);
  });

  it('moves entries one place as a block', () => {
    const six = stateOf({ Z: 'abcdef'.split('').map((n, i) => fm(n, 146 + i)) });
    const cases: [number[], number, number[], string][] = [
      [[0, 1], -1, [0, 1], 'abcdef'],
      [[1, 2], -1, [0, 1], 'bcadef'],
      [[2, 1], -1, [0, 1], 'bcadef'],
      [[4, 5], 1, [4, 5], 'abcdef'],
      [[1, 3], 1, [2, 4], 'acbedf'],
      [[0, 2], 1, [1, 3], 'badcef'],
    ];
    for (const [pos, dir, expPos, order] of cases) {
      const r = moveMembers(six, 0, pos, dir);
      expect(r.positions, `${pos} ${dir}`).toEqual(expPos);
      expect(names(r.state, 0).join(''), `${pos} ${dir}`).toBe(order);
      if (order === 'abcdef') expect(r.state).toBe(six);
    }
    expect(moveMembers(six, 0, [], -1)).toEqual({ state: six, positions: [] });
  });

  it('moves entries as a block to a position', () => {
    const six = stateOf({ Z: 'abcdef'.split('').map((n, i) => fm(n, 146 + i)) });
    const cases: [number[], number, number[], string][] = [
      [[0, 1], 5, [3, 4], 'cdeabf'],
      [[0, 1], 99, [4, 5], 'cdefab'],
      [[4, 2], 0, [0, 1], 'ceabdf'],
      [[1, 2], 1, [1, 2], 'abcdef'],
      [[5], 3, [3], 'abcfde'],
    ];
    for (const [pos, to, expPos, order] of cases) {
      const r = moveMembersTo(six, 0, pos, to);
      expect(r.positions, `${pos} to ${to}`).toEqual(expPos);
      expect(names(r.state, 0).join(''), `${pos} to ${to}`).toBe(order);
    }
    expect(moveMembersTo(six, 0, [1, 2], 1).state).toBe(six);
  });

  it('sorts by offset with receive-only channels first, then the largest downward offsets', () => {
    const z = stateOf({
      Z: [
        fm('up', 146.94, { tx: 147.54e6 }),
        fm('simplex', 146.52),
        fm('rxonly', 162.55, { tx: 0 }),
        fm('down5', 442.1, { tx: 437.1e6 }),
        fm('down06', 146.94, { tx: 146.34e6 }),
      ],
    });
    expect(names(sortZone(z, 0, 'offset'), 0)).toEqual(['rxonly', 'down5', 'down06', 'simplex', 'up']);
    expect(names(sortZone(z, 0, 'offset', true), 0)).toEqual(['up', 'simplex', 'down06', 'down5', 'rxonly']);
    const sorted = sortZone(z, 0, 'offset');
    expect(sortZone(sorted, 0, 'offset')).toBe(sorted);
  });

  it('sorts equal keys by position, descending being the exact reverse', () => {
    const list = [fm('b', 1), fm('a', 2), fm('B', 3), fm('c', 4), fm('A', 5)];
    expect(sortList(list, 'name')).toEqual([1, 4, 0, 2, 3]);
    expect(sortList(list, 'name', true)).toEqual([3, 2, 0, 4, 1]);
    expect(sortList(list, 'no such key')).toEqual([0, 1, 2, 3, 4]);
    const modes = [newRec({ mode: 1 }), newRec({ mode: 100 }), newRec({ mode: 0 })];
    expect(sortList(modes, 'mode')).toEqual([1, 0, 2]); // "AM" < "DMR" < "FM"
  });

  it('changes records only where a field differs', () => {
    expect(updateRecs(st, [a.id, b.id], (r) => ({ name: r.name }))).toBe(st);
    expect(updateRecs(st, [a.id], () => undefined)).toBe(st);
    expect(updateRecs(st, ['nope'], () => ({ name: 'X' }))).toBe(st);
    const s1 = updateRecs(st, [a.id, b.id, a.id], (r) => (r.id === a.id ? { rx: 145e6 } : { rx: r.rx }));
    expect(s1.recs[a.id]!.rx).toBe(145e6);
    expect(s1.recs[b.id]).toBe(b);
    expect(s1.zones).toBe(st.zones);
    const withBits = stateOf({ Z: [newRec({ x: { f26: 0, f28: 0x20, s35: [0, 0, 0, 0, 1] } })] });
    const id = withBits.zones[0]!.members[0]!;
    expect(updateRecs(withBits, [id], () => ({ x: { f26: 0, f28: 0x20, s35: [0, 0, 0, 0, 1] } }))).toBe(withBits);
  });
});

describe('memories', () => {
  const m1 = fm('2M CALL', 146.52);
  const m2 = fm('70CM CALL', 446);
  const st = { ...stateOf({ Z: [] }), mem: [m1, m2] };

  it('fits a channel into a memory', () => {
    const dmr = newRec({ name: 'A LONG DMR NAME', rx: 441e6, tx: 446e6, mode: 1, rxTone: 885, txTone: 885, tg: 91, wide: false });
    const m = memFit(dmr);
    expect(m).toMatchObject({ name: 'A LONG DMR ', rx: 441e6, tx: 446e6, wide: false, rxTone: 0, txTone: 0, tg: 0, mode: 0 });
    expect(m.id).not.toBe(dmr.id);
    expect(memFit(newRec({ mode: 1009, rxTone: 885 })).rxTone).toBe(885);
    expect(memFit(newRec({ mode: 0, txTone: 1000 })).txTone).toBe(1000);
  });

  it('inserts, taking a known identifier as a copy, and makes the memories known', () => {
    const n = fm('NEW', 145.5);
    const r = memInsert(st, 1, [n, m1]);
    expect(r.positions).toEqual([1, 2]);
    expect(r.state.mem.map((m) => m.name)).toEqual(['2M CALL', 'NEW', '2M CALL', '70CM CALL']);
    expect(r.state.mem[1]).toBe(n);
    expect(r.state.mem[2]!.id).not.toBe(m1.id);
    expect(r.state.memKnown).toBe(true);
    expect(memInsert(st, undefined, []).state).toBe(st);
  });

  it('removes and makes known; moves and sorts without', () => {
    const rem = memRemove(st, [0]);
    expect(rem.mem).toEqual([m2]);
    expect(rem.memKnown).toBe(true);
    expect(memRemove(st, [5])).toBe(st);
    const mv = memMove(st, [1], -1);
    expect(mv.state.mem).toEqual([m2, m1]);
    expect(mv.positions).toEqual([0]);
    expect(mv.state.memKnown).toBe(false);
    const sorted = memSort(st, 'rx', true);
    expect(sorted.mem).toEqual([m2, m1]);
    expect(sorted.memKnown).toBe(false);
    expect(memSort(st, 'rx')).toBe(st);
  });

  it('updates, giving the very state and leaving memKnown alone for equal values', () => {
    expect(memUpdate(st, [0, 1], (r) => ({ rx: r.rx, name: r.name }))).toBe(st);
    const up = memUpdate(st, [1, 1, 9], () => ({ name: 'UHF' }));
    expect(up.mem[1]!.name).toBe('UHF');
    expect(up.mem[0]).toBe(m1);
    expect(up.memKnown).toBe(true);
  });
});

describe('a random sequence of editing operations', () => {
  type Step = (st: EditorState, rand: () => number) => EditorState;
  const pick = <T>(rand: () => number, list: readonly T[]): T | undefined => list[Math.floor(rand() * list.length)];
  const int = (rand: () => number, n: number): number => Math.floor(rand() * n);
  const idsOf = (st: EditorState): string[] => Object.keys(st.recs);
  const positions = (rand: () => number, n: number): number[] =>
    Array.from({ length: int(rand, 4) }, () => int(rand, n + 2) - 1);
  const someRec = (rand: () => number, st: EditorState): Rec =>
    rand() < 0.3 && idsOf(st).length ? st.recs[pick(rand, idsOf(st))!]! : fm(`R${int(rand, 99)}`, 140 + int(rand, 300));
  const zi = (rand: () => number, st: EditorState): number => int(rand, st.zones.length + 1);

  const steps: Step[] = [
    (st, r) => addZone(st, `Z${int(r, 9)}`, rand01(r) ? int(r, 5) : undefined),
    (st, r) => renameZone(st, zi(r, st), `N${int(r, 3)}`),
    (st, r) => setZoneChm(st, zi(r, st), r() < 0.5),
    (st, r) => (st.zones.length > 1 ? deleteZone(st, zi(r, st)) : st),
    (st, r) => moveZone(st, zi(r, st), int(r, st.zones.length + 1) - 1),
    (st, r) => duplicateZone(st, zi(r, st)),
    (st, r) => insertRecs(st, zi(r, st), int(r, 8), [someRec(r, st), someRec(r, st)]).state,
    (st, r) => linkRecs(st, zi(r, st), int(r, 8), idsOf(st).filter(() => r() < 0.3)).state,
    (st, r) => removeMembers(st, zi(r, st), positions(r, 6)),
    (st, r) => moveMembers(st, zi(r, st), positions(r, 6), r() < 0.5 ? -1 : 1).state,
    (st, r) => moveMembersTo(st, zi(r, st), positions(r, 6), int(r, 8)).state,
    (st, r) => sortZone(st, zi(r, st), pick(r, ['rx', 'name', 'offset', 'mode', 'bogus'])!, r() < 0.5),
    (st, r) => removeEverywhere(st, idsOf(st).filter(() => r() < 0.1)),
    (st, r) => updateRecs(st, idsOf(st).filter(() => r() < 0.3), (x) => (r() < 0.5 ? { rx: x.rx } : { name: `U${int(r, 5)}` })),
    (st, r) => memInsert(st, int(r, 4), [memFit(someRec(r, st))]).state,
    (st, r) => memRemove(st, positions(r, st.mem.length)),
    (st, r) => memMove(st, positions(r, st.mem.length), r() < 0.5 ? -1 : 1).state,
    (st, r) => memUpdate(st, positions(r, st.mem.length), () => ({ wide: r() < 0.5 })),
    (st, r) => memSort(st, pick(r, ['rx', 'name', 'tx'])!, r() < 0.5),
  ];
  function rand01(r: () => number): boolean {
    return r() < 0.5;
  }

  for (const seed of [1, 2, 3, 20240607]) {
    it(`keeps the invariants and never changes an earlier state (seed ${seed})`, () => {
      seeded(seed, (rand) => {
        const history: EditorState[] = [];
        const copies: string[] = [];
        let st = deepFreeze(stateOf({ Channels: [fm('A', 146.52), fm('B', 446)] }));
        for (let i = 0; i < 400; i++) {
          history.push(st);
          if (i % 50 === 0) copies.push(JSON.stringify(st));
          const k = int(rand, steps.length);
          const next = steps[k]!(st, rand);
          const bad = invariantProblems(next);
          if (bad.length) throw new Error(`step ${i} (operation ${k}): ${bad.join('; ')}`);
          st = deepFreeze(next);
        }
        history.filter((_, i) => i % 50 === 0).forEach((s, i) => expect(JSON.stringify(s)).toBe(copies[i]));
      });
    });
  }
});
