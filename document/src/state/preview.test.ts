import { describe, expect, it } from 'vitest';
import { newState, type TalkGroupName } from '../core';
import { IMG, buildImage } from '../image';
import { blankMap } from '../csv';
import { bookOf, deflateBomb, zipOf } from '../../../tests/support/zip';
import { int, pick, seeded } from '../../../tests/support/random';
import { fm, stateOf } from './state.fixture';
import { applyImport } from './import';
import { importMessage, namesNote } from './import-words';
import { previewFrom, previewSteps, type ImportInput } from './preview';
import { previewInputs, rememberedMaps } from './preview-inputs';
import { toProject } from './project';

const enc = new TextEncoder();
const file = (name: string, text: string): ImportInput => ({ name, bytes: enc.encode(text) });
const csv = (name: string, ...lines: string[]): ImportInput => file(name, lines.join('\r\n') + '\r\n');

const CHANNELS = csv('dmr.csv', 'Name,RX,TX,Mode,CC,TS,TG', 'Hotspot,433.6,433.6,DMR,1,2,Worldwide',
  'Local,439.1,430.5,DMR,1,1,Worldwide', 'Ohio,439.2,430.6,DMR,1,1,Ohio State', 'Parrot,439.3,430.7,DMR,1,1,9990');
const CONTACTS = csv('contacts.csv', 'Contact Number,Contact Name,Call Type', '91,Worldwide,Group Call', '3100,Ohio State,Group Call',
  '3100123,Bob,Private Call', '0,Nobody,Private Call');

describe('previewFrom: what each file is', () => {
  const image = buildImage(stateOf({ Home: [fm('Calling', 146.52), fm('Simplex', 147.42)] })).img;

  it.each([
    ['radio.bin', 'image', 2],
    ['RADIO.BIN', 'image', 2],
    ['radio.csv', 'unknown', 0],
    ['radio.JSON', 'unknown', 0],
  ])('reads 196,608 bytes named %s as %s', (name, kind, count) => {
    const p = previewFrom([{ name, bytes: image }]);
    expect(p.files[0]).toMatchObject({ kind, count });
    expect(!!p.image).toBe(kind === 'image');
  });

  it('says an image without a header has no zones, and keeps the last image', () => {
    const blank = new Uint8Array(IMG.SIZE).fill(0xff);
    const p = previewFrom([{ name: 'a.bin', bytes: image }, { name: 'erased.img', bytes: blank }]);
    expect(p.files.map((f) => [f.label, f.count, f.notes])).toEqual([
      ['Radio channel area image', 2, []], ['Radio channel area image', 0, ['no QLC1 header: no zones in it']],
    ]);
    expect(p.image?.found).toBe(false);
  });

  it('tells a project, another JSON and a broken JSON apart', () => {
    const project = JSON.stringify(toProject(stateOf({ Home: [fm('A', 145.5), fm('B', 145.6), fm('C', 145.7)] })));
    const p = previewFrom([file('p.json', ' \n' + project), file('other.json', '{"format":"other"}'), file('bad.json', '{"format":')]);
    expect(p.files.map((f) => [f.kind, f.label, f.count])).toEqual([
      ['project', 'Quelta project', 3], ['unknown', 'Not recognised', 0], ['unknown', 'Not recognised', 0],
    ]);
    expect(p.files[1]!.notes).toEqual([]);
    expect(p.files[2]!.notes).toEqual([expect.stringMatching(/^not valid JSON: ./)]);
    expect(p.project?.format).toBe('quelta-dm32-channel-manager');
  });

  it('lists an input that could not be read with its sentence, and an unknown table with its first columns', () => {
    const cols = Array.from({ length: 12 }, (_, i) => `Col${i + 1}`).join(',');
    const p = previewFrom([{ name: 'book.xlsx', error: 'an Excel file this tool couldn\'t open (not a zip file): save it as CSV' },
      csv('odd.csv', cols, Array(12).fill('x').join(','))]);
    expect(p.files.map((f) => [f.label, f.notes])).toEqual([
      ['Not recognised', ['an Excel file this tool couldn\'t open (not a zip file): save it as CSV']],
      ['Not recognised', ['its columns: Col1, Col2, Col3, Col4, Col5, Col6, Col7, Col8, Col9, Col10. Match the columns to say which '
        + 'holds the receive frequency, the name and the rest.']],
    ]);
    expect(p.files[1]).toMatchObject({ csv: true, rows: 1, header: cols.split(',') });
  });

  it('reads a file through the map given for its name, as your columns', () => {
    const p = previewFrom([csv('mine.csv', 'Where,Freq,Up', 'Home,145.5,145.5')], { maps: new Map([['mine.csv', { name: 0, rx: 2 }]]) });
    expect(p.files[0]).toMatchObject({ kind: 'mapped', label: 'Channels (your columns)', count: 1 });
    expect(p.channels[0]).toMatchObject({ rec: { name: 'Home', rx: 145.5e6 }, file: 'mine.csv', line: 2 });
  });
});

