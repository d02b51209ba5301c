import { describe, it, expect } from 'vitest';
import type { EditorState, Rec } from '../core';
import { UserError, newState } from '../core';
import { KEEP, KEEP_TN, layout } from '../image';
import { EXTRA, LEAVE, SETDATA } from '../settings';
import { newRpt } from '../rpt';
import { SAT_KNOWN } from '../sat';
import { bootFromPixels } from '../boot';
import type { Gen } from './state.fixture';
import { base64, fm, gen, randomRec, seeded, stateOf } from './state.fixture';
import { fromProject, projectFile, toProject } from './project';

const PICTURE = base64(bootFromPixels(new Uint8Array(240 * 320 * 4).fill(200)));

/** A state that uses every field the project file holds, with values the reader keeps as they are. */
function randomState(g: Gen, picture = true): EditorState {
  const pool: Rec[] = Array.from({ length: g.int(1, 30) }, () => randomRec(g));
  const recs: Record<string, Rec> = {};
  const zones = Array.from({ length: g.int(1, 6) }, (_, i) => {
    const members = Array.from({ length: g.int(0, 12) }, () => g.pick(pool).id);
    return { id: `z${i}`, name: g.text(16), members, ...(g.bool() ? { x: Array.from({ length: 4 }, () => g.int(0, 255)) } : {}) };
  });
  for (const z of zones) for (const id of z.members) recs[id] = pool.find((r) => r.id === id)!;
  const setVer = g.pick(Object.keys(SETDATA));
  const rows = SETDATA[setVer]!.rows.filter((r) => r.n > 0 && !Object.hasOwn(LEAVE, r.key));
  const base: Record<string, string> = {};
  for (const k of [...KEEP, ...(g.bool() ? [KEEP_TN] : [])]) base[k.name] = hexOf(g, k.to - k.from);
  return {
    ...newState(),
    zones,
    recs,
    mem: Array.from({ length: g.int(0, 64) }, () => randomRec(g, true)),
    memKnown: g.bool(),
    rxg: Array.from({ length: 16 }, () => ({ name: g.text(8), tgs: Array.from({ length: g.int(0, 12) }, () => g.int(1, 16777215)) })),
    ident: {
      known: g.bool(), call: g.pick(['', 'DL1ABC', 'W1AW', 'ABCDEFGH9']), ssid: g.int(0, 15), dmrId: g.int(0, 16777215),
      nxdnId: g.int(0, 65519), nxdnTg: g.int(0, 65519), nxdnRan: g.int(0, 63), p25Nac: g.int(0, 4095), p25Tg: g.int(0, 65535), p25Off: g.bool(),
    },
    own: Array.from({ length: g.int(0, 5) }, () => ({ id: g.int(1, 16777215), call: g.text(7), name: g.text(14) })),
    tgn: Array.from({ length: g.int(0, 8) }, () => ({ kind: g.int(1, 3), num: g.int(1, 16777215), name: g.text(12, 1) })),
    base: g.bool() ? base : undefined,
    rpt: Array.from({ length: g.int(0, 8) }, () => newRpt({
      name: g.text(13), rx: g.int(0, 0xffffffff), tx: g.int(0, 0xffffffff), tone: g.int(0, 0xffff),
      lat: g.int(-90e5, 90e5) / 1e5, lon: g.int(-180e5, 180e5) / 1e5, wide: g.bool(), mode: g.text(12),
    })),
    sats: Array.from({ length: g.int(0, 10) }, () => ({
      ...g.pick(SAT_KNOWN), name: g.text(15), num: g.int(0, 99999), down: g.int(0, 1300000000), up: g.int(0, 1300000000),
      tone: g.int(0, 0xffff), note: g.text(10),
    })),
    where: g.bool() ? { lat: g.int(-90e6, 90e6) / 1e6, lon: g.int(-180e6, 180e6) / 1e6 } : undefined,
    setVer,
    setEdits: Object.fromEntries(Array.from({ length: g.int(0, 6) }, () => {
      const r = g.pick(rows);
      return [r.key, g.int(0, r.n - 1)];
    })),
    setExtra: Object.fromEntries(Array.from({ length: g.int(0, 4) }, () => {
      const e = g.pick(EXTRA);
      return [e.key, g.int(e.min, e.max)];
    })),
    boot: picture && g.bool() ? { data: PICTURE, name: g.text(80) } : undefined,
  };
}

