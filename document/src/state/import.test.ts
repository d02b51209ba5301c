import { describe, expect, it } from 'vitest';
import type { EditorState } from '../core';
import { UserError, counts, newRec, newState } from '../core';
import { buildImage, parseImage } from '../image';
import { check } from './check';
import { deepFreeze, fm, gen, invariantProblems, seeded, stateOf } from './state.fixture';
import { emptyZones, preview, rows, someOptions, validPreview, validState } from './imports.fixture';
import { applyImport, baseName } from './import';
import type { ImportOptions } from './import';
import { updateRecs } from './members';
import { withImage } from './with-image';
import { toProject } from './project';

const zoneNames = (st: EditorState): string[] => st.zones.map((z) => z.name);
const namesIn = (st: EditorState, zi: number): string[] => st.zones[zi]!.members.map((id) => st.recs[id]!.name);
const NEW: ImportOptions = { dest: 'new' };

describe('applyImport: channels into zones', () => {
  it('puts one file into a fresh editor as one zone named after the file, without the empty starting zone', () => {
    const r = applyImport(newState(), preview({ channels: rows('Repeaters.csv', 3) }), NEW);
    expect(zoneNames(r.state)).toEqual(['Repeaters']);
    expect(namesIn(r.state, 0)).toEqual(['Repeater 1', 'Repeater 2', 'Repeater 3']);
    expect(r).toMatchObject({ put: 3, notes: [], whole: false });
    expect(invariantProblems(r.state)).toEqual([]);
  });

  it('names the zone of a second import of the same file with " 2", and of a third with " 3"', () => {
    const P = preview({ channels: rows('Local.csv', 2) });
    const once = applyImport(newState(), P, NEW).state;
    const twice = applyImport(once, P, NEW).state;
    expect(zoneNames(applyImport(twice, P, NEW).state)).toEqual(['Local', 'Local 2', 'Local 3']);
    expect(counts(twice).recs).toBe(4);
  });

  it('makes a channel that a zone file names in two zones one record, shared by both', () => {
    const channels = rows('cps.csv', 3, (i) => ['CALL', 'RPT', 'SIMPLEX'][i]!);
    const P = preview({
      channels, hasZones: true,
      fileZones: [{ name: 'Home', members: [0, 1, 1] }, { name: 'Away', members: [1, 2] }, { name: 'HOME', members: [0] }],
    });
    const r = applyImport(newState(), P, { dest: 'zones' });
    // "HOME" is the zone "Home" again; RPT stands once in it although named twice
    expect(zoneNames(r.state)).toEqual(['Home', 'Away']);
    expect(namesIn(r.state, 0)).toEqual(['CALL', 'RPT']);
    expect(namesIn(r.state, 1)).toEqual(['RPT', 'SIMPLEX']);
    expect(r.put).toBe(3);
    const shared = r.state.zones[0]!.members[1]!;
    expect(r.state.zones[1]!.members[0]).toBe(shared);
    const edited = updateRecs(r.state, [shared], () => ({ name: 'RPT 2' }));
    expect([namesIn(edited, 0)[1], namesIn(edited, 1)[0]]).toEqual(['RPT 2', 'RPT 2']);
  });

  it('puts the channels no zone of the zone file names into "No zone", and reuses no zone of the editor', () => {
    const st = stateOf({ Home: [fm('OLD', 145.5)] });
    const P = preview({ channels: rows('cps.csv', 3), hasZones: true, fileZones: [{ name: 'home', members: [1] }] });
    const r = applyImport(st, P, { dest: 'zones' });
    expect(zoneNames(r.state)).toEqual(['Home', 'home 2', 'No zone']);
    expect(namesIn(r.state, 1)).toEqual(['cps.csv 2']);
    expect(namesIn(r.state, 2)).toEqual(['cps.csv 1', 'cps.csv 3']);
  });

  it('without a zone file, puts each channel into the zone its row names, or one named after its file', () => {
    const channels = [
      ...rows('a.csv', 2).map((c, i) => ({ ...c, zone: ['Local', ''][i]! })),
      ...rows('b.TSV', 2).map((c, i) => ({ ...c, zone: ['LOCAL', 'a'][i]! })),
    ];
    const r = applyImport(newState(), preview({ channels, hasZones: true }), { dest: 'zones' });
    expect(zoneNames(r.state)).toEqual(['Local', 'a']);
    expect(namesIn(r.state, 0)).toEqual(['a.csv 1', 'b.TSV 1']);
    expect(namesIn(r.state, 1)).toEqual(['a.csv 2', 'b.TSV 2']);
  });

  it('takes "zones" as a zone per file when the files name no zones', () => {
    const P = preview({ channels: [...rows('one.csv', 1), ...rows('two.csv', 2)] });
    expect(zoneNames(applyImport(newState(), P, { dest: 'zones' }).state)).toEqual(['one', 'two']);
  });

  it('adds to the zone shown, keeping its channels and the other zones', () => {
    const st = stateOf({ A: [fm('A1', 145.5)], B: [fm('B1', 146)] });
    const r = applyImport(st, preview({ channels: [...rows('x.csv', 1), ...rows('y.csv', 1)] }), { dest: 'add', zone: 1 });
    expect(zoneNames(r.state)).toEqual(['A', 'B']);
    expect(namesIn(r.state, 1)).toEqual(['B1', 'x.csv 1', 'y.csv 1']);
    expect(r.state.zones[0]).toBe(st.zones[0]);
  });

  it('"replace" drops the records only that zone held and keeps those shared with another zone', () => {
    const only = fm('ONLY', 145.5);
    const shared = fm('SHARED', 146);
    const st = stateOf({ A: [only, shared], B: [shared] });
    const r = applyImport(st, preview({ channels: rows('new.csv', 2) }), { dest: 'replace', zone: 0 });
    expect(namesIn(r.state, 0)).toEqual(['new.csv 1', 'new.csv 2']);
    expect(namesIn(r.state, 1)).toEqual(['SHARED']);
    expect(r.state.recs[only.id]).toBeUndefined();
    expect(r.state.recs[shared.id]).toBe(shared);
    expect(invariantProblems(r.state)).toEqual([]);
  });

  it('refuses "add" and "replace" without a zone to put the channels in', () => {
    for (const zone of [undefined, -1, 5, 0.5]) {
      expect(() => applyImport(newState(), preview({ channels: rows('x.csv', 1) }), { dest: 'add', zone })).toThrow(UserError);
    }
  });

  it('splits each file into zones of `per` channels, numbered from 1', () => {
    const P = preview({ channels: [...rows('Big list.csv', 250), ...rows('small.csv', 3)] });
    const r = applyImport(newState(), P, { dest: 'split', per: 100 });
    expect(zoneNames(r.state)).toEqual(['Big list 1', 'Big list 2', 'Big list 3', 'small 1']);
    expect(r.state.zones.map((z) => z.members.length)).toEqual([100, 100, 50, 3]);
    const long = applyImport(newState(), preview({ channels: rows('ABCDEFGHIJKLMNOPQ.csv', 30) }), { dest: 'split', per: 3 });
    expect(zoneNames(long.state)).toContain('ABCDEFGHIJKLMN 1');
    expect(zoneNames(long.state)).toContain('ABCDEFGHIJKLM 10');
  });

  it('at 127 zones, a split of 250 channels by 100 makes one zone and leaves 150 out with the room note', () => {
    const r = applyImport(emptyZones(127), preview({ channels: rows('Big.csv', 250) }), { dest: 'split', per: 100 });
    expect(r.state.zones).toHaveLength(128);
    expect(r.state.zones[127]).toMatchObject({ name: 'Big 1' });
    expect(r.state.zones[127]!.members).toHaveLength(100);
    expect(r.put).toBe(100);
    expect(r.notes).toEqual(['150 channels left out: no room (128 zones, 4000 channels, 4096 zone entries)']);
  });

  it('stops at 4000 channels and at 4096 zone entries, leaving every further channel out', () => {
    const many = rows('pool.csv', 3998);
    const full = applyImport(newState(), preview({ channels: many }), NEW).state;
    const r = applyImport(full, preview({ channels: rows('more.csv', 5) }), NEW);
    expect(counts(r.state).recs).toBe(4000);
    expect(r.notes).toEqual(['3 channels left out: no room (128 zones, 4000 channels, 4096 zone entries)']);
    // 4000 records standing in 4095 entries: one entry, so one channel, is left
    const pool = Array.from({ length: 3000 }, (_, i) => fm(`C${i}`, 145));
    const st = stateOf({ A: pool, B: pool.slice(0, 1095) });
    expect(counts(st).members).toBe(4095);
    const one = applyImport(st, preview({ channels: rows('x.csv', 2) }), { dest: 'add', zone: 0 });
    expect(one.put).toBe(1);
    expect(one.notes).toEqual(['1 channel left out: no room (128 zones, 4000 channels, 4096 zone entries)']);
  });

  it('gives every placed channel a new record, whatever identifier its row carried', () => {
    const st = stateOf({ A: [fm('A1', 145.5)] });
    const taken = st.zones[0]!.members[0]!;
    const r = applyImport(st, preview({ channels: [{ rec: { id: taken, name: 'ROW', rx: 146e6 }, zone: '', file: 'f.csv' }] }), { dest: 'add', zone: 0 });
    expect(namesIn(r.state, 0)).toEqual(['A1', 'ROW']);
    expect(r.state.recs[taken]!.name).toBe('A1');
  });
});