describe('previewFrom: files that help each other', () => {
  it('fills in talk groups named in a contact file, whatever the order of the files', () => {
    for (const inputs of [[CHANNELS, CONTACTS], [CONTACTS, CHANNELS]]) {
      const p = previewFrom(inputs);
      expect(p.channels.map((c) => c.rec.tg)).toEqual([91, 91, 3100, 9990]);
      expect(p.channels.every((c) => c.notes.length === 0)).toBe(true);
      const contacts = p.files.find((f) => f.name === 'contacts.csv')!;
      expect(contacts).toMatchObject({ count: 3, skipped: [{ line: 5, reason: 'no ID (1-16777215)' }] });
      expect(contacts.notes).toEqual(['2 talk group names: used to fill in the channels\' talk groups (the radio keeps no talk group names)']);
      expect(p.contacts).toEqual([{ id: 3100123, call: '', name: 'Bob' }]);
    }
  });

  it('without the contact file, notes the missing talk group once with its row count', () => {
    const p = previewFrom([CHANNELS]);
    expect(p.files[0]!.notes).toEqual([
      'talk group "Worldwide" not found (load the contacts file with it) (2 rows)',
      'talk group "Ohio State" not found (load the contacts file with it)',
    ]);
    expect(p.channels[0]!.notes).toEqual(['talk group "Worldwide" not found (load the contacts file with it)']);
  });

  it('keeps 16 receive lists of 20 and names them for the channel files', () => {
    const lists = Array.from({ length: 20 }, (_, i) => `${i + 1},List ${i + 1},${i + 1}`);
    const p = previewFrom([
      csv('ch.csv', 'Name,RX,Mode,RX List', 'A,439.1,DMR,List 16', 'B,439.2,DMR,List 17'),
      csv('lists.csv', 'No.,Group List Name,Contact Members', ...lists),
    ]);
    expect(p.lists).toHaveLength(16);
    expect(p.files[1]).toMatchObject({ label: 'DM-32 CPS receive group lists', count: 20 });
    expect(p.files[1]!.skipped).toEqual([18, 19, 20, 21].map((line) => ({ line, reason: 'the radio holds 16 receive lists' })));
    expect(p.channels.map((c) => c.rec.rxg)).toEqual([16, undefined]);
    expect(p.channels[1]!.notes).toEqual(['receive list "List 17" not found']);
  });

  it('reads list members as numbers or contacts, once each, twelve at most, and shortens long names', () => {
    const many = Array.from({ length: 14 }, (_, i) => String(i + 1)).join(';');
    const p = previewFrom([
      CONTACTS,
      csv('lists.csv', 'Group List Name,Contact Members', '"Ohio Statewide","3100;Worldwide;91;Nobody;0;99999999"', `Big,"${many}"`),
    ]);
    expect(p.lists).toEqual([{ name: 'Ohio Sta', tgs: [3100, 91] }, { name: 'Big', tgs: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12] }]);
    expect(p.files[1]!.notes).toEqual([
      'list "Ohio Statewide": "Nobody" not found in the contacts',
      'list "Ohio Statewide": "0" not found in the contacts',
      'list "Ohio Statewide": talk group "99999999" left out: 1-16777215',
      'list "Ohio Statewide" named "Ohio Sta" (8 characters)',
      'list "Big": more than 12 talk groups, the rest left out',
    ]);
  });

  it('puts the channels of a channel file into the zones of a zone file', () => {
    const p = previewFrom([
      csv('zones.csv', 'No.,Zone Name,Channel Members', '1,Asia and the Middle East zone,Asia Middle E 94|Twice|Gone|Home'),
      csv('chirp.csv', 'Location,Name,Frequency,Duplex,Offset,rToneFreq', '1,Home,146.52,,0,88.5'),
      csv('cps.csv', 'Channel Name,Receive Frequency,Transmit Frequency,Channel Type',
        'Asia Middle E 94,145.5,145.5,A-Analog', 'Twice,145.6,145.6,A-Analog', 'twice,145.7,145.7,A-Analog'),
    ]);
    expect(p.files.map((f) => [f.label, f.count])).toEqual([['DM-32 CPS zones', 1], ['CHIRP CSV', 1], ['DM-32 CPS channels', 3]]);
    expect(p.fileZones).toEqual([{ name: 'Asia and the Mid', members: [1, 2, 0] }]);
    expect(p.hasZones).toBe(true);
    expect(p.files[0]!.notes).toEqual([
      'zone "Asia and the Middle East zone": "Twice" names 2 channels, the first taken',
      'zone "Asia and the Middle East zone": channel "Gone" not in the channel file',
      'zone "Asia and the Middle East zone" named "Asia and the Mid" (16 characters)',
    ]);
  });

  it('reads talk group names with the kind given to rows without a type', () => {
    const long = csv('names.csv', 'Decimal,Alpha Tag', '101,Fire Dispatch North', '102,Police');
    const p = previewFrom([long], { tgKind: 2 });
    expect(p.tgnames).toEqual([{ kind: 2, num: 101, name: 'Fire Dispatc' }, { kind: 2, num: 102, name: 'Police' }]);
    expect(p.files[0]).toMatchObject({ label: 'Talk group names', count: 2, notes: ['1 name cut to 12 characters', 'no type column: taken as P25'] });
    expect(previewFrom([long], { tgKind: 9 }).tgKind).toBe(1);
  });
});

