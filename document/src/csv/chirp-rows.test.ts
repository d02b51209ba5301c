import { describe, it, expect } from 'vitest';
import { parseCsv } from './records';
import { chirpMap, chirpRow } from './chirp-rows';
import { readContext, type ChannelRow, type RowResult } from './channel-rows';

const HEAD = 'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment';
// CHIRP before RxDtcsCode and CrossMode, as its stock files still are
const OLD_HEAD = 'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment';

/** A CHIRP row given by the cells that differ from CHIRP's defaults. */
function line(p: Record<string, string>, head = HEAD): string {
  const d: Record<string, string> = {
    Location: '1', Name: 'CH', Frequency: '146.520000', Duplex: '', Offset: '0.600000', Tone: '', rToneFreq: '88.5', cToneFreq: '88.5',
    DtcsCode: '023', DtcsPolarity: 'NN', RxDtcsCode: '023', CrossMode: 'Tone->Tone', Mode: 'FM', TStep: '5.00', Skip: '', Power: '',
    Comment: '', ...p,
  };
  return head + '\r\n' + head.split(',').map((c) => d[c] ?? '').map((v) => (/[",\n]/.test(v) ? `"${v.replace(/"/g, '""')}"` : v)).join(',');
}
function read(p: Record<string, string>, head = HEAD): RowResult {
  const t = parseCsv(line(p, head));
  const r = t.rows[0];
  if (!r) throw new Error('no row');
  return chirpRow(r, chirpMap(t.header), readContext({ kind: 'chirp' }));
}
function chan(p: Record<string, string>, head = HEAD): ChannelRow {
  const r = read(p, head);
  if (!r || 'skip' in r) throw new Error(`not a channel: ${JSON.stringify(r)}`);
  return r;
}

describe('chirpRow: frequencies', () => {
  const cases: [string, Record<string, string>, number][] = [
    ['simplex whatever the offset', { Offset: '0.600000' }, 146.52e6],
    ['plus', { Duplex: '+' }, 147.12e6],
    ['minus', { Duplex: '-', Frequency: '442.100000', Offset: '5.000000' }, 437.1e6],
    ['split: the offset is the TX', { Frequency: '145.8', Duplex: 'split', Offset: '446.000000' }, 446e6],
    ['off: receive only', { Duplex: 'off', Offset: '0.000000' }, 0],
    ['a decimal comma', { Duplex: '-', Offset: '0,6' }, 145.92e6],
    ['an offset it cannot read', { Duplex: '+', Offset: 'x' }, 146.52e6],
  ];
  it.each(cases)('%s', (_, p, tx) => expect(chan(p).rec.tx).toBe(tx));

  it('skips what the radio cannot use', () => {
    expect(read({ Frequency: '' })).toBeNull();
    expect(read({ Frequency: 'x' })).toEqual({ skip: 'frequency "x" not understood' });
    expect(read({ Frequency: '7.100000' })).toEqual({ skip: '7.1000 MHz is outside what the radio receives (16-1300 MHz)' });
    expect(read({ Frequency: '1296.0', Duplex: '+', Offset: '12' })).toEqual({ skip: 'TX 1308.0000 MHz is outside 16-1300 MHz' });
    expect(read({ Frequency: '16.5', Duplex: '-', Offset: '20' })).toEqual({ skip: 'TX -3.5000 MHz is outside 16-1300 MHz' });
    expect(read({ Mode: 'DIG' })).toEqual({ skip: 'mode DIG (which digital mode?)' });
    expect(read({ Mode: 'CW' })).toEqual({ skip: 'mode CW is not one the radio has' });
  });
});

describe('chirpRow: modes', () => {
  const cases: [string, number, boolean][] = [
    ['', 0, true], ['FM', 0, true], ['NFM', 0, false], ['WFM', 0, true], ['AM', 100, true], ['NAM', 100, false], ['USB', 101, true],
    ['LSB', 101, true], ['DV', 8, true], ['DN', 6, true], ['P25', 3, true], ['DMR', 1, true], ['NXDN', 2, true], ['M17', 7, true],
  ];
  it.each(cases)('%j', (mode, v, wide) => expect(chan({ Mode: mode, Frequency: '446.1' }).rec).toMatchObject({ mode: v, wide }));

  it('reads the markers of this product\'s CHIRP export', () => {
    expect(chan({ Mode: 'NFM', Comment: 'Quelta DMR CC3 TS2 TG91 Group RXL2' }).rec)
      .toMatchObject({ mode: 1, cc: 3, ts: 2, tg: 91, rxg: 2, wide: false });
    expect(chan({ Mode: 'DIG', Comment: 'Quelta DMR CC1 TS1 TG3100 Private SQ4' }).rec)
      .toMatchObject({ mode: 1, tg: 3100, group: false, sq: 5 });
    expect(chan({ Mode: 'DIG', Comment: 'Quelta NXDN' }).rec.mode).toBe(2);
    expect(chan({ Mode: 'DIG', Comment: 'Quelta NXDN 9600' }).rec.mode).toBe(4);
    expect(chan({ Mode: 'DIG', Comment: 'quelta d-star' }).rec.mode).toBe(8);
    expect(chan({ Mode: 'DN', Comment: 'Quelta YSF DG-ID 20' }).rec).toMatchObject({ mode: 6, tg: 20 });
    expect(chan({ Mode: 'DN', Comment: 'Quelta YSF DGID120' }).rec.tg).toBeUndefined();
    expect(chan({ Comment: 'Quelta FM SQ3' }).rec).toMatchObject({ mode: 0, sq: 4 });
    expect(chan({ Mode: 'USB', Comment: 'Quelta SSB' }).rec.mode).toBe(101);
    expect(chan({ Mode: 'DIG', Comment: 'Quelta Other 9' }).rec.mode).toBe(1009);
    // limits: CC past 15, TS 3, RXL past 16 and a lower-case sq are not taken
    const r = chan({ Mode: 'DIG', Comment: 'Quelta DMR CC16 TS3 RXL17 sq4' }).rec;
    expect([r.cc, r.ts, r.rxg, r.sq]).toEqual([undefined, undefined, undefined, undefined]);
    expect(chan({ Mode: 'DIG', Comment: 'Quelta DMR TG16777216' }).notes).toEqual(['talk group "16777216" left out: 1-16777215']);
    // without a marker, the words in a comment mean nothing
    expect(chan({ Mode: 'DMR', Comment: 'TG 91 CC 3' }).rec).not.toHaveProperty('tg');
  });

  it('uses the CHIRP mode when the marker names no mode the radio has', () => {
    const r = chan({ Mode: 'NFM', Comment: 'Quelta Other 300' });
    expect([r.rec.mode, r.notes]).toEqual([0, ['comment "Quelta Other 300" names no mode the radio has: NFM used']]);
  });
});

describe('chirpRow: tones', () => {
  const D = (code: number, inv = false) => 0x8000 + code + (inv ? 0x4000 : 0);
  const cases: [string, Record<string, string>, number, number][] = [
    ['none', {}, 0, 0],
    ['Tone sends rToneFreq', { Tone: 'Tone', rToneFreq: '100.0' }, 1000, 0],
    ['TSQL both ways from cToneFreq', { Tone: 'TSQL', rToneFreq: '67.0', cToneFreq: '123.0' }, 1230, 1230],
    ['DTCS with its polarities', { Tone: 'DTCS', DtcsCode: '754', DtcsPolarity: 'RN' }, D(0o754, true), D(0o754)],
    ['DTCS typed as a number by a spreadsheet', { Tone: 'DTCS', DtcsCode: '23' }, D(0o23), D(0o23)],
    ['Cross DTCS->Tone', { Tone: 'Cross', CrossMode: 'DTCS->Tone', DtcsCode: '023', DtcsPolarity: 'RN', cToneFreq: '88.5' }, D(0o23, true), 885],
    ['Cross Tone->DTCS with its own code', { Tone: 'Cross', CrossMode: 'Tone->DTCS', rToneFreq: '151.4', RxDtcsCode: '411', DtcsPolarity: 'NR' },
      1514, D(0o411, true)],
    ['Cross ->DTCS', { Tone: 'Cross', CrossMode: '->DTCS', RxDtcsCode: '' , DtcsCode: '065' }, 0, D(0o65)],
    ['Cross DTCS->', { Tone: 'Cross', CrossMode: 'DTCS->', DtcsCode: '031' }, D(0o31), 0],
    ['Cross Tone->Tone', { Tone: 'Cross', CrossMode: 'Tone->Tone', rToneFreq: '100.0', cToneFreq: '88.5' }, 1000, 885],
    ['Cross DTCS->DTCS', { Tone: 'Cross', CrossMode: 'DTCS->DTCS', DtcsCode: '023', RxDtcsCode: '754' }, D(0o23), D(0o754)],
  ];
  it.each(cases)('%s', (_, p, tx, rx) => {
    const r = chan(p);
    expect([r.rec.txTone, r.rec.rxTone, r.notes]).toEqual([tx, rx, []]);
  });

  it('reads Cross as Tone->Tone, with a note, where CHIRP wrote no CrossMode', () => {
    const old = chan({ Tone: 'Cross', rToneFreq: '100.0', cToneFreq: '88.5' }, OLD_HEAD);
    expect([old.rec.txTone, old.rec.rxTone, old.notes]).toEqual([1000, 885, ['Cross without a CrossMode column: read as Tone->Tone']]);
    const blank = chan({ Tone: 'Cross', CrossMode: '', rToneFreq: '100.0', cToneFreq: '88.5' });
    expect([blank.rec.txTone, blank.rec.rxTone, blank.notes]).toEqual([1000, 885, ['Cross without a CrossMode: read as Tone->Tone']]);
  });

  it('notes what it cannot read and keeps tones off other modes', () => {
    expect(chan({ Tone: 'DTCS', DtcsCode: '08' }).notes).toEqual(['DCS code "08" not understood', 'DCS code "08" not understood']);
    expect(chan({ Tone: 'TSQL-R' }).notes).toEqual(['tone mode "TSQL-R" not known: none']);
    expect(chan({ Tone: 'Tone', rToneFreq: 'x' }).notes).toEqual(['tone "x" not understood: none']);
    const dmr = chan({ Mode: 'DMR', Tone: 'Tone', rToneFreq: 'x' });
    expect([dmr.rec.txTone, dmr.notes]).toEqual([undefined, []]);
  });
});

describe('chirpRow: the rest', () => {
  it('reads names, skip and power, and gives no zone', () => {
    const ctx = readContext({ kind: 'chirp' });
    const t = parseCsv(line({ Name: 'Zoë is a long channel name', Skip: 's', Power: '50W' }));
    const r = t.rows[0] ? chirpRow(t.rows[0], chirpMap(t.header), ctx) : null;
    expect(r).toMatchObject({ rec: { name: 'Zoe is a long', skip: true, power: 0 }, zone: '' });
    expect(ctx.cut).toBe(1);
    expect(chan({ Skip: 'P', Power: 'High' }).rec).toMatchObject({ power: 3 });
    expect(chan({ Skip: 'P' }).rec).not.toHaveProperty('skip');
  });
});
