import { describe, it, expect } from 'vitest';
import { ascii, type Repeater } from '../core';
import { u32 } from '../image';
import { buildRpt, parseRpt } from './area';
import { newRpt } from './record';
import { seeded } from '../../../tests/support/random';

const rpt = (i: number, p: Partial<Repeater> = {}): Repeater =>
  newRpt({ name: `R${i}`, rx: 145_000_000 + i * 12_500, tx: 145_600_000 + i * 12_500, tone: 885, lat: 51.5, lon: -0.1, ...p });
const many = (n: number): Repeater[] => Array.from({ length: n }, (_, i) => rpt(i));
/** What the radio gives back: everything but the editor's identifier. */
const stored = (list: readonly Repeater[] | null): Omit<Repeater, 'id'>[] | null =>
  list && list.map(({ id: _, ...r }) => r);

describe('buildRpt', () => {
  it('builds an empty list as a header alone', () => {
    const a = buildRpt([]);
    expect([a.n, a.sectors.length, a.header.length]).toEqual([0, 0, 4096]);
    expect([...a.header.subarray(0, 9)]).toEqual([0x51, 0x4c, 0x52, 0x50, 0, 0, 0, 0, 32]);
    expect(a.header.subarray(9).every((b) => b === 0xff)).toBe(true);
    expect(parseRpt(a.header, a.sectors)).toEqual([]);
  });

  const sizes: [number, number][] = [[1, 1], [128, 1], [129, 2], [6016, 47]];
  it.each(sizes)('puts %i records in %i sectors', (n, sectors) => {
    const a = buildRpt(many(n));
    expect(a.sectors.length).toBe(sectors);
    expect(a.sectors.every((s) => s.length === 4096)).toBe(true);
    expect(u32(a.header, 4) & 0xffffff).toBe(n);
    const last = a.sectors[sectors - 1]!;
    const used = (n - (sectors - 1) * 128) * 32;
    expect(last.subarray(used).every((b) => b === 0)).toBe(true);
  });

  it('writes a record as the radio reads it', () => {
    const a = buildRpt([newRpt({ name: 'Crête Nord', rx: 439_100_000, tx: 431_500_000, tone: 0x8013, lat: 51.477928, lon: -122.5, wide: false })]);
    const s = a.sectors[0]!;
    expect([u32(s, 0), u32(s, 4), s[8]! | (s[9]! << 8), u32(s, 10), u32(s, 14) | 0]).toEqual(
      [439_100_000, 431_500_000, 0x8013, 5147793, -12250000]);
    expect(new TextDecoder().decode(s.subarray(18, 31))).toBe('Crete Nord\0\0\0');
    expect(s[31]).toBe(0);
    expect(parseRpt(a.header, a.sectors)?.[0]?.lat).toBe(51.47793);
  });

  it('keeps a name of 13 characters without a terminator, cuts longer ones, and names empty ones RPT', () => {
    const a = buildRpt([rpt(0, { name: 'ABCDEFGHIJKLM' }), rpt(1, { name: 'ABCDEFGHIJKLMNOP' }), rpt(2, { name: '' })]);
    expect(a.sectors[0]![31]).toBe(1); // right after the 13 name bytes comes the flags byte
    expect(parseRpt(a.header, a.sectors)?.map((r) => r.name)).toEqual(['ABCDEFGHIJKLM', 'ABCDEFGHIJKLM', 'RPT']);
  });

  const refused: [Partial<Repeater>, string][] = [
    [{ name: 'Low', rx: 15_999_999 }, 'Low: output frequency?'],
    [{ name: '', rx: 1_300_000_001 }, 'repeater 2: output frequency?'],
    [{ name: 'In', tx: 10_000_000 }, 'In: input frequency?'],
    [{ name: 'Pos', lat: 90.1 }, 'Pos: position?'],
    [{ name: 'Pos', lon: -180.5 }, 'Pos: position?'],
    [{ name: 'Pos', lat: NaN }, 'Pos: position?'],
  ];
  it.each(refused)('refuses %j', (p, msg) => {
    expect(() => buildRpt([rpt(0), rpt(1, p)])).toThrow(msg);
  });

  it('accepts the edges: no input, 16 and 1300 MHz, 90 and 180 degrees', () => {
    expect(buildRpt([rpt(0, { rx: 16e6, tx: 0 }), rpt(1, { rx: 1300e6, tx: 16e6, lat: -90, lon: 180 })]).n).toBe(2);
  });

  it('refuses more than the radio holds', () => {
    expect(() => buildRpt(many(6017))).toThrow('the radio holds 6016 repeaters');
  });
});