describe('previewFrom: a RadioID list', () => {
  const radioid = (n: number, bad = 0): ImportInput => csv('user.csv', 'RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,COUNTRY',
    ...Array.from({ length: n }, (_, i) => `${1000001 + i},K${i},Al,Bee,USA`), ...Array.from({ length: bad }, () => 'x,K,,,'));

  it('loads 300 entries beside the state, and says so', () => {
    const p = previewFrom([radioid(300)]);
    expect(p.radioid).toHaveLength(300);
    expect(p.radioidFile).toBe('user.csv');
    const st = newState();
    const r = applyImport(st, p, { dest: 'new' });
    expect(r.state).toBe(st);
    expect(importMessage(p, { dest: 'new' }, r)).toEqual({ text: '300 RadioID entries loaded.', bad: false });
  });

  it('lists only its first 50 skipped rows and counts the rest', () => {
    const p = previewFrom([radioid(2, 70)]);
    expect(p.files[0]).toMatchObject({ count: 2, unlisted: 20 });
    expect(p.files[0]!.skipped).toHaveLength(50);
  });

  it('is read in parts, the fraction done rising to the end, with the same preview as at once', () => {
    const input = radioid(30_000);
    const steps = previewSteps([input]);
    const seen: number[] = [];
    let r = steps.next();
    for (; !r.done; r = steps.next()) seen.push(r.value);
    expect(seen.length).toBeGreaterThan(5);
    expect(seen.every((f, i) => f >= 0 && f <= 1 && f >= (seen[i - 1] ?? 0))).toBe(true);
    expect(seen.at(-1)).toBe(1);
    expect(r.value).toEqual(previewFrom([input]));
  });
});

describe('namesNote and importMessage', () => {
  const names = (n: number, from: number, kind = 1): TalkGroupName[] =>
    Array.from({ length: n }, (_, i) => ({ kind, num: from + i, name: `TG ${from + i}` }));

  it.each([
    [500, 'of which 5 replace', names(5, 496).concat(names(15, 1000)),
      '20 names (DMR 20): 5 replace names you have; more than 511 in all: the rest are left out.'],
    [100, 'all new', names(3, 1000).concat(names(2, 7, 3)), '5 names (DMR 3, NXDN 2): the others are added.'],
    [511, 'all replacing', names(1, 1), '1 name (DMR 1): 1 replace names you have; the others are added.'],
  ])('with %i names held, %s', (held, _, incoming, want) => {
    expect(namesNote(names(held, 1), incoming)).toBe(want);
  });

  it('tells what came in, with the notes, and a failure when something was left out', () => {
    const p = previewFrom([CHANNELS, CONTACTS]);
    const opt = { dest: 'new', contacts: true } as const;
    expect(importMessage(p, opt, applyImport(newState(), p, opt))).toEqual({ text: '4 channels imported, 1 contact.', bad: false });
    expect(importMessage(p, opt, { state: newState(), put: 1, whole: false, notes: ['3 channels left out: no room (…)'] }))
      .toEqual({ text: '1 channel imported, 1 contact: 3 channels left out: no room (…)', bad: true });
    const empty = previewFrom([csv('x.csv', 'a,b', '1,2')]);
    expect(importMessage(empty, opt, applyImport(newState(), empty, opt)).text).toBe('Nothing imported.');
  });
});

