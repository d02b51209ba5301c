import { describe, it, expect } from 'vitest';
import type { EditorState, Rec, Repeater, Satellite } from '../core';
import { newState, with_ } from '../core';
import { newRpt } from '../rpt';
import { SAT_KNOWN, tleEpoch } from '../sat';
import type { Problem } from './check';
import { check } from './check';
import { entryProblems, entryKey, indexProblems, problemPlace } from './problem-index';
import { type Gen, fm, gen, seeded, stateOf } from './state.fixture';
import { linkRecs, moveMembers, updateRecs } from './members';

const DAY = 86400000;
const iss = SAT_KNOWN[0]!;
const NOW = tleEpoch(iss.l1) + 5 * DAY;
const msgs = (st: EditorState): string[] => check(st, NOW).map((p) => p.msg);
const dmr = (p: Partial<Rec> = {}): Rec => fm('DMR', 441, { tx: 446e6, mode: 1, tg: 91, ...p });

describe('check: zones and entries', () => {
  it('warns once, on the second, for two zones named alike', () => {
    const st = stateOf({ Local: [], 'LOCAL ': [], Other: [] });
    expect(check(st, NOW)).toEqual([{ level: 'warn', msg: 'Two zones are called "LOCAL ".', part: 'ch', zone: 1 }]);
  });

  it('warns for each unnamed zone and calls them no pair', () => {
    const st = stateOf({ '': [], ' ': [] });
    expect(msgs(st)).toEqual(['Zone without a name (the radio shows "Zone").', 'Zone without a name (the radio shows "Zone").']);
  });

  it('refuses a zone name that is not clean ASCII of 16 characters', () => {
    expect(msgs(stateOf({ 'Zone name too long': [] }))).toEqual(['Zone name: up to 16 letters, digits and signs (ASCII).']);
    expect(msgs(stateOf({ 'Café': [] }))).toEqual(['Zone name: up to 16 letters, digits and signs (ASCII).']);
  });

  it("checks a shared record once, where the walk first meets it", () => {
    const bad = fm('BAD', 10, { tx: 0 });
    const st = stateOf({ One: [fm('A', 146.52), bad], Two: [bad] });
    expect(check(st, NOW)).toEqual([
      { level: 'error', msg: 'RX frequency outside 16-1300 MHz.', part: 'ch', zone: 0, pos: 1, rec: bad.id, field: 'rx' },
    ]);
    const later = stateOf({ One: [fm('A', 146.52)], Two: [fm('B', 145), bad], Three: [bad] });
    expect(check(later, NOW).map((p) => [p.zone, p.pos])).toEqual([[1, 1]]);
  });

  it('points later copies of a signature at the first entry that has it', () => {
    const st = stateOf({ Z: [fm('A', 146.52), fm('B', 146.52), fm('C', 145), fm('D', 146.52)] });
    const same = check(st, NOW).filter((p) => p.msg.startsWith('Same as'));
    expect(same.map((p) => [p.msg, p.pos, p.field])).toEqual([
      ['Same as channel 1 in this zone.', 1, 'rx'],
      ['Same as channel 1 in this zone.', 3, 'rx'],
    ]);
    const split = stateOf({ Z: [fm('A', 146.52), fm('B', 146.52, { tx: 147.12e6 }), fm('C', 146.52, { tx: 147.12e6 }), fm('D', 0, { rx: 0 }), fm('E', 0, { rx: 0 })] });
    expect(check(split, NOW).filter((p) => p.msg.startsWith('Same as')).map((p) => [p.msg, p.pos])).toEqual([
      ['Same as channel 2 in this zone.', 2],
    ]);
  });

  it('gives the same record twice a "Same as" warning but no "Name also"', () => {
    const a = fm('A', 146.52);
    const st = stateOf({ Z: [a, a] });
    expect(check(st, NOW)).toEqual([
      { level: 'warn', msg: 'Same as channel 1 in this zone.', part: 'ch', zone: 0, pos: 1, rec: a.id, field: 'rx' },
    ]);
  });

  it('names the first entry of the earlier record that has the same name', () => {
    const a = fm('Dup', 146.52);
    const b = fm('DUP ', 145);
    const st = stateOf({ Z: [fm('X', 144), a, b, a], Y: [b] });
    expect(check(st, NOW).filter((p) => p.msg.startsWith('Name also')).map((p) => [p.msg, p.pos, p.rec])).toEqual([
      ['Name also used by channel 2.', 2, b.id],
      ['Name also used by channel 3.', 3, a.id],
    ]);
  });

  it('reports a missing record and nothing else for that entry', () => {
    const st = { ...newState(), zones: [{ id: 'z', name: 'Z', members: ['gone'] }] };
    expect(check(st, NOW)).toEqual([{ level: 'error', msg: 'Missing channel record.', part: 'ch', zone: 0, pos: 0 }]);
  });

  it('counts zones, channels and entries against the radio', () => {
    const recs: Rec[] = Array.from({ length: 4001 }, (_, i) => fm(`C${i}`, 140 + i / 1000));
    const extra = Array.from({ length: 96 }, () => recs[1]!);
    const zones = Object.fromEntries(Array.from({ length: 129 }, (_, i) => [`Z${i}`, i === 0 ? [...recs, ...extra] : []]));
    const head = check(stateOf(zones), NOW).slice(0, 3);
    expect(head).toEqual([
      { level: 'error', msg: `${(129).toLocaleString()} zones: the radio holds 128.`, part: 'ch', area: 'zones' },
      { level: 'error', msg: `${(4001).toLocaleString()} channels: the radio holds 4000.`, part: 'ch', area: 'zones' },
      { level: 'error', msg: `${(4097).toLocaleString()} zone entries: the radio holds 4096.`, part: 'ch', area: 'zones' },
    ]);
  });
});

