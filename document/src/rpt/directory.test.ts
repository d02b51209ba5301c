import { describe, it, expect } from 'vitest';
import type { Repeater } from '../core';
import { repeatersFrom, type RptImport } from './directory';
import { exportRpt } from './export';
import { newRpt } from './record';
import { seeded } from '../../../tests/support/random';

type Read = Exclude<RptImport, { error: string }>;
function read(text: string): Read {
  const r = repeatersFrom(text);
  if ('error' in r) throw new Error(r.error);
  return r;
}
const fields = (list: readonly Repeater[]): Omit<Repeater, 'id'>[] => list.map(({ id: _, ...r }) => r);
const MHz = (v: number): number => Math.round(v * 1e6);

describe('repeatersFrom', () => {
  it('reads a directory export with the usual columns', () => {
    const text = [
      'DATA_SPEC_VERSION=2024.1',
      'Output Freq (MHz),Input Freq,Offset,Uplink Tone,Call,Nearest City,Lat,Long,Mode,FM Analog,FM Narrow',
      '146.94,146.34,-0.6,100,w1abc,Zürich,47.3769,"8,5417",FM,Y,',
      '442.1,,,023,K2XYZ,,40.7128,-74.0060,DMR,N,N',
      ',,,,,,,,,,',
      '146.52,,,,,,,,,Y,',
      'abc,,,,,,1,1,,Y,',
      '10,,,,,,1,1,,Y,',
      '147.00,,,88.5,,,abc,1,,Y,',
      '145.5,,,xyz,,Far away place name,0,0,,,Y',
    ].join('\r\n');
    const r = read(text);
    expect(fields(r.list)).toEqual([
      { name: 'W1ABC Zurich', rx: MHz(146.94), tx: MHz(146.34), tone: 1000, lat: 47.3769, lon: 8.5417, wide: true, mode: 'FM' },
      { name: 'K2XYZ', rx: MHz(442.1), tx: MHz(442.1), tone: 0x8013, lat: 40.7128, lon: -74.006, wide: true, mode: 'Digital' },
      { name: 'RPT', rx: MHz(146.52), tx: MHz(146.52), tone: 0, lat: 0, lon: 0, wide: true, mode: 'FM' },
      { name: 'Far away plac', rx: MHz(145.5), tx: MHz(145.5), tone: 0, lat: 0, lon: 0, wide: true, mode: 'FM' },
    ]);
    expect(r.skipped).toEqual([
      { line: 7, reason: 'frequency "abc" not understood' },
      { line: 8, reason: '10.0000 MHz is outside what the radio receives' },
      { line: 9, reason: 'position "abc, 1" not understood' },
    ]);
    expect(r.notes).toEqual([
      "digital-only repeaters kept, marked (the radio's Repeaters zone listens in FM)",
      'without a position: add one here, or the radio lists it after the ones with a position (2)',
      'tone "xyz" not understood: none',
    ]);
  });

  // output, input cell, offset cell, direction cell, the input read
  const inputs: [number, string, string, string, number][] = [
    [146.94, '', '', '-', 146.34],
    [442.1, '', '', '+', 447.1],
    [146.94, '', '147.54', '', 147.54],
    [146.94, '', '', '', 146.94], // neither sign nor amount: simplex, not the usual split
    [442.1, '', '', '', 442.1],
    [146.94, '', '0', '', 146.94],
    [146.94, '', '0.6', '', 147.54],
    [146.94, '', '-0.6', '', 146.34],
    [146.94, '', '+0,6', '', 147.54],
    [146.94, '', '-', '', 146.34],
    [442.1, '', '5', '-', 437.1],
    [442.1, '', '0', '+', 447.1],
    [146.94, '147.34', '-0.6', '-', 147.34],
    [146.94, 'abc', '', '-', 146.34],
    // direction words as RT Systems and others write them
    [146.94, '', '', 'Minus', 146.34],
    [146.94, '', '', 'neg', 146.34],
    [146.94, '', '0.6', 'NEGATIVE', 146.34],
    [442.1, '', '', 'Plus', 447.1],
    [442.1, '', '', 'pos', 447.1],
    [442.1, '', '5', 'Positive', 447.1],
  ];
  it.each(inputs)('output %s, input %j, offset %j, direction %j: input %s', (out, input, offset, dir, want) => {
    const r = read(`Frequency,Input Freq,Offset,Duplex,Latitude,Longitude\n${out},${input},"${offset}",${dir},1,1\n`);
    expect(r.list[0]?.tx).toBe(MHz(want));
  });

  const tones: [string, number][] = [
    ['023', 0x8013], ['100', 1000], ['88,5', 885], ['D754I', 0x8000 + 0o754 + 0x4000],
    ['', 0], ['None', 0], ['OFF', 0], ['0.0', 0], ['-', 0],
  ];
  it.each(tones)('reads the tone %j', (cell, want) => {
    const r = read(`Output,Tone,Lat,Lon\n146.52,"${cell}",1,1\n`);
    expect([r.list[0]?.tone, r.notes]).toEqual([want, []]);
  });

  // mode cell, width cell, mode, wide
  const modes: [string, string, string, boolean][] = [
    ['FM', '', 'FM', true],
    ['NFM', '', 'FM', false],
    ['FM Analog', '12.5 kHz', 'FM', false],
    ['DMR/FM', 'Wide', 'FM', true],
    ['C4FM', '25', 'C4FM', true],
    ['D-STAR DV Gateway', 'narrow', 'D-STAR DV Ga', false],
    ['', '125', 'FM', false],
    ['Narrow FM', '', 'FM', false],
    // RepeaterBook's cells: digital repeaters that also answer in FM
    ['Analog/analog', '', 'FM', true],
    ['DMR/analog', '', 'FM', true],
    ['YSF/analog', '', 'FM', true],
    ['P25 + Analog', '', 'FM', true],
    ['dstar,fm', '', 'FM', true],
    ['DStar', '', 'DStar', true],
    ['DMR/digital', '', 'DMR/digital', true],
    ['Analogue', '', 'Analogue', true],
    // cut to 12 characters as the name is, without the white space left at the cut
    ['DMR         Tier II', '', 'DMR', true],
  ];
  it.each(modes)('reads the mode %j with width %j', (mode, width, wantMode, wantWide) => {
    const r = read(`Output,Lat,Lon,Mode,Bandwidth\n146.52,1,1,"${mode}",${width}\n`);
    expect([r.list[0]?.mode, r.list[0]?.wide]).toEqual([wantMode, wantWide]);
    expect(r.notes).toEqual(wantMode === 'FM' ? [] : ["digital-only repeaters kept, marked (the radio's Repeaters zone listens in FM)"]);
  });

  it('reads a RepeaterBook export: modes with "/analog" are FM, the input column beats the offset sign', () => {
    // RepeaterBook's own header; rows made up to show its cells ("s" and "x" in Offset, a row without a callsign).
    const text = [
      'Output Freq,Input Freq,Offset,Uplink Tone,Downlink Tone,"Location",County,Lat,Long,Call,Use,Op Status,Mode,Digital Access,EchoLink,IRLP,AllStar,Coverage,Status,Last Update',
      '53.01000,52.51000,-,131.8,,"Hilltown",North,36.70000000,-108.20000000,KA0AAA,OPEN,On-Air,Analog/analog,,,,,,On-Air,2022-02-12',
      '144.96000,144.56000,s,,,"Lake - Ridge",South,32.90000000,-105.90000000,KA0BBB,OPEN,Unknown,DStar,,,,,,Unknown,2022-06-13',
      '145.13000,144.53000,-,100.0,100.0,"Mesa",East,35.10000000,-106.50000000,KA0CCC,OPEN,On-Air,DMR/analog,,,,,,On-Air,2023-02-19',
      '147.14000,147.74000,+,67.0,,"Plainville",West,32.80000000,-103.70000000,,OPEN,On-Air,DStar/analog,,,,,Wide area,On-Air,2025-08-14',
      '444.82500,449.82500,+,,,"Valley",North,35.08000000,-106.60000000,KA0DDD,OPEN,On-Air,YSF/analog,293,,,,,On-Air,2024-10-21',
      '927.03750,927.03750,x,100.0,,"Flats",South,35.06000000,-106.19000000,KA0EEE,OPEN,On-Air,Analog/analog,,,,518640,,On-Air,2025-01-03',
      '',
    ].join('\n');
    const r = read(text);
    expect(fields(r.list).map((x) => [x.name, x.rx, x.tx, x.tone, x.mode])).toEqual([
      ['KA0AAA Hillto', MHz(53.01), MHz(52.51), 1318, 'FM'],
      ['KA0BBB Lake -', MHz(144.96), MHz(144.56), 0, 'DStar'],
      ['KA0CCC Mesa', MHz(145.13), MHz(144.53), 1000, 'FM'],
      ['Plainville', MHz(147.14), MHz(147.74), 670, 'FM'],
      ['KA0DDD Valley', MHz(444.825), MHz(449.825), 0, 'FM'],
      ['KA0EEE Flats', MHz(927.0375), MHz(927.0375), 1000, 'FM'],
    ]);
    expect([r.skipped, r.notes]).toEqual([[], ["digital-only repeaters kept, marked (the radio's Repeaters zone listens in FM)"]]);
  });

  // A frequency is whole hertz from 0 to 4,294,967,295: a row that would give another is left out.
  const outOfRange: [string, string][] = [
    ['Output Freq,Offset,Lat,Long\n146.94,1e400,41.7,-72.7', 'offset "1e400" gives an input outside 0 to 4294.967295 MHz'],
    ['Output Freq,Offset,Lat,Long\n20.0,-50,41.7,-72.7', 'offset "-50" gives an input outside 0 to 4294.967295 MHz'],
    ['Output Freq,Offset,Lat,Long\n146.94,+1e300,41.7,-72.7', 'offset "+1e300" gives an input outside 0 to 4294.967295 MHz'],
    ['Output Freq,Input Freq,Lat,Long\n146.94,9999,41.7,-72.7', 'input "9999" is outside 0 to 4294.967295 MHz'],
    ['Output Freq,Input Freq,Lat,Long\n146.94,4294.967296,41.7,-72.7', 'input "4294.967296" is outside 0 to 4294.967295 MHz'],
    [`Output Freq,Lat,Long\n${'9'.repeat(400)},41.7,-72.7`, `frequency "${'9'.repeat(400)}" not understood`],
  ];
  it.each(outOfRange)('leaves out %j', (text, reason) => {
    expect(read(text)).toEqual({ list: [], skipped: [{ line: 2, reason }], notes: [] });
  });

  it('keeps an input merely outside what the radio sends, and says when an input cell was not a number', () => {
    const r = read(`Output Freq,Input Freq,Offset,Lat,Long\n146.94,4294.967295,,1,1\n146.94,${'9'.repeat(400)},-,1,1\n`);
    expect(r.list.map((x) => x.tx)).toEqual([4294967295, MHz(146.34)]);
    expect(r.notes).toEqual([`input "${'9'.repeat(400)}" not understood: the offset used instead`]);
  });

  it('finds columns whose names hold parentheses, however many', () => {
    const opens = '('.repeat(80_000);
    const r = read(`Output Freq (MHz),(deg) Lat,Long,Note (${opens}\n146.52,1,2,x\n`);
    expect(fields(r.list).map((x) => [x.rx, x.lat, x.lon])).toEqual([[MHz(146.52), 1, 2]]);
    // an unclosed "(" keeps what follows it: "Lat (deg" is "latdeg", no latitude
    expect(repeatersFrom('Output,Lat (deg,Long\n146.52,1,2\n')).toHaveProperty('error');
  });

  it('names a repeater by its name cell first, made printable and cut', () => {
    const r = read('Output,Lat,Lon,Name,Callsign,City\n146.52,1,1,  Crête du Mont Blanc ,K1AA,Here\n146.52,1,1,ABCDEFGHIJKL M,,\n');
    expect(r.list.map((x) => x.name)).toEqual(['Crete du Mont', 'ABCDEFGHIJKL']);
  });

  it('keeps the file lines and counts notes per kind', () => {
    const r = read('Title line\nFreq;Lat;Lon\n146,52;;\n147,00;"1,5";2\n');
    expect(fields(r.list).map((x) => [x.rx, x.lat, x.lon])).toEqual([[MHz(146.52), 0, 0], [MHz(147), 1.5, 2]]);
    expect(r.notes).toEqual(['without a position: add one here, or the radio lists it after the ones with a position']);
  });

  const errors: [string, string][] = [
    ['Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq\n1,A,146.52,,0,,88.5,88.5\n',
      'That is a CHIRP export: it has no latitude and longitude. Load it as channels instead.'],
    ['A,B,C,D,E,F,G,H,I,J,K,Frequency,Latitude\n', 'A repeater list needs frequency, latitude and longitude columns. Its columns: A, B, C, D, E, F, G, H, I, J'],
    ['Latitude,Longitude\n1,1\n', 'A repeater list needs frequency, latitude and longitude columns. Its columns: Latitude, Longitude'],
    ['', 'A repeater list needs frequency, latitude and longitude columns. Its columns: '],
  ];
  it.each(errors)('refuses %j', (text, error) => {
    expect(repeatersFrom(text)).toEqual({ error });
  });

  it('reads its own export back whole', () => {
    const list = [
      newRpt({ name: 'Simplex', rx: MHz(146.52), tx: MHz(146.52), lat: 51.47793, lon: -0.00148 }),
      newRpt({ name: 'Hill, "one"', rx: MHz(146.94), tx: 0, tone: 0x8013 | 0x4000, lat: -33.8688, lon: 151.2093, wide: false }),
      newRpt({ name: 'Split', rx: MHz(442.1), tx: MHz(447.1), tone: 1000, lat: 0, lon: 0, mode: 'Digital' }),
      newRpt({ name: 'UHF', rx: MHz(446.00625), tx: MHz(441.00625), tone: 885, lat: 40, lon: -74, mode: 'DMR' }),
    ];
    const text = exportRpt(list);
    const r = read(text);
    expect(fields(r.list)).toEqual(fields(list));
    expect(r.skipped).toEqual([]);
  });

  it('reads back whole what it read and exported, a mode cut at white space too', () => {
    const first = read('Output,Input,Lat,Lon,Mode,Name\n146.94,146.34,1,2,DMR         Tier II,Hill\n442.1,447.1,3,4,Analog/analog,Top\n');
    expect(first.list.map((x) => x.mode)).toEqual(['DMR', 'FM']);
    expect(fields(read(exportRpt(first.list)).list)).toEqual(fields(first.list));
  });

  it('never throws on random text', () => {
    const pieces = ['Output', 'Lat', 'Lon', 'Tone', 'Offset', 'Duplex', 'Mode', 'FM Analog', ',', ';', '\n', '"', '146.52',
      '-', '+', '023', 'abc', '91', '-181', '0', ' ', 'DATA_SPEC_VERSION', 'Input', 'Minus', 'Analog/analog', '20.0', '-50',
      // damaged files: long runs of one character, numbers of hundreds of digits
      '"'.repeat(3000), '('.repeat(2000), ' '.repeat(2000), 'D'.repeat(2000), '9'.repeat(400), '-' + '9'.repeat(400), '1e400'];
    const hz = (v: number): boolean => Number.isInteger(v) && v >= 0 && v <= 0xffffffff;
    seeded(104, (r) => {
      for (let k = 0; k < 300; k++) {
        const text = Array.from({ length: Math.floor(r() * 60) }, () => pieces[Math.floor(r() * pieces.length)]).join('');
        const res = repeatersFrom(text);
        if ('error' in res) continue;
        for (const x of res.list) {
          expect([text, hz(x.rx) && hz(x.tx), Math.abs(x.lat) <= 90 && Math.abs(x.lon) <= 180]).toEqual([text, true, true]);
          expect([x.name, x.mode]).toEqual([x.name.trimEnd(), x.mode.trimEnd()]);
        }
      }
    });
  });
});
