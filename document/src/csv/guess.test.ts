import { describe, it, expect } from 'vitest';
import { guessColumns } from './guess';
import { parseCsv } from './records';
import type { ChRole } from './channel-columns';

/** The guess for a CSV text, as role to column name. */
function guess(text: string): Partial<Record<ChRole, string>> {
  const t = parseCsv(text);
  const m = guessColumns(t.header, t.rows);
  return Object.fromEntries(Object.entries(m).filter(([, i]) => i >= 0).map(([r, i]) => [r, t.header[i]]));
}

describe('guessColumns', () => {
  it('takes named columns first, each column holding one role', () => {
    expect(guess('Name,Location,Frequency,Duplex,Offset\nA,Town,145.5,-,0.6\n')).toEqual({
      name: 'Name', place: 'Location', rx: 'Frequency', duplex: 'Duplex', offset: 'Offset',
    });
    // second patterns count only when nothing fits the first: "Ch Name" and "RX" win over
    // "Channel" and "Frequency", and the free frequency column is then the transmit one by its values
    expect(guess('Channel,Frequency,Ch Name,RX\nA,144.9,A,145.5\n')).toEqual({ name: 'Ch Name', rx: 'RX', tx: 'Frequency' });
  });

  it('makes a direction column holding amounts the offset', () => {
    expect(guess('Name,RX,Shift\nA,145.5,0.6\nB,438.5,-5\nC,145.6,0.6\n')).toEqual({ name: 'Name', rx: 'RX', offset: 'Shift' });
    // with an offset column named as well, the amounts column is left free
    expect(guess('RX,Shift,Offset\n145.5,0.6,0.6\n438.5,-5,5\n')).toEqual({ rx: 'RX', offset: 'Offset' });
    // a true direction column stays one
    expect(guess('RX,Shift,Offset\n145.5,+,0.6\n438.5,-,5\n')).toEqual({ rx: 'RX', duplex: 'Shift', offset: 'Offset' });
  });

  it('finds unnamed columns by their values', () => {
    const text = [
      'A,B,C,D,E,F,G',
      'Home,145.500,144.900,minus,88.5,NFM,12.5',
      'Club,438.500,430.900,-,D023N,FM,25',
      'Hill,145.600,145.000,neg,71.9 Hz,fm,12.5',
    ].join('\n');
    expect(guess(text)).toEqual({ name: 'A', rx: 'B', tx: 'C', duplex: 'D', txTone: 'E', mode: 'F', bw: 'G' });
    // two frequency columns: the left one receives
    expect(guess('X,Y\n439.1,431.5\n145.6,145.0\n')).toEqual({ rx: 'X', tx: 'Y' });
    // a second tone column listens; amounts with a unit are an offset
    expect(guess('F,T1,T2,O\n145.5,88.5,88.5,600k\n438.5,100.0,67.0,-7.6 MHz\n')).toEqual({ rx: 'F', txTone: 'T1', rxTone: 'T2', offset: 'O' });
  });

  it('does not take running numbers, codes or tick boxes for frequencies, tones or offsets', () => {
    const rows = Array.from({ length: 60 }, (_, i) => `${i + 1},CH ${i + 1},${(145 + i * 0.0125).toFixed(4)},023,${i % 2}`);
    expect(guess(['No,Label,Freq Q,Code,Flag', ...rows].join('\n'))).toEqual({ name: 'Label', rx: 'Freq Q' });
    // numbered past 16 as well, where most numbers would read as MHz
    const many = Array.from({ length: 200 }, (_, i) => `${i + 1},${(430 + i * 0.025).toFixed(3)}`);
    expect(guess(['N,F', ...many].join('\n'))).toEqual({ rx: 'F' });
  });

  it('takes tones read as MHz for tones once the receive column is known', () => {
    expect(guess('Freq,PL\n146.940,88.5\n147.000,100.0\n')).toEqual({ rx: 'Freq', txTone: 'PL' });
    expect(guess('F,Q\n146.940,88.5\n147.000,100.0\n')).toEqual({ rx: 'F', txTone: 'Q' });
  });

  it('names a column of short distinct texts when no column is named so', () => {
    expect(guess('F,Who\n145.5,Home\n145.6,Club\n')).toEqual({ rx: 'F', name: 'Who' });
    // repeated values are no names
    expect(guess('F,What\n145.5,x1\n145.6,x1\n145.7,x1\n')).toEqual({ rx: 'F' });
  });

  it('guesses from an empty file', () => {
    expect(guess('')).toEqual({});
    expect(guess('Name,RX\n')).toEqual({ name: 'Name', rx: 'RX' });
  });
});