describe("check: a record's own checks", () => {
  const one = (r: Rec, more: Partial<EditorState> = {}): [string, string | undefined][] =>
    check(stateOf({ Z: [r] }, more), NOW).map((p) => [p.msg, p.field]);

  it('gives each check its message and field', () => {
    const cases: [Rec, [string, string][]][] = [
      [fm('A', 0, { rx: 0 }), [['No RX frequency.', 'rx']]],
      [fm('A', 1301), [['RX frequency outside 16-1300 MHz.', 'rx'], ['TX frequency outside 16-1300 MHz.', 'tx']]],
      [fm('A', 1296), [['Above 740 MHz: the radio needs its wide receive setting.', 'rx']]],
      [fm('A', 146.52, { tx: 15e6 }), [['TX frequency outside 16-1300 MHz.', 'tx']]],
      [fm('A', 121.5, { mode: 100, tx: 15e6 }), []],
      [fm('ABCDEFGHIJKLMNO', 146.52), [['Name longer than 14 characters.', 'name']]],
      [fm('YSF', 144.8, { mode: 6, tg: 100 }), [["DG-ID 1-99 (empty: the radio's, from Reflectors or as heard).", 'tg']]],
      [fm('YSF', 144.8, { mode: 6, tg: 99 }), []],
      [dmr({ tg: 0 }), [['No talk group: the radio calls 9.', 'tg']]],
      [dmr({ tg: 16777216 }), [['Talk group or ID above 16777215.', 'tg']]],
      [dmr({ cc: 16 }), [['Color code 0-15.', 'cc']]],
      [dmr({ rxg: 3 }), [['Receive list 3 is empty: every group plays.', 'rxg']]],
      [dmr({ rxg: 0 }), []],
      [fm('Ünïcode', 146.52), [['Name: letters, digits and signs only (ASCII).', 'name']]],
      [fm('  ', 146.52), [['No name (the radio shows "Channel").', 'name']]],
      [fm('A', 146.52, { rxTone: 1234, txTone: 0x8000 + 0o17 }), [
        ['RX tone 123.4 is not a standard one.', 'rxTone'], ['TX tone D017N is not a standard one.', 'txTone']]],
      [fm('A', 121.5, { mode: 100, rxTone: 1234, txTone: 1234 }), []],
      [fm('A', 146.52, { mode: 1009, rxTone: 1234 }), [['RX tone 123.4 is not a standard one.', 'rxTone']]],
      [fm('A', 146.52, { cc: 99, tg: 1e9 }), []],
    ];
    for (const [r, expected] of cases) expect(one(r), `${r.name} ${r.rx}`).toEqual(expected);
  });

  it('lets a receive list with talk groups through', () => {
    const rxg = newState().rxg.map((l, i) => (i === 2 ? { name: 'L3', tgs: [91] } : l));
    expect(one(dmr({ rxg: 3 }), { rxg })).toEqual([]);
    expect(one(dmr({ rxg: 16 }), { rxg: rxg.slice(0, 3) })).toEqual([['Receive list 16 is empty: every group plays.', 'rxg']]);
  });
});

