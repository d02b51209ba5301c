import { describe, it, expect } from 'vitest';
import { SETDATA, setTable, setVerFrom, setVerOf } from './versions';
import { CODES, TONES } from './rows-1.6';
import type { SetTable } from './types';

const VERSIONS = ['1.2', '1.3', '1.5', '1.6'] as const;
const table = (v: string): SetTable => setTable(v) as SetTable;
const rowOf = (v: string, key: string) => table(v).rows.find((r) => r.key === key);
const groupKeys = (v: string, name: string): string[] | undefined => {
  const t = table(v);
  return t.groups.find((g) => g.name === name)?.rows.map((id) => t.rows[id]?.key ?? '?');
};

describe('the row tables', () => {
  it.each([
    ['1.6', 85, 83],
    ['1.5', 84, 83],
    ['1.3', 71, 70],
    ['1.2', 67, 66],
  ])('%s has %i rows with About as row %i', (v, count, about) => {
    const t = table(v);
    expect([t.label, t.size, t.rows.length, rowOf(v, 'SET_ABOUT')?.id]).toEqual([v, 2120, count, about]);
  });

  it.each(VERSIONS)('%s: every row is whole: id is its place, n counts its values, the default is one of them', (v) => {
    const t = table(v);
    t.rows.forEach((r, i) => {
      expect(r.id).toBe(i);
      expect(r.key).toMatch(/^SET_[A-Z0-9]+$/);
      expect(r.values.length).toBe(r.n);
      expect(r.off < 0).toBe(r.n === 0);
      if (r.n) expect(r.def).toBeLessThan(r.n);
    });
    expect(new Set(t.rows.map((r) => r.key)).size).toBe(t.rows.length);
  });

  it.each(VERSIONS)('%s: no two rows share a byte, and none lies in the Memories, the identity or the private bytes', (v) => {
    const bytes = table(v).rows.flatMap((r) => (r.off < 0 ? [] : r.tenths ? [r.off, r.tenths] : [r.off]));
    expect(new Set(bytes).size).toBe(bytes.length);
    for (const o of bytes) {
      expect(o >= 4 && o <= 22 ? true : o >= 1861 && o < 2116).toBe(true);
      expect(o >= 1925 && o < 1965).toBe(false); // privacy keys
      expect(o >= 2061 && o < 2066).toBe(false); // power-on PIN
    }
  });

  it.each(VERSIONS)('%s: every group names rows of its own table', (v) => {
    const t = table(v);
    for (const g of t.groups) for (const id of g.rows) expect(t.rows[id]).toBeDefined();
  });

  it('has the tone and code rows: the 25th tone shown as 150.0, codes with N then I', () => {
    expect([TONES.length, TONES[0], TONES[1], TONES[24], TONES[25], TONES[50]]).toEqual([51, 'Off', '67.0', '146.2', '150.0', '254.1']);
    expect([CODES.length, CODES[1], CODES[104], CODES[105], CODES[208]]).toEqual([209, '023N', '754N', '023I', '754I']);
    expect(rowOf('1.6', 'SET_RTONE')?.values).toBe(TONES);
    expect(rowOf('1.6', 'SET_RDCS')?.values).toBe(CODES);
  });

  it('keys lists the key functions for the five key rows', () => {
    for (const k of ['SET_SK1K', 'SET_SK1L', 'SET_SK2L', 'SET_P1L', 'SET_P2L']) {
      expect([rowOf('1.6', k)?.n, rowOf('1.6', k)?.values[15]]).toEqual([16, 'Find channel']);
    }
  });

  it('keeps Beep level of 1.6 in bits 1 and 2 of byte 1906', () => {
    expect(rowOf('1.6', 'SET_BEEPLVL')).toMatchObject({ id: 84, off: 1906, bits: [1, 2], n: 3, values: ['Mid', 'Low', 'High'] });
  });

  it('gives 1.5 and later the 101-value trim row, and leaves 1.3 and 1.2 the 11 whole ppm', () => {
    for (const v of ['1.5', '1.6']) {
      const r = rowOf(v, 'SET_TRIM');
      expect([r?.n, r?.def, r?.off, r?.tenths]).toEqual([101, 50, 2068, 1911]);
      expect([r?.values[0], r?.values[27], r?.values[49], r?.values[50], r?.values[73], r?.values[100]]).toEqual([
        '-5.0 ppm', '-2.3 ppm', '-0.1 ppm', '0', '+2.3 ppm', '+5.0 ppm',
      ]);
    }
    for (const v of ['1.2', '1.3']) {
      const r = rowOf(v, 'SET_TRIM');
      expect([r?.n, r?.def, r?.tenths, r?.values[10]]).toEqual([11, 0, undefined, '-1 ppm']);
    }
  });

  it('1.5 differs from 1.6 by Beep level, the APRS list and the name of ARS', () => {
    expect(rowOf('1.5', 'SET_BEEPLVL')).toBeUndefined();
    expect([rowOf('1.5', 'SET_APRSF')?.n, rowOf('1.5', 'SET_APRSF')?.values.at(-1)]).toEqual([11, '144.620']);
    expect(rowOf('1.5', 'SET_AUTOOFS')?.name).toBe('Auto offset');
    expect(groupKeys('1.5', 'Display & sound')?.at(-1)).toBe('SET_PAGEALERT');
    expect(groupKeys('1.5', 'Display & sound')).not.toContain('SET_BEEPLVL');
  });

  it.each<[string, string, Partial<{ name: string; n: number; last: string; off: number }>]>([
    ['1.3', 'SET_MODE', { n: 11, last: 'AM' }],
    ['1.3', 'SET_ROGER', { n: 2, last: 'On' }],
    ['1.3', 'SET_MIC', { name: 'Mic' }],
    ['1.3', 'SET_ROAM', { n: 2, last: 'On' }],
    ['1.3', 'SET_THEME', { n: 10, last: 'Green' }],
    ['1.3', 'SET_DLEVEL', { name: 'Digital level' }],
    ['1.3', 'SET_SK2', { n: 6, last: 'S-meter' }],
    ['1.3', 'SET_APRSF', { n: 8, last: '145.525' }],
    ['1.3', 'SET_LED', { n: 3, last: 'RX/TX + blink' }],
    ['1.3', 'SET_AUTOOFS', { name: 'Auto offset' }],
    ['1.2', 'SET_MODE', { n: 10, last: 'SSB' }],
    ['1.2', 'SET_TONE', { name: 'CTCSS', n: 51 }],
    ['1.2', 'SET_DCS', { name: 'DCS', n: 209 }],
    ['1.2', 'SET_TZ', { n: 27, last: 'Johannesburg' }],
    ['1.2', 'SET_SCANALL', { n: 2, last: 'All zones' }],
    ['1.2', 'SET_APATH', { off: 2091, n: 5 }],
    ['1.2', 'SET_THEME', { n: 10, last: 'Green' }],
  ])('%s %s differs as its release has it', (v, key, want) => {
    const r = rowOf(v, key);
    const got = { name: r?.name, n: r?.n, last: r?.values.at(-1), off: r?.off };
    expect(got).toMatchObject(want);
  });

  it('1.3 has row 69 as the last row of 1.5 it keeps, and 1.2 has row 65 (APRS path) before About', () => {
    expect(table('1.3').rows[69]?.key).toBe('SET_DCSM');
    expect(table('1.2').rows[65]?.key).toBe('SET_APATH');
    for (const key of ['SET_RTONE', 'SET_RDCS', 'SET_CTCSSM', 'SET_DCSM']) expect(rowOf('1.2', key)).toBeUndefined();
    for (const key of ['SET_REGION', 'SET_HIPOW', 'SET_TXTFMT']) expect(rowOf('1.3', key)).toBeUndefined();
  });

  it('groups 1.3 and 1.2 as their menus do', () => {
    expect(groupKeys('1.3', 'Channel')).toEqual(['SET_MODE', 'SET_SQ', 'SET_STEP', 'SET_BW', 'SET_OFFS', 'SET_AUTOOFS', 'SET_POWER', 'SET_TOT', 'SET_BUSY']);
    expect(groupKeys('1.3', 'FM')).toEqual(['SET_CTCSSM', 'SET_DCSM', 'SET_ROGER', 'SET_MIC', 'SET_VOX', 'SET_MDC']);
    expect(groupKeys('1.3', 'Display & sound')?.at(-1)).toBe('SET_ENDBEEP');
    expect(groupKeys('1.3', 'Zones & region')).toEqual(['SET_ZQL', 'SET_ZOLD', 'SET_TZ', 'SET_APRSF', 'SET_APATH', 'SET_CBREG']);
    expect(groupKeys('1.3', 'CTCSS')).toEqual(['SET_RTONE', 'SET_TONE']);
    expect(groupKeys('1.2', 'FM')).toEqual(['SET_TONE', 'SET_DCS', 'SET_ROGER', 'SET_MIC', 'SET_VOX', 'SET_MDC']);
    expect(table('1.2').groups.map((g) => g.name)).toEqual([
      'Channel', 'FM', 'DMR & digital', 'Display & sound', 'Lock & power', 'Scan & more', 'Keys', 'Zones & region', 'About',
    ]);
    expect(table('1.6').groups.filter((g) => g.page === 1).map((g) => g.name)).toEqual(['CTCSS', 'DCS']);
  });

  it('leaves VOX and About out of every 1.6 group', () => {
    const t = table('1.6');
    const grouped = new Set(t.groups.flatMap((g) => g.rows));
    expect(t.rows.filter((r) => !grouped.has(r.id)).map((r) => r.key)).toEqual(['SET_VOX', 'SET_ABOUT']);
  });

  it('cannot be changed', () => {
    expect(Object.isFrozen(SETDATA)).toBe(true);
    expect(Object.isFrozen(table('1.6').rows[0])).toBe(true);
  });
});

