import { describe, it, expect } from 'vitest';
import { LEAVE, ROAM_COPY, applySettings } from './apply';
import { EXTRA, readExtra } from './extra';
import { privateRanges } from './private';
import { setRowIndex, setRowValue, setRowWrite } from './rows';
import { SETDATA, X, setTable } from './versions';
import type { SetRow, SetTable } from './types';
import { rng as random } from '../../../tests/support/random';

const table = (v: string): SetTable => setTable(v) as SetTable;
const entry = (key: string) => EXTRA.find((e) => e.key === key) ?? EXTRA[0]!;


/** A saved block of random bytes: what an unknown radio may hold. */
function noise(seed: number): Uint8Array {
  const rnd = random(seed);
  const b = Uint8Array.from({ length: 2120 }, () => Math.floor(rnd() * 256));
  b[4] = 1;
  return b;
}

const differing = (a: Uint8Array, b: Uint8Array): number[] => [...a.keys()].filter((i) => a[i] !== b[i]);

const inRanges = (i: number, ranges: readonly (readonly [number, number])[]): boolean => ranges.some(([s, e]) => i >= s && i < e);

/** The bit mask each byte a row may change is allowed to change in. */
function allowed(row: SetRow): Map<number, number> {
  const m = new Map<number, number>();
  m.set(row.off, row.bits ? ((1 << row.bits[1]) - 1) << row.bits[0] : 0xff);
  if (row.tenths !== undefined) m.set(row.tenths, 0x1f);
  if (row.key === 'SET_ROAM') m.set(ROAM_COPY, 0xff);
  return m;
}

describe('applySettings: every value of every row', () => {
  it.each(Object.keys(SETDATA))('%s: each value changes only its row\'s bits and reads back', (v) => {
    const t = table(v);
    const before = noise(v.length * 1000 + Number(v.replace('.', '')));
    const keep = privateRanges(v);
    let walked = 0;
    for (const row of t.rows) {
      if (row.n === 0) continue;
      for (let value = 0; value < row.n; value++) {
        let out: Uint8Array;
        if (Object.hasOwn(LEAVE, row.key)) {
          // never written by an edit: the rule alone is walked
          out = before.slice();
          setRowWrite(row, out, value);
        } else {
          out = applySettings(before, v, { [row.key]: value });
        }
        const may = allowed(row);
        for (const i of differing(before, out)) {
          if (!Object.hasOwn(LEAVE, row.key)) expect([row.key, value, i, inRanges(i, keep)]).toEqual([row.key, value, i, false]);
          const bits = ((before[i] ?? 0) ^ (out[i] ?? 0)) & ~(may.get(i) ?? 0);
          expect([row.key, value, i, bits]).toEqual([row.key, value, i, 0]);
        }
        expect([row.key, setRowValue(t, out, row.key)]).toEqual([row.key, value]);
        for (const other of t.rows) {
          if (other !== row && other.n) expect([other.key, setRowIndex(other, out)]).toEqual([other.key, setRowIndex(other, before)]);
        }
        walked++;
      }
    }
    expect(walked).toBe(t.rows.reduce((s, r) => s + r.n, 0));
  });

  it.each(Object.entries(LEAVE))('refuses an edit of %s with its reason', (key, text) => {
    const b = noise(1);
    expect(() => applySettings(b, '1.6', { [key]: 0 })).toThrow(key + ': ' + text);
  });

  it('refuses the PIN row with its sentence', () => {
    expect(() => applySettings(noise(1), '1.6', { SET_PIN: 1 })).toThrow('SET_PIN: Set on the radio: a PIN is typed there.');
  });
});