describe('check: memories, lists, identity', () => {
  it('checks memories with their own bands and names', () => {
    const mem = [
      fm('OK', 146.52),
      fm('NORX', 0, { rx: 0 }),
      fm('AIR', 121.5),
      fm('TX', 146.52, { tx: 220e6 }),
      fm('A LONG NAME', 174),
      fm('TWELVE CHARS', 400),
      fm('', 480, { rxTone: 1234 }),
    ];
    const got = check(stateOf({ Z: [] }, { mem }), NOW);
    expect(got.map((p) => [p.pos, p.msg, p.field])).toEqual([
      [1, 'No RX frequency.', 'rx'],
      [2, 'Memories take 136-174 and 400-480 MHz.', 'rx'],
      [2, 'Memories take 136-174 and 400-480 MHz (TX).', 'tx'],
      [3, 'Memories take 136-174 and 400-480 MHz (TX).', 'tx'],
      [5, 'Memory names: up to 11 characters.', 'name'],
      [6, 'No name.', 'name'],
      [6, 'RX tone 123.4 is not a standard one.', 'rxTone'],
    ]);
    expect(got.every((p) => p.part === 'set' && p.mem === true)).toBe(true);
    const many = Array.from({ length: 65 }, () => fm('M', 146.52));
    expect(check(stateOf({ Z: [] }, { mem: many }), NOW)).toEqual([
      { level: 'error', msg: '65 memories: the radio holds 64.', part: 'set', mem: true },
    ]);
  });

  it('checks each receive list', () => {
    const rxg = newState().rxg.map((l, i) =>
      i === 0 ? { name: 'TOO LONG!', tgs: [91] } : i === 4 ? { name: 'X', tgs: Array.from({ length: 13 }, (_, k) => k + 1) }
        : i === 15 ? { name: 'Y', tgs: [0, 16777216] } : l);
    expect(check(stateOf({ Z: [] }, { rxg }), NOW)).toEqual([
      { level: 'error', part: 'ch', rxg: 0, msg: 'Receive list 1: name up to 8 characters (ASCII).' },
      { level: 'error', part: 'ch', rxg: 4, msg: 'Receive list 5: 12 talk groups at most.' },
      { level: 'error', part: 'ch', rxg: 15, msg: 'Receive list 16: talk groups 1-16777215.' },
    ]);
  });

  it('passes the talk group name problems on as they are, without a part', () => {
    const tgn = [{ kind: 1, num: 91, name: 'A' }, { kind: 1, num: 91, name: 'B' }];
    expect(check(stateOf({ Z: [] }, { tgn }), NOW)).toEqual([
      { level: 'error', msg: 'DMR 91 is named twice (also row 1).', tgn: 1, field: 'num' },
    ]);
  });

  it('checks the identity only when it is known', () => {
    const ident = { ...newState().ident, call: 'dl1-abc', ssid: 16, dmrId: 2 ** 24, nxdnId: 65520, nxdnTg: 1.5, nxdnRan: 64, p25Nac: 4096, p25Tg: -1 };
    expect(check(stateOf({ Z: [] }, { ident }), NOW)).toEqual([]);
    expect(check(stateOf({ Z: [] }, { ident: { ...ident, known: true } }), NOW)).toEqual([
      { level: 'error', msg: 'Callsign: up to 9 letters and digits.', part: 'set', ident: 'call' },
      { level: 'error', msg: 'APRS SSID: 0-15.', part: 'set', ident: 'ssid' },
      { level: 'error', msg: 'DMR ID: 0-16777215.', part: 'set', ident: 'dmrId' },
      { level: 'error', msg: 'NXDN ID: 0-65519.', part: 'set', ident: 'nxdnId' },
      { level: 'error', msg: 'NXDN talk group: 0-65519.', part: 'set', ident: 'nxdnTg' },
      { level: 'error', msg: 'NXDN RAN: 0-63.', part: 'set', ident: 'nxdnRan' },
      { level: 'error', msg: 'P25 NAC: 0-4095.', part: 'set', ident: 'p25Nac' },
      { level: 'error', msg: 'P25 talk group: 0-65535.', part: 'set', ident: 'p25Tg' },
    ]);
    const good = { ...newState().ident, known: true, call: 'DL1ABC', dmrId: 2621234 };
    expect(check(stateOf({ Z: [] }, { ident: good }), NOW)).toEqual([]);
  });
});

