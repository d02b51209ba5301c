import { describe, expect, it } from 'vitest';
import { newRpt } from '../../rpt';
import { ambiguousRxTx, importToast, mergeRpt, readRepeaters, swapIO } from './import';

const bytes = (s: string): Uint8Array => new TextEncoder().encode(s);
const read = (name: string, text: string) => readRepeaters(name, bytes(text), text);

const CHIRP = [
  'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment',
  '1,W2ABC,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,FM,5.00,,',
  '2,BM,439.500000,-,5.000000,,88.5,88.5,023,NN,DMR,5.00,,',
  '3,NARROW,442.100000,+,5.000000,TSQL,123.0,123.0,023,NN,NFM,5.00,,',
  '4,SPLIT,147.000000,+,0.600000,TSQL,123.0,123.0,023,NN,FM,5.00,,',
].join('\r\n');

describe('reading repeaters from a file', () => {
  it('takes a CHIRP file, skipping what is not FM, with the notes', () => {
    const r = read('chirp.csv', CHIRP);
    if ('error' in r) throw new Error(r.error);
    expect(r.list.map((x) => [x.name, x.rx, x.tx, x.tone, x.wide])).toEqual([
      ['W2ABC', 146940000, 146340000, 1000, true],
      ['NARROW', 442100000, 447100000, 1230, false],
      ['SPLIT', 147000000, 147600000, 1230, true],
    ]);
    expect(r.skipped).toEqual([{ line: 3, reason: 'DMR channel: the Repeaters zone listens in FM' }]);
    expect(r.notes).toContain('no positions in a CHIRP file: add them here (or the radio lists these after the ones with a position)');
  });

  it('says why a file is neither', () => {
    expect(read('x.csv', 'a,b\n1,2\n')).toHaveProperty('error');
  });
});

describe('putting an import into the list', () => {
  const many = Array.from({ length: 7000 }, (_, i) => newRpt({ name: 'R' + i, rx: 146e6 + i * 5000, tx: 146e6 }));
  const g = (n: number): string => n.toLocaleString('en-US');

  it('replacing with 7,000 keeps 6,016 and says 984 left out', () => {
    const m = mergeRpt([], many, false);
    expect([m.list.length, m.added, m.cut]).toEqual([6016, 6016, 984]);
    expect(importToast(m, g)).toBe("6,016 imported, 984 over the radio's 6016 left out.");
  });

  it('adding the same file twice adds nothing the second time', () => {
    const few = many.slice(0, 5);
    const once = mergeRpt([], few, true);
    const twice = mergeRpt(once.list, few.map((r) => newRpt({ ...r, id: '' })), true);
    expect([twice.added, twice.there, twice.list.length]).toEqual([0, 5, 5]);
    expect(importToast(twice, g)).toBe('0 imported, 5 already there.');
  });
});

describe('lists that name their columns only RX and TX', () => {
  it.each([
    ['Name,RX,TX,Latitude,Longitude', 'RX'],
    ['Call,Freq RX (MHz),Freq TX (MHz),Lat,Lon', 'Freq RX (MHz)'],
    ['Name,Output,Input,RX,TX,Lat,Lon', null],
    ['Name,Output MHz,Input MHz,Latitude,Longitude', null],
  ])('%s', (head, want) => {
    expect(ambiguousRxTx(head + '\n1,2,3,4,5\n')).toBe(want);
  });

  it('reads "Freq RX" as the output, and swaps output and input of the whole import', () => {
    const r = read('eu.csv', 'Name,Freq RX,Freq TX,Lat,Lon\nDB0ABC,438.650,431.050,50.1,8.6\nSIMPLEX,145.500,,50.2,8.7\n');
    if ('error' in r) throw new Error(r.error);
    expect(r.list.map((x) => [x.rx, x.tx])).toEqual([[438650000, 431050000], [145500000, 145500000]]);
    expect(swapIO(r.list).map((x) => [x.rx, x.tx])).toEqual([[431050000, 438650000], [145500000, 145500000]]);
  });
});