describe('applySettings', () => {
  it('writes every default first on a never-saved block, then the edit', () => {
    const b = new Uint8Array(2120).fill(0xff);
    const t = table('1.6');
    const out = applySettings(b, '1.6', { SET_BRIGHT: 2 });
    expect(out[4]).toBe(0);
    for (const r of t.rows) if (r.n) expect([r.key, setRowIndex(r, out)]).toEqual([r.key, r.key === 'SET_BRIGHT' ? 2 : r.def]);
    for (const [s, e] of privateRanges('1.6')) {
      if (e - s > 1) expect(out.subarray(s, e).every((x) => x === 0xff)).toBe(true); // keys and PIN as the radio had them
    }
    expect(b.every((x) => x === 0xff)).toBe(true);
  });

  it('does not write defaults for extra values alone', () => {
    const b = new Uint8Array(2120).fill(0xff);
    expect(differing(b, applySettings(b, '1.6', {}, { can: 3 }))).toEqual([X + 120]);
  });

  it('writes Roaming = 2 to its own byte 1918 and to 1974', () => {
    const out = applySettings(noise(2), '1.6', { SET_ROAM: 2 });
    expect([out[1918], out[1974]]).toEqual([2, 2]);
  });

  it('writes trim +2.3 ppm on 1.5 as the byte 2 and the tenths 3', () => {
    const b = noise(3);
    b[1911] = 0xa0;
    const out = applySettings(b, '1.5', { SET_TRIM: 73 });
    expect([out[2068], out[1911]]).toEqual([2, 0xa3]);
    const minus = applySettings(b, '1.5', { SET_TRIM: 27 });
    expect([minus[2068], minus[1911]]).toEqual([9, 0xbd]);
    expect(setRowValue(table('1.5'), minus, 'SET_TRIM')).toBe(27);
  });

  it('reads and writes 1.4 with the 1.3 table', () => {
    const out = applySettings(noise(4), '1.4', { SET_THEME: 9 }, { ctz: -60 });
    expect(out[2049]).toBe(9);
    expect(readExtra(entry('ctz'), out)).toBe(-60);
  });

  it.each<[string, number, Record<string, number>, Record<string, number> | null, string]>([
    ['1.7', 2120, { SET_BRIGHT: 1 }, null, 'no Settings table for Quelta 1.7'],
    ['1.6', 2000, { SET_BRIGHT: 1 }, null, 'settings block of 2000 bytes: Quelta 1.6 has 2120'],
    ['1.5', 2120, { SET_BEEPLVL: 1 }, null, 'Quelta 1.5 has no row SET_BEEPLVL'],
    ['1.6', 2120, { SET_ABOUT: 0 }, null, 'Quelta 1.6 has no row SET_ABOUT'],
    ['1.6', 2120, { SET_BRIGHT: 4 }, null, 'Brightness: a value 0-3'],
    ['1.6', 2120, { SET_BRIGHT: -1 }, null, 'Brightness: a value 0-3'],
    ['1.6', 2120, { SET_BRIGHT: 1.5 }, null, 'Brightness: a value 0-3'],
    ['1.6', 2120, { SET_BRIGHT: 1, SET_PORT: 1 }, null, "SET_PORT: Set on the radio: changing the cable's job here would cut this link."],
    ['1.6', 2120, {}, { xyz: 1 }, 'unknown setting xyz'],
    ['1.2', 2120, {}, { ctz: 60 }, 'unknown setting ctz'],
    ['1.5', 2120, {}, { aprsc: 144630 }, 'unknown setting aprsc'],
    ['1.6', 2120, {}, { aprsc: 143999 }, 'Custom APRS frequency (kHz): 144000-148000'],
    ['1.6', 2120, {}, { coffs: 100000001 }, 'Custom offset (Hz): -100000000-100000000'],
    ['1.6', 2120, {}, { t3s: 8 }, 'Tier III spacing: 0-7'],
    ['1.6', 2120, {}, { mdc: 0.5 }, 'My MDC ID: 0-65535'],
  ])('on %s refuses %# with its message and changes nothing', (v, size, edits, extra, msg) => {
    const b = noise(5).subarray(0, size).slice();
    const before = b.slice();
    expect(() => applySettings(b, v, edits, extra)).toThrow(msg);
    expect(b).toEqual(before);
  });
});

describe('extra values', () => {
  it('stores aprsc 144630 as 631 and reads a stored 0 or 4002 as 0', () => {
    const out = applySettings(noise(6), '1.6', {}, { aprsc: 144630 });
    expect([out[X + 102], out[X + 103]]).toEqual([0x77, 0x02]);
    expect(readExtra(entry('aprsc'), out)).toBe(144630);
    for (const [lo, hi, v] of [[0, 0, 0], [0xa2, 0x0f, 0], [1, 0, 144000], [0xa1, 0x0f, 148000]] as const) {
      out[X + 102] = lo;
      out[X + 103] = hi;
      expect(readExtra(entry('aprsc'), out)).toBe(v);
    }
  });

  it('stores coffs -600000 as its 32-bit two\'s complement and reads 0xFFFFFFFF as 0', () => {
    const out = applySettings(noise(7), '1.6', {}, { coffs: -600000 });
    expect([...out.subarray(X + 126, X + 130)]).toEqual([0x40, 0xd8, 0xf6, 0xff]);
    expect(readExtra(entry('coffs'), out)).toBe(-600000);
    out.fill(0xff, X + 126, X + 130);
    expect(readExtra(entry('coffs'), out)).toBe(0);
  });

  it.each([
    ['mdc', 0x1234, [0x12, 0x34]],
    ['t3o', -2, [0xfe, 0xff]],
    ['ctg', 16777215, [0xff, 0xff, 0xff, 0x00]],
    ['t3b', 446000000, [0x80, 0x6b, 0x95, 0x1a]],
  ])('stores %s %i as %j', (key, v, bytes) => {
    const e = entry(key);
    const out = applySettings(noise(8), '1.6', {}, { [key]: v });
    expect([...out.subarray(e.off, e.off + e.bytes)]).toEqual(bytes);
  });

  it.each([
    ['ctg', [0xff, 0xff, 0xff, 0xff], 0],
    ['can', [0xf3], 3],
    ['dsinv', [0xfe], 0],
  ])('reads the stored %s %j as %i', (key, bytes, v) => {
    const e = entry(key);
    const b = noise(9);
    b.set(bytes, e.off);
    expect(readExtra(e, b)).toBe(v);
  });

  it.each(EXTRA.map((e) => [e.key, e] as const))('%s: its lowest, highest and a middle value change only its bytes and read back', (_, e) => {
    const before = noise(10);
    for (const v of [e.min, e.max, e.min + Math.floor((e.max - e.min) / 3)]) {
      const out = applySettings(before, '1.6', {}, { [e.key]: v });
      for (const i of differing(before, out)) expect(i >= e.off && i < e.off + e.bytes).toBe(true);
      expect(readExtra(e, out)).toBe(v);
    }
  });

  it('keeps every extra value off the rows and the private bytes', () => {
    const rows = new Set(table('1.6').rows.flatMap((r) => (r.off < 0 ? [] : [r.off, r.tenths ?? -1])));
    const keep = privateRanges('1.6');
    for (const e of EXTRA) {
      for (let i = e.off; i < e.off + e.bytes; i++) {
        expect([e.key, rows.has(i) || i === ROAM_COPY || inRanges(i, keep)]).toEqual([e.key, false]);
      }
    }
  });
});