describe('applyImport: memories', () => {
  it('puts 64 of 70 FM channels and says why the rest, the digital and the out-of-band ones are out', () => {
    const channels = [
      ...rows('fm.csv', 70),
      ...rows('dmr.csv', 2, undefined, { mode: 1 }),
      ...rows('air.csv', 1, undefined, { rx: 121_500_000, tx: 0 }),
      ...rows('tx.csv', 1, undefined, { tx: 50_000_000 }),
    ];
    const st = newState();
    const r = applyImport(st, preview({ channels }), { dest: 'mem' });
    expect(r.state.mem).toHaveLength(64);
    expect(r.state.memKnown).toBe(true);
    expect(r.put).toBe(64);
    expect(r.notes).toEqual(['2 not FM: Memories are FM only', '2 outside 136-174 / 400-480 MHz', '6 left out: Memories hold 64']);
    expect(r.state.zones).toBe(st.zones);
    expect(r.state.mem[0]).toMatchObject({ name: 'fm.csv 1', rx: 144e6, tx: 144e6 });
  });

  it('appends after the memories there are and makes names fit 11 characters', () => {
    const st = { ...newState(), mem: [newRec({ name: 'OLD', rx: 146.52e6, tx: 146.52e6 })] };
    const r = applyImport(st, preview({ channels: rows('f.csv', 1, () => 'A LONG NAME HERE') }), { dest: 'mem' });
    expect(r.state.mem.map((m) => m.name)).toEqual(['OLD', 'A LONG NAME']);
  });

  it('merges talk group names always and contacts when ticked, also into the memories', () => {
    const P = preview({
      channels: rows('fm.csv', 1),
      tgnames: [{ kind: 1, num: 91, name: 'World' }],
      contacts: [{ id: 3100001, call: 'K1ABC', name: 'Ann' }],
    });
    const ticked = applyImport(newState(), P, { dest: 'mem', contacts: true }).state;
    expect(ticked.tgn).toEqual([{ kind: 1, num: 91, name: 'World' }]);
    expect(ticked.own).toEqual([{ id: 3100001, call: 'K1ABC', name: 'Ann' }]);
    expect(applyImport(newState(), P, { dest: 'mem', contacts: false }).state.own).toEqual([]);
  });
});

