import { describe, it, expect } from 'vitest';
import { setRowIndex, setRowValue, setRowWrite, setFillDefaults } from './rows';
import { setTable } from './versions';
import type { SetRow, SetTable } from './types';

const table = (v: string): SetTable => setTable(v) as SetTable;
const rowOf = (v: string, key: string): SetRow => table(v).rows.find((r) => r.key === key) as SetRow;
const saved = (): Uint8Array => {
  const b = new Uint8Array(2120);
  b[4] = 0;
  return b;
};

describe('the frequency trim of 1.5 and later', () => {
  const trim = rowOf('1.5', 'SET_TRIM');

  it.each([
    // value index, the row's byte, the tenths' low 5 bits
    [73, 2, 3], // +2.3 ppm
    [27, 9, 29], // -2.3 ppm: -2 is index 9, -3 is 11101
    [50, 0, 0],
    [100, 5, 0],
    [0, 6, 0], // -5.0 ppm
    [59, 0, 9], // +0.9 ppm
    [41, 0, 23], // -0.9 ppm
    [39, 10, 31], // -1.1 ppm
  ])('value %i is the byte %i and tenths %i, and reads back', (v, byte, tenths) => {
    const b = saved();
    b[1911] = 0xe0;
    setRowWrite(trim, b, v);
    expect([b[2068], (b[1911] ?? 0) & 0x1f, (b[1911] ?? 0) & 0xe0]).toEqual([byte, tenths, 0xe0]);
    expect(setRowIndex(trim, b)).toBe(v);
  });

  it.each([
    [2, 12, 70], // tenths outside -9 to +9 count as 0
    [5, 3, 100], // +5.3 is held to +5.0
    [6, 29, 0], // -5.3 is held to -5.0
    [13, 0, 70], // the byte is taken modulo 11
  ])('reads byte %i with tenths %i as %i', (byte, tenths, v) => {
    const b = saved();
    b[2068] = byte;
    b[1911] = tenths;
    expect(setRowIndex(trim, b)).toBe(v);
  });

  it('shows +2.3 ppm as its text', () => {
    expect([trim.values[73], trim.values[27]]).toEqual(['+2.3 ppm', '-2.3 ppm']);
  });
});

describe('rows kept in bits', () => {
  const beep = rowOf('1.6', 'SET_BEEPLVL');

  it('writes High into a byte holding 0x19 as 0x1D, leaving the other bits', () => {
    const b = saved();
    b[1906] = 0x19;
    setRowWrite(beep, b, 2);
    expect(b[1906]).toBe(0x1d);
    expect(setRowValue(table('1.6'), b, 'SET_BEEPLVL')).toBe(2);
  });

  it('reads a stored field of 3 as 0 (Mid)', () => {
    const b = saved();
    b[1906] = 0b110;
    expect(setRowIndex(beep, b)).toBe(0);
  });
});

describe('setRowValue', () => {
  const t = table('1.6');

  it.each<[string, Uint8Array | null, number | undefined]>([
    ['SET_BRIGHT', null, 0],
    ['SET_SQ', null, 4],
    ['SET_SQ', new Uint8Array(2120).fill(0xff), 4], // never saved: the radio runs the defaults
    ['SET_SQ', saved(), 0],
    ['SET_ABOUT', saved(), undefined],
    ['SET_NOPE', saved(), undefined],
  ])('%s reads %#', (key, block, want) => {
    expect(setRowValue(t, block, key)).toBe(want);
  });

  it('shows the default for a stored value past the row\'s values', () => {
    const b = saved();
    b[5] = 10;
    expect(setRowValue(t, b, 'SET_SQ')).toBe(4);
    b[5] = 9;
    expect(setRowValue(t, b, 'SET_SQ')).toBe(9);
  });
});

describe('setFillDefaults', () => {
  it.each(['1.2', '1.3', '1.5', '1.6'])('%s: every row reads its default afterwards', (v) => {
    const t = table(v);
    const b = new Uint8Array(2120).fill(0xff);
    setFillDefaults(t, b);
    for (const r of t.rows) if (r.n) expect([r.key, setRowIndex(r, b)]).toEqual([r.key, r.def]);
  });
});