function hexOf(g: Gen, bytes: number): string {
  let s = '';
  while (s.length < bytes * 2) s += g.int(0, 0xffff).toString(16).padStart(4, '0');
  return s.slice(0, bytes * 2);
}

/** The state with identifiers taken out: records by their number, zones by the numbers of their members. */
function canon(st: EditorState): unknown {
  const { ids, index } = layout(st);
  const noId = ({ id: _id, ...r }: { id: string }): unknown => r;
  return {
    ...st,
    zones: st.zones.map((z) => ({ name: z.name, members: z.members.map((id) => index.get(id)), x: z.x })),
    recs: ids.map((id) => noId(st.recs[id]!)),
    mem: st.mem.map(noId),
    rpt: st.rpt.map(noId),
  };
}

const viaText = (st: EditorState): unknown => JSON.parse(JSON.stringify(toProject(st)));

describe('project file', () => {
  it('writes every member, in order', () => {
    expect(Object.keys(toProject(newState()))).toEqual([
      'format', 'version', 'firmware', 'saved', 'zones', 'records', 'rxg', 'memories', 'memKnown', 'identity', 'contacts',
      'talkgroupNames', 'base', 'repeaters', 'satellites', 'position', 'settings', 'bootPicture',
    ]);
    const p = toProject({ ...newState(), setVer: '1.6' }, new Date(Date.UTC(2025, 0, 31, 23, 59)));
    expect(p).toMatchObject({ format: 'quelta-dm32-channel-manager', version: 1, firmware: 'Quelta DM-32 1.6', saved: '2025-01-31' });
    expect(Object.keys(p.identity)).toEqual(['known', 'call', 'ssid', 'dmrId', 'nxdnId', 'nxdnTg', 'nxdnRan', 'p25Nac', 'p25Tg', 'p25Off']);
    expect(toProject({ ...newState(), setVer: '' }).firmware).toBe('Quelta DM-32 1.3');
    const file = projectFile(newState(), new Date(Date.UTC(2025, 0, 31, 23, 59)));
    expect(file.name).toBe('quelta-dm32-channels-2025-01-31.json');
    expect(file.text.startsWith('{\n "format": "quelta-dm32-channel-manager",\n "version": 1,')).toBe(true);
  });

  it('writes a shared record once, numbered where the zones first meet it', () => {
    const a = fm('A', 146.52);
    const b = fm('B', 446);
    const p = toProject(stateOf({ One: [b, a], Two: [a, b, a] }));
    expect(p.records.map((r) => r.name)).toEqual(['B', 'A']);
    expect(p.zones.map((z) => z.members)).toEqual([[0, 1], [1, 0, 1]]);
    expect(p.records[0]).not.toHaveProperty('id');
    const read = fromProject(viaText(stateOf({ One: [b, a], Two: [a, b, a] }))).state;
    expect(read.zones[1]!.members[0]).toBe(read.zones[0]!.members[1]);
    expect(Object.keys(read.recs)).toHaveLength(2);
  });

  for (const seed of [1, 2, 3, 4, 5, 6, 7, 8]) {
    it(`reads back what it wrote, every field (seed ${seed})`, () => {
      seeded(seed, (rand) => {
        const st = randomState(gen(rand));
        const { state, notes } = fromProject(viaText(st));
        expect(notes).toEqual([]);
        expect(canon(state)).toEqual(canon(st));
        const ids = new Set([...Object.keys(state.recs), ...state.zones.map((z) => z.id), ...state.mem.map((m) => m.id)]);
        expect([...ids].some((id) => Object.hasOwn(st.recs, id))).toBe(false);
      });
    });
  }

  it('refuses what is not a project, and a project from a newer version', () => {
    const cases: [unknown, string][] = [
      [null, 'not a Quelta Channel Manager project'],
      [[], 'not a Quelta Channel Manager project'],
      [{ format: 'something else' }, 'not a Quelta Channel Manager project'],
      [{ format: 'quelta-dm32-channel-manager', version: 2 }, 'this project is from a newer Channel Manager'],
      [{ format: 'quelta-dm32-channel-manager', version: '1.5' }, 'this project is from a newer Channel Manager'],
    ];
    for (const [j, msg] of cases) {
      expect(() => fromProject(j)).toThrow(UserError);
      expect(() => fromProject(j)).toThrow(msg);
    }
    const bare = fromProject({ format: 'quelta-dm32-channel-manager' });
    expect(bare.notes).toEqual([]);
    expect(bare.state.zones.map((z) => z.name)).toEqual(['Channels']);
    const { zones: _z, ...rest } = bare.state;
    const { zones: _n, ...empty } = newState();
    expect(rest).toEqual(empty);
  });

  it('opens a hand-written file with wrong types, bad ranges, missing and extra members, with notes and defaults', () => {
    const file = {
      format: 'quelta-dm32-channel-manager',
      zones: [
        { name: 'Ünïcode zone name too long', members: [0, 0, '1', 7, -1, 1.5, null], x: [1, 2, 3] },
        'junk',
        { name: 5, members: 'no', x: [1, 300, 'a', 4] },
      ],
      records: [
        {
          name: 'A VERY LONG CHANNEL NAME', rx: '146520000', tx: -5, mode: 1005, wide: 'no', rxTone: 70000, cc: 99, ts: '2',
          tg: 1e12, group: 0, power: 7, sq: 11, rxg: 17, skip: 'yes', x: { s35: [1, 2, 3] }, extra: true,
        },
        { mode: 1009, x: { f26: 255, f28: 255, s35: [0, 0, 0, 0, 300] } },
        { name: 'NOT IN A ZONE LONG NAME' },
      ],
      rxg: [{ name: 'LONGLISTNAME', tgs: [91, '3100', 0, 16777216, -3, 'x', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11] }, 7],
      memories: [{ name: 'MEMORY NAME LONG', rx: 146520000, mode: 1 }, 'x'],
      memKnown: 1,
      identity: { known: true, call: 'dl1-abc xyz12', ssid: 99, p25Nac: '660', p25Tg: 70000, nxdnRan: { toString: 1, valueOf: 1 } },
      contacts: [{ id: 0, call: 'X' }, { id: 2621234.4, call: 'DL1ABCDEF', name: 'Someone with a long name' }, { id: '16777216' }, { id: 0.4 }],
      talkgroupNames: [
        { type: 'p25', number: 100, name: 'Dispatch' }, { type: 'DMR', number: 0, name: 'Zero' },
        { type: 'XYZ', number: 5, name: 'x' }, { type: 'DMR', number: 91, name: '  ' },
      ],
      base: { h8: '00' },
      repeaters: [{ name: 'Some repeater long name', rx: '439000000', lat: 91, lon: -181, mode: 'Digital Mode Text' }, 5, { wide: false, mode: 7 }],
      satellites: [{ name: 'A satellite name too long', num: 123456, l1: 42, down: 2e9, note: 'A long note here' }],
      position: { lat: 52.5, lon: 'x' },
      settings: { version: '9.9', rows: { SET_SQ: 5, SET_PIN: 1, SET_NOPE: 0, SET_MODE: 11, SET_BW: 0.6 }, extra: { mdc: 70000, can: 3, nope: 1 } },
      bootPicture: { data: 'not base64!', name: 'x' },
      unknownMember: { a: 1 },
    };
    const { state, notes } = fromProject(JSON.parse(JSON.stringify(file)));
    expect(notes).toEqual([
      'name "A VERY LONG CHANNEL NAME" cut',
      'name "MEMORY NAME LONG" cut',
      'setting SET_PIN left out',
      'setting SET_NOPE left out',
      'setting SET_MODE left out',
    ]);
    const [z0, z1] = state.zones;
    expect(state.zones).toHaveLength(2);
    expect(z0).toMatchObject({ name: 'Unicode zone nam' });
    expect(z0!.x).toBeUndefined();
    expect(z1).toMatchObject({ name: '5', members: [], x: [1, 255, 255, 4] });
    const [r0, r1] = z0!.members.map((id) => state.recs[id]!);
    expect(z0!.members.map((id) => state.recs[id]!.name)).toEqual(['A VERY LONG CH', 'A VERY LONG CH', '']);
    expect(z0!.members[0]).toBe(z0!.members[1]);
    expect(Object.keys(state.recs)).toHaveLength(2);
    const { id: _a, ...rest0 } = r0!;
    expect(rest0).toEqual({
      name: 'A VERY LONG CH', rx: 146520000, tx: 0, mode: 0, wide: true, rxTone: 0, txTone: 0, cc: 1, ts: 2, tg: 0,
      group: true, power: 0, sq: 0, rxg: 0, skip: true, x: undefined,
    });
    expect(r1).toBe(state.recs[z0!.members[0]!]);
    const third = state.recs[z0!.members[2]!]!;
    expect(third).toMatchObject({ mode: 1009, x: { f26: 0x80, f28: 0xe0, s35: [0, 0, 0, 0, 0] } });
    expect(state.rxg[0]).toEqual({ name: 'LONGLIST', tgs: [91, 3100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10] });
    expect(state.rxg.slice(1).every((l) => l.name === '' && l.tgs.length === 0)).toBe(true);
    expect(state.rxg).toHaveLength(16);
    expect(state.mem.map((m) => [m.name, m.rx, m.mode])).toEqual([['MEMORY NAME', 146520000, 0]]);
    expect(state.memKnown).toBe(true);
    expect(state.ident).toEqual({
      known: true, call: 'DL1ABCXYZ', ssid: 0, dmrId: 0, nxdnId: 0, nxdnTg: 0, nxdnRan: 0, p25Nac: 660, p25Tg: 1, p25Off: false,
    });
    expect(state.own).toEqual([{ id: 2621234, call: 'DL1ABCD', name: 'Someone with a' }]);
    expect(state.tgn).toEqual([{ kind: 2, num: 100, name: 'Dispatch' }]);
    expect(state.base).toBeUndefined();
    expect(state.rpt.map(({ id: _id, ...p }) => p)).toEqual([
      { name: 'Some repeater', rx: 439000000, tx: 0, tone: 0, lat: 0, lon: 0, wide: true, mode: 'Digital Mode' },
      { name: '', rx: 0, tx: 0, tone: 0, lat: 0, lon: 0, wide: false, mode: 'FM' },
    ]);
    expect(state.sats).toEqual([{ name: 'A satellite nam', num: 0, l1: '42', l2: '', down: 0, up: 0, tone: 0, note: 'A long not' }]);
    expect(state.where).toBeUndefined();
    expect(state.setVer).toBe('1.3');
    expect(state.setEdits).toEqual({ SET_SQ: 5, SET_BW: 1 });
    expect(state.setExtra).toEqual({ can: 3 });
    expect(state.boot).toBeUndefined();
  });

  it('reads the edge values of single members', () => {
    const one = (records: unknown[], zoneX?: unknown): EditorState =>
      fromProject({ format: 'quelta-dm32-channel-manager', zones: [{ name: 'Z', members: records.map((_, i) => i), x: zoneX }], records }).state;
    const recs = (st: EditorState): Rec[] => st.zones[0]!.members.map((id) => st.recs[id]!);
    expect(recs(one([{ mode: 1005 }, { mode: 1009 }, { mode: 100 }, { mode: 8.5 }])).map((r) => r.mode)).toEqual([0, 1009, 100, 0]);
    expect(one([], [1, 2, 3]).zones[0]!.x).toBeUndefined();
    expect(one([], [1, 2, 3, 300]).zones[0]!.x).toEqual([1, 2, 3, 255]);
    expect(recs(one([{ ts: 2.4 }, { ts: 2 }, { cc: 14.6 }, { cc: 15.4 }])).map((r) => [r.ts, r.cc])).toEqual([[1, 1], [2, 1], [1, 15], [1, 1]]);
    const dropped = fromProject({ format: 'quelta-dm32-channel-manager', zones: [{ name: 'Z', members: [0, 1, 5] }], records: [{ name: 'A' }, { name: 'B' }] });
    expect(dropped.state.zones[0]!.members.map((id) => dropped.state.recs[id]!.name)).toEqual(['A', 'B']);
  });

  it('takes the kept bytes only when the four areas are right, and "tn" on its own', () => {
    const good = Object.fromEntries(KEEP.map((k) => [k.name, 'AB'.repeat(k.to - k.from)]));
    const tn = 'cd'.repeat(8192);
    const read = (base: unknown): EditorState['base'] => fromProject({ format: 'quelta-dm32-channel-manager', base }).state.base;
    expect(read({ ...good, tn })).toEqual({ ...Object.fromEntries(KEEP.map((k) => [k.name, 'ab'.repeat(k.to - k.from)])), tn });
    expect(read({ ...good, tn: tn.slice(2) })).not.toHaveProperty('tn');
    expect(read({ ...good, tn: tn.slice(2) })).toHaveProperty('tail');
    expect(read({ ...good, tail: good.tail!.slice(2), tn })).toBeUndefined();
    expect(read({ ...good, gap: 'zz'.repeat(16) })).toBeUndefined();
    expect(read(null)).toBeUndefined();
  });

  it('leaves out settings rows that a table lacks, that are left to the radio, or whose value is the count', () => {
    const read = (settings: unknown) => fromProject({ format: 'quelta-dm32-channel-manager', settings });
    const r = read({ version: '1.6', rows: { SET_BEEPLVL: 3, SET_LED: 3, SET_PORT: 0, SET_ABOUT: 0 }, extra: { aprsc: 144630, ctz: -841 } });
    expect(r.state.setVer).toBe('1.6');
    expect(r.state.setEdits).toEqual({ SET_LED: 3 });
    expect(r.state.setExtra).toEqual({ aprsc: 144630 });
    expect(r.notes).toEqual(['setting SET_BEEPLVL left out', 'setting SET_PORT left out', 'setting SET_ABOUT left out']);
    expect(read({ version: '1.2', rows: { SET_BEEPLVL: 0 } }).notes).toEqual(['setting SET_BEEPLVL left out']);
  });

  it('takes a start-up picture only when its bytes are one', () => {
    const read = (bootPicture: unknown): EditorState['boot'] => fromProject({ format: 'quelta-dm32-channel-manager', bootPicture }).state.boot;
    expect(read({ data: PICTURE })).toEqual({ data: PICTURE, name: 'picture' });
    expect(read({ data: PICTURE, name: 'x'.repeat(90) })!.name).toHaveLength(80);
    expect(read({ data: btoa('QLBI') })).toBeUndefined();
    expect(read({ data: 7 })).toBeUndefined();
  });

  it('never throws on a mutated project but for its two refusals', () => {
    const junk: unknown[] = [null, true, false, 0, -1, 1.5, 1e308, -1e308, '', 'x', '12', [], [1, 2], {}, { toString: 1, valueOf: 1 }, { s35: [1] }, 'A'.repeat(300)];
    for (const seed of [11, 12, 13, 14, 15]) {
      seeded(seed, (rand) => {
        const g = gen(rand);
        const base = viaText(randomState(g, false));
        for (let i = 0; i < 120; i++) {
          const j = JSON.parse(JSON.stringify(base)) as Record<string, unknown>;
          for (let k = g.int(1, 6); k > 0; k--) mutate(j, g, junk);
          try {
            const { state } = fromProject(j);
            expect(state.zones.length).toBeGreaterThan(0);
            expect(state.rxg).toHaveLength(16);
          } catch (e) {
            if (!(e instanceof UserError)) throw new Error(`mutation ${i} threw ${String(e)}: ${JSON.stringify(j).slice(0, 400)}`);
          }
        }
      });
    }
  });
});

/** Replaces one value somewhere in the tree (or drops it) with junk. */
function mutate(root: Record<string, unknown>, g: Gen, junk: readonly unknown[]): void {
  let node: unknown = root;
  for (let depth = 0; depth < 5; depth++) {
    const keys = node && typeof node === 'object' ? Object.keys(node) : [];
    if (!keys.length) return;
    const k = g.pick(keys);
    const child = (node as Record<string, unknown>)[k];
    if (depth > 0 && (g.int(0, 2) === 0 || !child || typeof child !== 'object')) {
      if (g.int(0, 4) === 0) delete (node as Record<string, unknown>)[k];
      else (node as Record<string, unknown>)[k] = structuredClone(g.pick(junk));
      return;
    }
    if (depth === 0 && g.int(0, 5) === 0) {
      root[k] = structuredClone(g.pick(junk));
      return;
    }
    node = child;
  }
}

