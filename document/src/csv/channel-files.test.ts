import { describe, it, expect } from 'vitest';
import { parseCsv } from './records';
import { channelsOf } from './channel-files';
import { detect } from './kinds';

const read = (text: string, ...rest: Parameters<typeof channelsOf> extends [unknown, unknown, ...infer R] ? R : never) => {
  const t = parseCsv(text);
  return channelsOf(t, detect(t.header), ...rest);
};

describe('channelsOf', () => {
  it('counts each note once with its rows, then the cut names and the shared names', () => {
    const f = read([
      'Name,RX,Mode,TG',
      'A name longer than 14,438.5,DMR,Local',
      'B,438.6,DMR,Local',
      'b,438.7,DMR,Parrot',
      ',,,',
      'C,x,,',
    ].join('\n'));
    expect(f.channels.map((c) => [c.line, c.rec.name])).toEqual([[2, 'A name longer'], [3, 'B'], [4, 'b']]);
    expect(f.skipped).toEqual([{ line: 6, reason: 'receive frequency "x" not understood' }]);
    expect(f.notes).toEqual([
      'talk group "Local" not found (load the contacts file with it) (2 rows)',
      'talk group "Parrot" not found (load the contacts file with it)',
      '1 name cut to 14 characters',
      '1 name stands on more than one channel, kept apart: "B"',
    ]);
    expect(f.cut).toBe(1);
    expect(f.channels[1]?.notes).toEqual(['talk group "Local" not found (load the contacts file with it)']);
  });

  it('uses the contacts and lists of the same import', () => {
    const f = read('Name,RX,Mode,TG,Call,RX List\nA,438.5,DMR,Local,Group,Ohio\n', {
      contacts: new Map([['LOCAL', { tg: 9, group: true }]]), lists: new Map([['OHIO', 3]]),
    });
    expect([f.channels[0]?.rec, f.notes]).toMatchObject([{ tg: 9, group: true, rxg: 3 }, []]);
  });

  it('reads a file through the user\'s map as a generic list', () => {
    const t = parseCsv('Freq A,Freq B,Label\n431.5,439.1,Hill\n');
    const f = channelsOf(t, 'unknown', {}, { rx: 1, tx: 0, name: 2 });
    expect(f.channels.map((c) => [c.rec.name, c.rec.rx, c.rec.tx])).toEqual([['Hill', 439.1e6, 431.5e6]]);
    // a CHIRP file matched by the user is read through the map too
    const chirp = parseCsv('Location,Name,Frequency,Duplex\n1,A,146.52,+\n');
    expect(channelsOf(chirp, 'chirp', {}, { rx: 2, name: 1 }).channels[0]?.rec.tx).toBe(146.52e6);
    expect(channelsOf(chirp, 'chirp').channels).toHaveLength(1);
  });

  it('reads the rows of this product\'s own CSV back as they were written', () => {
    const f = read([
      'Zone,Name,RX MHz,TX MHz,Mode,Wide,RX tone,TX tone,TG / ID,Call,CC,TS,RX list,SQ,Power,Scan skip',
      'Hills,Local 2m,145.5000,144.9000,FM,N,D023I,88.5,,Group,1,1,0,3,Low,S',
      'Hills,DMR TG91,438.5000,430.9000,DMR,W,,,91,Private,3,2,4,,High,',
      'Hills,Air,119.1000,0,AM,W,,,,Group,1,1,0,,,',
      'Hills,YSF,439.0000,,YSF,W,,,20,Group,1,1,0,,Mid,',
      'Hills,Odd,145.6000,,Other 9,W,100.0,100.0,,Group,1,1,0,,,',
    ].join('\r\n'));
    expect(f.notes).toEqual([]);
    expect(f.channels.map((c) => [c.zone, c.rec])).toEqual([
      ['Hills', { name: 'Local 2m', rx: 145.5e6, tx: 144.9e6, mode: 0, wide: false, rxTone: 0xc013, txTone: 885, sq: 4, power: 1, skip: true }],
      ['Hills', { name: 'DMR TG91', rx: 438.5e6, tx: 430.9e6, mode: 1, wide: true, cc: 3, ts: 2, tg: 91, group: false, rxg: 4, power: 3, skip: false }],
      ['Hills', { name: 'Air', rx: 119.1e6, tx: 0, mode: 100, wide: true, power: 0, skip: false }],
      ['Hills', { name: 'YSF', rx: 439e6, tx: 439e6, mode: 6, wide: true, tg: 20, power: 2, skip: false }],
      ['Hills', { name: 'Odd', rx: 145.6e6, tx: 145.6e6, mode: 1009, wide: true, rxTone: 1000, txTone: 1000, power: 0, skip: false }],
    ]);
  });
});