describe('applyImport: lists, names, projects and images', () => {
  it('replaces receive lists 1 to their number, each with its name and first 12 talk groups', () => {
    const st = newState();
    const lists = [{ name: 'WORLD', tgs: [91] }, { name: 'A LONGER NAME', tgs: Array.from({ length: 14 }, (_, i) => i + 1) }];
    const r = applyImport(st, preview({ lists }), { dest: 'new', lists: true });
    expect(r.state.rxg.slice(0, 3)).toEqual([{ name: 'WORLD', tgs: [91] }, { name: 'A LONGER', tgs: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12] }, st.rxg[2]]);
    expect(r.notes).toEqual(['receive lists 1-2 replaced']);
    expect(applyImport(st, preview({ lists }), { dest: 'new', lists: false }).state).toBe(st);
  });

  it('notes the talk group names that find no room', () => {
    const tgn = Array.from({ length: 505 }, (_, i) => ({ kind: 1, num: i + 1, name: `TG ${i + 1}` }));
    const r = applyImport({ ...newState(), tgn }, preview({ tgnames: Array.from({ length: 8 }, (_, i) => ({ kind: 2, num: i + 1, name: 'P' })) }), NEW);
    expect(r.state.tgn).toHaveLength(511);
    expect(r.notes).toEqual(['2 talk group names left out: the radio holds 511']);
  });

  it('gives the very state back when the import changes nothing in it', () => {
    const st = deepFreeze({ ...newState(), tgn: [{ kind: 1, num: 91, name: 'World' }], own: [{ id: 5, call: 'A', name: 'B' }] });
    const P = preview({ tgnames: [{ kind: 1, num: 91, name: 'World' }], contacts: [{ id: 5, call: 'A', name: 'B' }] });
    expect(applyImport(st, P, { dest: 'new', contacts: true })).toEqual({ state: st, notes: [], put: 0, whole: false });
    expect(applyImport(st, P, { dest: 'new', contacts: true }).state).toBe(st);
  });

  it('opens a project as the whole state, keeping the editor\'s contacts when the project has none', () => {
    const mine = { ...newState(), own: [{ id: 7, call: 'ME', name: 'Mine' }], mem: [newRec({ name: 'M', rx: 146e6 })] };
    const theirs = stateOf({ Theirs: [fm('T', 145.5)] });
    const r = applyImport(mine, preview({ project: toProject(theirs), channels: rows('ignored.csv', 2) }), NEW);
    expect(r.whole).toBe(true);
    expect(zoneNames(r.state)).toEqual(['Theirs']);
    expect(r.state.mem).toEqual([]);
    expect(r.state.own).toBe(mine.own);
    const withOwn = applyImport(mine, preview({ project: toProject({ ...theirs, own: [{ id: 9, call: 'X', name: 'Y' }] }) }), NEW);
    expect(withOwn.state.own).toEqual([{ id: 9, call: 'X', name: 'Y' }]);
    expect(() => applyImport(mine, preview({ project: { format: 'quelta-dm32-channel-manager', version: 2 } }), NEW))
      .toThrow('this project is from a newer Channel Manager');
  });

  it('opens an image as the zones, channels, lists and names, keeping memories, identity and contacts', () => {
    const radio = stateOf({ Radio: [fm('R1', 145.5), fm('R2', 146)] }, { tgn: [{ kind: 1, num: 91, name: 'WW' }] });
    const img = parseImage(buildImage(radio).img);
    const mine = { ...newState(), own: [{ id: 7, call: 'ME', name: 'Mine' }], mem: [newRec({ name: 'M', rx: 146e6 })] };
    const r = applyImport(mine, preview({ image: img }), NEW);
    expect(r).toMatchObject({ whole: true, put: 0, notes: [] });
    expect(zoneNames(r.state)).toEqual(['Radio']);
    expect(namesIn(r.state, 0)).toEqual(['R1', 'R2']);
    expect(r.state.tgn).toEqual([{ kind: 1, num: 91, name: 'WW' }]);
    expect([r.state.mem, r.state.own, r.state.ident]).toEqual([mine.mem, mine.own, mine.ident]);
  });

  it('takes in an image without zones as one empty zone "Channels", dropping the kept bytes and names of before', () => {
    const st = stateOf({ A: [fm('A1', 145.5)] }, { base: { h8: '00'.repeat(8) }, tgn: [{ kind: 1, num: 9, name: 'L' }], roz: [{ kind: 3, name: 'Near', tick: true, before: false, chans: [] }] });
    const none = { found: true, zones: [], recs: {}, rxg: newState().rxg, base: undefined, tgn: [], tn: undefined, notes: [] };
    const next = withImage(st, none);
    expect(zoneNames(next)).toEqual(['Channels']);
    expect([next.recs, next.base, next.tgn]).toEqual([{}, undefined, []]);
    expect(next.roz).toBe(st.roz);
    expect(withImage(st, { ...none, found: false })).toBe(st);
  });

  it('leaves the state as it is for an image without the "QLC1" header', () => {
    const st = stateOf({ A: [fm('A1', 145.5)] });
    const r = applyImport(st, preview({ image: parseImage(new Uint8Array(196608).fill(0xff)) }), NEW);
    expect(r).toEqual({ state: st, notes: ['the image has no zones'], put: 0, whole: false });
  });

  it('takes the base name off the file extensions of tables only', () => {
    const cases: [string, string][] = [
      ['list.csv', 'list'], ['LIST.TSV', 'LIST'], ['a.b.txt', 'a.b'], ['book.xlsx', 'book'], ['book.XLSM', 'book'],
      ['radio.bin', 'radio.bin'], ['csv', 'csv'], ['list.csv.json', 'list.csv.json'],
    ];
    for (const [file, base] of cases) expect(baseName(file), file).toBe(base);
  });
});

describe('applyImport within the radio\'s limits', () => {
  it('never makes a state with an error that would stop a write, from inputs that had none', () => {
    for (let seed = 1; seed <= 100; seed++) {
      seeded(seed, (rand) => {
        const g = gen(rand);
        const st = validState(g);
        const before = check(st).filter((p) => p.level === 'error');
        expect(before, 'the generated state is within the limits').toEqual([]);
        const P = validPreview(g);
        const opt = someOptions(g, st);
        const r = applyImport(st, P, opt);
        const errors = check(r.state).filter((p) => p.level === 'error').map((p) => p.msg);
        expect(errors, `${opt.dest} of ${P.channels.length} channels`).toEqual([]);
        expect(invariantProblems(r.state)).toEqual([]);
        if (seed % 10 === 0) expect(() => buildImage(r.state)).not.toThrow();
      });
    }
    // A hundred states, some of 4000 channels: room for a machine that is busy with other work.
  }, 60_000);
});
