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
  ];
  it.each(modes)('reads the mode %j with width %j', (mode, width, wantMode, wantWide) => {
    const r = read(`Output,Lat,Lon,Mode,Bandwidth\n146.52,1,1,${mode},${width}\n`);
    expect([r.list[0]?.mode, r.list[0]?.wide]).toEqual([wantMode, wantWide]);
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

  it('never throws on random text', () => {
    const pieces = ['Output', 'Lat', 'Lon', 'Tone', 'Offset', 'Duplex', 'Mode', 'FM Analog', ',', ';', '\n', '"', '146.52',
      '-', '+', '023', 'abc', '91', '-181', '0', ' ', 'DATA_SPEC_VERSION'];
    seeded(104, (r) => {
      for (let k = 0; k < 300; k++) {
        const text = Array.from({ length: Math.floor(r() * 60) }, () => pieces[Math.floor(r() * pieces.length)]).join('');
        const res = repeatersFrom(text);
        expect('error' in res || Array.isArray(res.list)).toBe(true);
      }
    });
  });
});