describe('check: repeaters and satellites', () => {
  const place = { lat: 52.5, lon: 13.4 };

  it('checks each repeater', () => {
    const rpt: Repeater[] = [
      newRpt({ name: 'OK', rx: 439e6, tx: 431.4e6, ...place, tone: 670 }),
      newRpt({ name: 'BAD', rx: 0, tx: 15e6, lat: 91, lon: 0, tone: 1234 }),
      newRpt({ name: 'NOWHERE', rx: 145.6e6, mode: '' }),
      newRpt({ name: 'A NAME TOO LONG', rx: 145.6e6, ...place, mode: 'DMR' }),
      newRpt({ name: 'NAN', rx: 145.6e6, lat: Number.NaN, lon: 0 }),
    ];
    expect(check(stateOf({ Z: [] }, { rpt }), NOW).map((p) => [p.rpt, p.level, p.msg, p.field])).toEqual([
      [1, 'error', 'Repeater output frequency outside 16-1300 MHz.', 'rx'],
      [1, 'error', 'Repeater input frequency outside 16-1300 MHz.', 'tx'],
      [1, 'error', 'Repeater position: latitude -90 to 90, longitude -180 to 180.', 'lat'],
      [1, 'warn', 'Repeater tone 123.4 is not a standard one.', 'tone'],
      [2, 'warn', 'Repeater without a position: the radio puts it after the ones it can measure.', 'lat'],
      [3, 'error', 'Repeater name: up to 13 letters, digits and signs (ASCII).', 'name'],
      [3, 'warn', "Not an FM repeater: the radio's Repeaters zone listens in FM.", 'name'],
      [4, 'error', 'Repeater position: latitude -90 to 90, longitude -180 to 180.', 'lat'],
    ]);
    const many = Array.from({ length: 6017 }, () => newRpt({ name: 'R', rx: 145.6e6, ...place }));
    expect(check(stateOf({ Z: [] }, { rpt: many }), NOW)).toEqual([
      { level: 'error', msg: `${(6017).toLocaleString()} repeaters: the radio holds 6016.`, part: 'rpt', rpt: -1 },
    ]);
  });

  it('names an unnamed satellite by its number in errors and alone in its age warning', () => {
    const old = tleEpoch(iss.l1) + 45.7 * DAY;
    const sats: Satellite[] = [
      { ...iss },
      { ...iss, name: '', up: 10e6, down: 0, tone: 0x8000 + 23 },
      { ...iss, name: 'NEW', l1: '', l2: '' },
      { ...iss, name: 'BROKEN', l1: iss.l1.slice(0, 68) + '0' },
    ];
    expect(check(stateOf({ Z: [] }, { sats }), old)).toEqual([
      { level: 'warn', part: 'sat', sat: 0, field: 'age', msg: 'ISS: orbit data 45 days old; passes drift (get fresh elements).' },
      { level: 'error', part: 'sat', sat: 1, field: 'tone', msg: 'Satellite 2: the SAT app sends a CTCSS tone only (no DCS).' },
      { level: 'error', part: 'sat', sat: 1, field: 'up', msg: 'Satellite 2: uplink outside 16-1300 MHz.' },
      { level: 'error', part: 'sat', sat: 1, field: 'down', msg: 'Satellite 2: no downlink frequency (16-1300 MHz).' },
      { level: 'warn', part: 'sat', sat: 1, field: 'age', msg: 'Satellite: orbit data 45 days old; passes drift (get fresh elements).' },
      { level: 'error', part: 'sat', sat: 2, field: 'tle', msg: 'NEW: no orbit data yet (import a TLE file).' },
      { level: 'error', part: 'sat', sat: 3, field: 'tle', msg: 'BROKEN: checksum wrong (a damaged line).' },
    ]);
    expect(check(stateOf({ Z: [] }, { sats: sats.slice(0, 1) }), tleEpoch(iss.l1) + 30 * DAY)).toEqual([]);
    const eleven = Array.from({ length: 11 }, () => ({ ...iss }));
    expect(check(stateOf({ Z: [] }, { sats: eleven }), NOW)).toEqual([
      { level: 'error', msg: '11 satellites: the radio holds 10.', part: 'sat', sat: -1 },
    ]);
  });
});

