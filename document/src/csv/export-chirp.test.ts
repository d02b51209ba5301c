import { describe, expect, it } from 'vitest';
import { newRec } from '../core';
import type { Rec } from '../core';
import { CHIRP_HEADER, chirpLine, exportChirp } from '.';

const MHZ = 1e6;
const ch = (rxMhz: number, p: Partial<Rec> = {}): Rec => {
  const rx = Math.round(rxMhz * MHZ);
  return newRec({ name: 'CH', rx, tx: rx, ...p });
};
const D = (code: string, inverted = false): number => 0x8000 + parseInt(code, 8) + (inverted ? 0x4000 : 0);

/** The named columns of one channel's line. */
function cols(r: Rec): Record<string, string> {
  const line = chirpLine(r, 1);
  return Object.fromEntries(CHIRP_HEADER.map((h, i) => [h, line[i] ?? '']));
}

describe('exportChirp', () => {
  it('writes the 21 columns of CHIRP\'s own files, CR LF after every line', () => {
    const text = exportChirp([
      ch(147.0, { name: 'W1AW', tx: 147.6e6, txTone: 1000 }),
      ch(162.55, { name: 'NOAA, WX1', tx: 0 }),
    ]);
    expect(text).toBe(
      'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n'
      + '1,W1AW,147.000000,+,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n'
      + '2,"NOAA, WX1",162.550000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n',
    );
  });

  it('numbers the channels from 1 and gives an empty list only the header', () => {
    expect(exportChirp([]).split('\r\n')).toEqual([CHIRP_HEADER.join(','), '']);
    expect(exportChirp([ch(146.52), ch(146.55)]).split('\r\n').map((l) => l.split(',')[0])).toEqual(['Location', '1', '2', '']);
  });

  const duplexCases: [string, Rec, string, string][] = [
    ['simplex', ch(146.52), '', '0.000000'],
    ['receive only', ch(162.55, { tx: 0 }), 'off', '0.000000'],
    ['600 kHz down', ch(145.5, { tx: 144.9 * MHZ }), '-', '0.600000'],
    ['7.6 MHz down', ch(438.65, { tx: 431.05 * MHZ }), '-', '7.600000'],
    ['5 MHz up', ch(442.1, { tx: 447.1 * MHZ }), '+', '5.000000'],
    ['a cross-band split', ch(145.8, { tx: 437.8 * MHZ }), 'split', '437.800000'],
  ];
  it.each(duplexCases)('writes %s as Duplex %j and Offset %j', (_, r, dup, off) => {
    expect(cols(r)).toMatchObject({ Duplex: dup, Offset: off });
  });

  const toneCases: [string, number, number, Record<string, string>][] = [
    ['no tones', 0, 0, { Tone: '', rToneFreq: '88.5', cToneFreq: '88.5', DtcsCode: '023', DtcsPolarity: 'NN', RxDtcsCode: '023', CrossMode: 'Tone->Tone' }],
    ['a transmit tone only', 1000, 0, { Tone: 'Tone', rToneFreq: '100.0', cToneFreq: '88.5' }],
    ['one tone both ways', 1230, 1230, { Tone: 'TSQL', rToneFreq: '123.0', cToneFreq: '123.0' }],
    ['DCS 023 inverted out, normal in', D('023', true), D('023'), { Tone: 'DTCS', DtcsCode: '023', RxDtcsCode: '023', DtcsPolarity: 'RN', CrossMode: 'Tone->Tone' }],
    ['two CTCSS tones', 1000, 885, { Tone: 'Cross', CrossMode: 'Tone->Tone', rToneFreq: '100.0', cToneFreq: '88.5' }],
    ['DCS out only', D('754'), 0, { Tone: 'Cross', CrossMode: 'DTCS->', DtcsCode: '754', DtcsPolarity: 'NN', RxDtcsCode: '023' }],
    ['CTCSS in only', 0, 1318, { Tone: 'Cross', CrossMode: '->Tone', rToneFreq: '88.5', cToneFreq: '131.8' }],
    ['DCS out, CTCSS in', D('023', true), 885, { Tone: 'Cross', CrossMode: 'DTCS->Tone', DtcsCode: '023', DtcsPolarity: 'RN', cToneFreq: '88.5' }],
    ['two DCS codes', D('025'), D('071', true), { Tone: 'Cross', CrossMode: 'DTCS->DTCS', DtcsCode: '025', RxDtcsCode: '071', DtcsPolarity: 'NR' }],
  ];
  it.each(toneCases)('writes %s in CHIRP\'s tone columns', (_, txTone, rxTone, want) => {
    expect(cols(ch(146.52, { txTone, rxTone }))).toMatchObject(want);
  });

  it('leaves out tones kept in a record whose mode has none', () => {
    expect(cols(ch(441, { mode: 1, txTone: 1000, rxTone: 1000 }))).toMatchObject({ Tone: '', rToneFreq: '88.5' });
  });

  const modeCases: [string, Rec, string, string][] = [
    ['FM', ch(146.52), 'FM', ''],
    ['narrow FM', ch(446.00625, { wide: false }), 'NFM', ''],
    ['FM in the air band', ch(119.1), 'AM', ''],
    ['narrow FM in the air band', ch(119.1, { wide: false }), 'NAM', ''],
    ['AM', ch(127.65, { mode: 100 }), 'AM', 'Quelta AM'],
    ['narrow SSB', ch(144.3, { mode: 101, wide: false, sq: 3 }), 'USB', 'Quelta SSB SQ2'],
    ['DMR without a talk group', ch(441, { mode: 1, sq: 5 }), 'DMR', 'Quelta DMR CC1 TS1 TG0 Group SQ4'],
    ['DMR with a list', ch(441, { mode: 1, cc: 3, ts: 2, tg: 91, rxg: 3 }), 'DMR', 'Quelta DMR CC3 TS2 TG91 Group RXL3'],
    ['a private DMR call', ch(441, { mode: 1, tg: 3101234, group: false }), 'DMR', 'Quelta DMR CC1 TS1 TG3101234 Private'],
    ['P25', ch(155.475, { mode: 3 }), 'P25', 'Quelta P25'],
    ['NXDN', ch(451.1, { mode: 2 }), 'DIG', 'Quelta NXDN'],
    ['NXDN 9600', ch(451.1, { mode: 4 }), 'DIG', 'Quelta NXDN 9600'],
    ['dPMR', ch(446.1, { mode: 5 }), 'DIG', 'Quelta dPMR'],
    ['YSF with a DG-ID', ch(145.6, { mode: 6, tg: 20 }), 'DN', 'Quelta YSF DG-ID 20'],
    ['YSF without one', ch(145.6, { mode: 6 }), 'DN', 'Quelta YSF'],
    ['M17', ch(433.475, { mode: 7 }), 'DIG', 'Quelta M17'],
    ['D-STAR', ch(145.67, { mode: 8 }), 'DV', 'Quelta D-STAR'],
    ['a mode byte of a newer firmware', ch(145.67, { mode: 1009 }), 'DIG', 'Quelta Other 9'],
    ['FM with a squelch level', ch(146.52, { sq: 4 }), 'FM', 'Quelta FM SQ3'],
  ];
  it.each(modeCases)('writes %s as Mode %j with the comment %j', (_, r, mode, comment) => {
    expect(cols(r)).toMatchObject({ Mode: mode, Comment: comment });
  });

  const stepCases: [number, string][] = [
    [146_520_000, '5.00'],
    [446_006_250, '6.25'],
    [145_812_500, '6.25'],
    [145_802_500, '2.50'],
    [145_801_000, '12.50'],
  ];
  it.each(stepCases)('gives %d Hz the step %s', (rx, step) => {
    expect(cols(newRec({ rx, tx: rx })).TStep).toBe(step);
  });

  it('writes skip, power and the quoting of names', () => {
    expect(cols(ch(146.52, { skip: true, power: 2 }))).toMatchObject({ Skip: 'S', Power: 'Mid' });
    expect(['', 'Low', 'Mid', 'High'].map((_, power) => cols(ch(146.52, { power })).Power)).toEqual(['', 'Low', 'Mid', 'High']);
    expect(exportChirp([ch(146.52, { name: 'Say "hi"' })]).split('\r\n')[1]).toMatch(/^1,"Say ""hi""",146\.520000,/);
  });
});