describe('firmware versions', () => {
  it.each<[string | undefined, string | undefined]>([
    ['1.4.1', '1.3'], ['1.4', '1.3'], ['1.3', '1.3'], ['1.2.0', '1.2'], ['1.5', '1.5'], ['1.5.2', '1.5'], ['1.6', '1.6'],
    ['1.6 beta', '1.6'], ['1.1', undefined], ['1.1.5', undefined], ['1.7', undefined], ['2.0', undefined],
    ['v1.6', undefined], ['1', undefined], ['', undefined], [undefined, undefined],
  ])('%s uses the table %s', (firmware, want) => {
    expect(setVerOf(firmware)).toBe(want);
  });

  it.each<[string | undefined, string, boolean]>([
    ['1.6', '1.6', true], ['1.5.9', '1.6', false], ['2.0', '1.6', true], ['1.10', '1.6', true], ['1', '1.0', true],
    ['1.2', '1.3', false], [undefined, '1.0', false],
  ])('%s is from %s: %s', (v, min, want) => {
    expect(setVerFrom(v, min)).toBe(want);
  });

  it('finds tables by version only, and maps 1.4 onto 1.3', () => {
    expect(setTable('1.4')).toBe(SETDATA['1.3']);
    expect(setTable('constructor')).toBeUndefined();
    expect(setTable('1.7')).toBeUndefined();
  });
});