describe('check: order and indexes', () => {
  const a = fm('A', 146.52);
  const b = fm('A', 1400, { tx: 0 });
  const st = stateOf({ Z: [a, a, b] }, {
    mem: [fm('M', 10, { tx: 0 })],
    rpt: [newRpt({ name: 'R', rx: 145.6e6 })],
    ident: { ...newState().ident, known: true, ssid: 20 },
    tgn: [{ kind: 4, num: 1, name: 'X' }],
    rxg: newState().rxg.map((l, i) => (i === 1 ? { name: 'L', tgs: [0] } : l)),
  });
  const list = check(st, NOW);

  it('lists the steps in their order', () => {
    expect(list.map((p) => p.msg)).toEqual([
      'Same as channel 1 in this zone.',
      'RX frequency outside 16-1300 MHz.',
      'Name also used by channel 1.',
      'Memories take 136-174 and 400-480 MHz.',
      'Receive list 2: talk groups 1-16777215.',
      'Talk group name: type DMR, P25 or NXDN.',
      'APRS SSID: 0-15.',
      'Repeater without a position: the radio puts it after the ones it can measure.',
    ]);
  });

  it('indexes by memory, by record except the in-zone comparisons, and by zone entry', () => {
    const ix = indexProblems(list);
    expect(ix.byMem.get(0)?.map((p) => p.msg)).toEqual(['Memories take 136-174 and 400-480 MHz.']);
    expect([...ix.byRec.keys()]).toEqual([b.id]);
    expect(ix.byEntry.get(entryKey(0, 1))?.map((p) => p.msg)).toEqual(['Same as channel 1 in this zone.']);
    expect(ix.byEntry.get(entryKey(0, 2))?.map((p) => p.msg)).toEqual(['Name also used by channel 1.']);
    expect(entryProblems(ix, 0, 2, b.id).map((p) => p.msg)).toEqual(['RX frequency outside 16-1300 MHz.', 'Name also used by channel 1.']);
    expect(entryProblems(ix, 0, 0, a.id)).toEqual([]);
  });

  it('names the place of each problem', () => {
    const cases: [Problem, string][] = [
      [{ level: 'error', msg: '', mem: true, pos: 2 }, 'Memories #3'],
      [{ level: 'error', msg: '', mem: true }, 'Totals'],
      [{ level: 'error', msg: '', zone: 0, pos: 4 }, 'Z #5'],
      [{ level: 'error', msg: '', zone: 0 }, 'Z'],
      [{ level: 'error', msg: '', rxg: 1 }, 'Receive list 2'],
      [{ level: 'error', msg: '', tgn: -1 }, 'Talk group names'],
      [{ level: 'error', msg: '', tgn: 0 }, 'Talk group names #1'],
      [{ level: 'error', msg: '', rpt: 5 }, 'Repeaters #6'],
      [{ level: 'error', msg: '', sat: -1 }, 'Satellites'],
      [{ level: 'error', msg: '', ident: 'call' }, 'Radio: identity'],
      [{ level: 'error', msg: '', area: 'zones' }, 'Totals'],
    ];
    for (const [p, place] of cases) expect(problemPlace(st, p)).toBe(place);
    expect(problemPlace(stateOf({ '': [] }), { level: 'warn', msg: '', zone: 0, pos: 0 })).toBe('Zone #1');
  });
});

describe('check: problems kept from an earlier check', () => {
  // Each step changes one part; the others stay the same objects, whose problems the check keeps.
  const steps: ((st: EditorState, g: Gen) => EditorState)[] = [
    (st, g) => updateRecs(st, [g.pick(st.zones[0]!.members)], () => ({ name: g.pick(['A', 'B', 'Café', '']), rx: g.pick([146.52e6, 446e6, 10e6]) })),
    (st, g) => moveMembers(st, g.int(0, 1), [0], 1).state,
    (st, g) => linkRecs(st, 1, 0, [g.pick(st.zones[0]!.members)]).state,
    (st, g) => with_(st, { rxg: st.rxg.map((l, k) => (k === 0 ? { ...l, tgs: g.bool() ? [] : [91] } : l)) }),
    (st, g) => with_(st, { tgn: [...st.tgn, { kind: 1, num: g.int(1, 3), name: g.pick(['TG', '']) }] }),
    (st, g) => with_(st, { rpt: [...st.rpt, newRpt({ name: g.pick(['R', 'Rèpeater']), rx: g.pick([145.6e6, 0]) })] }),
    (st, g) => with_(st, { sats: g.bool() ? [] : [{ ...iss, tone: g.pick([0, 0x8023]) }] }),
    (st, g) => with_(st, { mem: [...st.mem, fm(g.pick(['M', '']), g.pick([146.52, 900]))] }),
  ];
  it.each([1, 2, 3])('gives what a check of a fresh copy gives, after every step (seed %i)', (seed) => {
    seeded(seed, (rand) => {
      const g = gen(rand);
      let st = stateOf({ A: [dmr({ rxg: 1 }), fm('A', 146.52), fm('A', 146.52)], B: [fm('B', 446)] });
      for (let i = 0; i < 120; i++) {
        st = steps[g.int(0, steps.length - 1)]!(st, g);
        expect(check(st, NOW), `step ${i}`).toEqual(check(structuredClone(st), NOW));
      }
    });
  });
});