describe('parseRpt', () => {
  it('gives back what was built, within the stored precision', () => {
    seeded(105, (r) => {
      const list = Array.from({ length: 1 + Math.floor(r() * 300) }, () => {
        const tx = r() < 0.2 ? 0 : 16e6 + Math.floor(r() * 1284e6);
        const name = Array.from({ length: Math.floor(r() * 16) }, () => String.fromCharCode(32 + Math.floor(r() * 95))).join('');
        return newRpt({
          name, rx: 16e6 + Math.floor(r() * 1284e6), tx, tone: Math.floor(r() * 0x10000),
          lat: (r() - 0.5) * 180, lon: (r() - 0.5) * 360, wide: r() < 0.5,
        });
      });
      const a = buildRpt(list);
      const back = parseRpt(a.header, a.sectors)!;
      expect(back.length).toBe(list.length);
      back.forEach((b, i) => {
        const want = list[i]!;
        expect({ ...b, id: '', lat: 0, lon: 0 }).toEqual({ ...want, id: '', lat: 0, lon: 0, name: ascii(want.name || 'RPT', 13).replace(/\0.*/, '') });
        expect(Math.abs(b.lat - want.lat)).toBeLessThanOrEqual(0.000005 + 1e-12);
        expect(Math.abs(b.lon - want.lon)).toBeLessThanOrEqual(0.000005 + 1e-12);
        expect(b.id).toMatch(/^r\d+$/);
      });
    });
  });

  it('reads no list from a header that is not a repeater header', () => {
    const { header, sectors } = buildRpt(many(3));
    const size40 = header.slice();
    size40[8] = 40;
    const magic = header.slice();
    magic[3] = 0x51;
    expect(parseRpt(size40, sectors)).toBeNull();
    expect(parseRpt(magic, sectors)).toBeNull();
    expect(parseRpt(new Uint8Array(4096).fill(0xff), sectors)).toBeNull();
    expect(parseRpt(new Uint8Array(0), [])).toBeNull();
  });

  it('reads only the records the given sectors hold whole', () => {
    const { header, sectors } = buildRpt(many(200));
    expect(parseRpt(header, sectors.slice(0, 1))?.length).toBe(128);
    expect(parseRpt(header, [sectors[0]!, sectors[1]!.subarray(0, 70)])?.length).toBe(130);
    const more = header.slice();
    more[4] = 0xff; // the count says 255
    more[7] = 0x12; // not part of the 24-bit count
    expect(parseRpt(more, sectors)?.length).toBe(255);
  });

  it('reads the 48-byte records of another origin', () => {
    const run = new Uint8Array(4096 * 2);
    const put = (i: number, name: string, rx: number, tx: number, tone: number, flags: number, mode: number, lat: number, lon: number): void => {
      const o = i * 48;
      const dv = new DataView(run.buffer);
      [...name].forEach((c, k) => (run[o + k] = c.charCodeAt(0)));
      dv.setUint32(o + 14, rx, true);
      dv.setUint32(o + 18, tx, true);
      dv.setUint16(o + 24, tone, true);
      run[o + 26] = flags;
      run[o + 27] = mode;
      dv.setInt32(o + 40, lat, true);
      dv.setInt32(o + 44, lon, true);
    };
    put(0, 'ABCDEFGHIJKLMN', 145_500_000, 0xffffffff, 0xffff, 1, 6, 4_000_000, -7_400_000);
    put(85, 'Across', 439_000_000, 431_400_000, 0x8013, 0, 9, -3_386_880, 15_120_930); // crosses into sector 2
    const header = new Uint8Array(4096).fill(0xff);
    header.set([0x51, 0x4c, 0x52, 0x50, 86, 0, 0, 0, 48]);
    const list = parseRpt(header, [run.subarray(0, 4096), run.subarray(4096)])!;
    expect(list.length).toBe(86);
    expect(stored([list[0]!, list[85]!])).toEqual([
      { name: 'ABCDEFGHIJKLMN', rx: 145_500_000, tx: 0, tone: 0, wide: true, mode: 'YSF', lat: 40, lon: -74 },
      { name: 'Across', rx: 439_000_000, tx: 431_400_000, tone: 0x8013, wide: false, mode: 'FM', lat: -33.8688, lon: 151.2093 },
    ]);
  });

  it('never throws on random bytes', () => {
    seeded(106, (r) => {
      for (let k = 0; k < 200; k++) {
        const header = Uint8Array.from({ length: Math.floor(r() * 16) }, () => Math.floor(r() * 256));
        if (r() < 0.7) header.set([0x51, 0x4c, 0x52, 0x50].slice(0, header.length));
        if (header.length > 8 && r() < 0.7) header[8] = r() < 0.5 ? 32 : 48;
        const sectors = Array.from({ length: Math.floor(r() * 3) }, () =>
          Uint8Array.from({ length: Math.floor(r() * 5000) }, () => Math.floor(r() * 256)));
        const list = parseRpt(header, sectors);
        expect(list === null || Array.isArray(list)).toBe(true);
      }
    });
  });
});