describe('reading workbooks for the preview', () => {
  const sheet = (cells: string[][]): string => cells.map((row, r) => `<row r="${r + 1}">` + row.map((v, c) =>
    `<c r="${String.fromCharCode(65 + c)}${r + 1}" t="inlineStr"><is><t>${v}</t></is></c>`).join('') + '</row>').join('');

  it('gives a damaged workbook and one that unpacks without end their sentences, and the other files still come through',
    { timeout: 60_000 }, async () => {
      const good = await bookOf({ sheets: [{ name: 'S', part: 'xl/worksheets/sheet1.xml', rows: sheet([['Name', 'RX'], ['Home', '145.5']]) }] });
      const bomb = await zipOf([{ name: 'xl/worksheets/sheet1.xml', data: deflateBomb(4096), raw: true }]);
      const inputs = await previewInputs([
        { name: 'cut.xlsx', bytes: good.subarray(0, 200) },
        { name: 'bomb.xlsx', bytes: bomb },
        { name: 'good.xlsx', bytes: good },
        { name: 'plain.csv', bytes: enc.encode('Name,RX\nClub,439.1\n') },
      ]);
      const p = previewFrom(inputs);
      expect(p.files.map((f) => [f.name, f.label, f.count, f.notes])).toEqual([
        ['cut.xlsx', 'Not recognised', 0, ['an Excel file this tool couldn\'t open (not a zip file): save it as CSV']],
        ['bomb.xlsx', 'Not recognised', 0,
          ['an Excel file this tool couldn\'t open (xl/worksheets/sheet1.xml unpacks to more than 64 MB): save it as CSV']],
        ['good.xlsx', 'Channel list (CSV)', 1, []],
        ['plain.csv', 'Channel list (CSV)', 1, []],
      ]);
      expect(p.channels.map((c) => [c.file, c.rec.name])).toEqual([['good.xlsx', 'Home'], ['plain.csv', 'Club']]);
    });

  it('finds the remembered matching of a layout for files that have no map yet', () => {
    const p = previewFrom([csv('a.csv', 'Where,Freq', 'Home,145.5'), csv('b.csv', 'Name,RX', 'Club,439.1'), csv('t.csv', 'Type,Number,Name')]);
    const asked: string[] = [];
    const maps = rememberedMaps(p, {}, (h) => {
      asked.push(h.join(','));
      return h[0] === 'Where' ? { ...blankMap(), rx: 1, name: 0 } : undefined;
    });
    expect(asked).toEqual(['Where,Freq', 'Name,RX']);
    expect([...(maps ?? [])]).toEqual([['a.csv', { ...blankMap(), rx: 1, name: 0 }]]);
    expect(rememberedMaps(p, {}, () => undefined)).toBeUndefined();
  });
});

describe('previewFrom on any input', () => {
  const HEADERS = ['Name,RX,TX,Mode,TG,RX List,Zone', 'Contact Number,Contact Name,Call Type', 'No.,Zone Name,Channel Members',
    'Group List Name,Contact Members', 'Type,Number,Name', 'RADIO_ID,CALLSIGN', 'Location,Name,Frequency,Duplex,Offset', '{"format":', 'x'];
  const CELLS = ['', 'Home', 'HOME', 'Worldwide', 'Group Call', 'Private', '91', '0', '145.5', '439.1', 'DMR', 'A|B|Home', '1;2;Worldwide',
    '"q', 'Zoë', '\u{1F600}', 'x'.repeat(30), '99999999999', '-', 'P25'];

  it('never throws, and gives only channels the radio can hold', () => {
    seeded(175, (r) => {
      for (let k = 0; k < 150; k++) {
        const inputs: ImportInput[] = Array.from({ length: int(r, 1, 4) }, (_, f) => {
          if (r() < 0.1) return { name: `b${f}.bin`, bytes: Uint8Array.from({ length: int(r, 0, 300) }, () => int(r, 0, 255)) };
          const lines = [pick(r, HEADERS), ...Array.from({ length: int(r, 0, 6) }, () =>
            Array.from({ length: int(r, 1, 7) }, () => pick(r, CELLS)).join(','))];
          return file(`f${f}.csv`, lines.join(r() < 0.5 ? '\n' : '\r\n'));
        });
        const p = previewFrom(inputs, { tgMode: r() < 0.3, tgKind: int(r, 0, 4) });
        expect(p.files).toHaveLength(inputs.length);
        for (const c of p.channels) expect(c.rec.rx).toBeGreaterThan(0);
        for (const z of p.fileZones) expect(z.members.every((m) => m >= 0 && m < p.channels.length)).toBe(true);
        expect(p.lists.length).toBeLessThanOrEqual(16);
        expect(p.lists.every((l) => l.name.length <= 8 && l.tgs.length <= 12 && new Set(l.tgs).size === l.tgs.length)).toBe(true);
      }
    });
  });
});
