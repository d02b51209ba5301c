import { describe, it, expect } from 'vitest';
import type { Satellite } from '../core';
import { SAT, SAT_KNOWN, buildSats, parseSats } from '.';

const ISS = SAT_KNOWN[0] as Satellite;
const many = (n: number): Satellite[] => Array.from({ length: n }, (_, i) => ({ ...ISS, name: `SAT ${i}` }));
const ascii = (b: Uint8Array, o: number, n: number): string => String.fromCharCode(...b.subarray(o, o + n));

describe('building the satellite sector', () => {
  it('lays out the header and a record', () => {
    const b = buildSats([ISS]);
    expect(b.length).toBe(4096);
    expect(ascii(b, 0, 4)).toBe('QLTL');
    expect([...b.subarray(4, 16)]).toEqual([1, 0, 0, 0, 176, 0, 0, 0, 0, 0, 0, 0]);
    expect(ascii(b, 16, 16)).toBe('ISS' + '\0'.repeat(13));
    expect(ascii(b, 32, 70)).toBe(ISS.l1 + '\0');
    expect(ascii(b, 102, 70)).toBe(ISS.l2 + '\0');
    expect([...b.subarray(172, 182)]).toEqual([0x40, 0xbb, 0xb0, 0x08, 0x40, 0xbb, 0xb0, 0x08, 0, 0]);
    expect(ascii(b, 182, 10)).toBe('Voice / SS');
    expect(b.subarray(192).every((v) => v === 0xff)).toBe(true);
    // the uplink tone sits at record offset 164; a round trip alone would not notice it elsewhere
    expect([...buildSats([{ ...ISS, tone: 670 }]).subarray(180, 182)]).toEqual([0x9e, 0x02]);
  });

  it('stores a 20-character name as its first 15, then 0x00', () => {
    const b = buildSats([{ ...ISS, name: 'ABCDEFGHIJKLMNOPQRST' }]);
    expect(ascii(b, 16, 16)).toBe('ABCDEFGHIJKLMNO\0');
    expect(parseSats(b)?.[0]?.name).toBe('ABCDEFGHIJKLMNO');
  });

  it('builds ten satellites and refuses eleven', () => {
    expect(buildSats(many(10))[4]).toBe(10);
    expect(() => buildSats(many(11))).toThrow('the radio holds 10 satellites');
  });

  const refusals: [Partial<Satellite>, string][] = [
    [{ down: 0 }, 'SO-50: a downlink frequency is needed'],
    [{ down: 15999999 }, 'SO-50: a downlink frequency is needed'],
    [{ down: 1300000001 }, 'SO-50: a downlink frequency is needed'],
    [{ name: '', down: 0 }, 'satellite 2: a downlink frequency is needed'],
    [{ l1: ISS.l1.slice(0, 68) + '0' }, 'SO-50: checksum wrong (a damaged line)'],
    [{ name: '', l1: '', l2: '' }, 'satellite 2: not a two-line element set'],
  ];
  it.each(refusals)('refuses %o with "%s"', (change, msg) => {
    const so50 = SAT_KNOWN[2] as Satellite;
    expect(() => buildSats([ISS, { ...so50, ...change }])).toThrow(msg);
  });

  it('takes downlinks at both band edges', () => {
    expect(() => buildSats([{ ...ISS, down: 16000000 }, { ...ISS, down: 1300000000 }])).not.toThrow();
  });
});

describe('reading the satellite sector', () => {
  it('gives the built list back, notes cut to 10 characters', () => {
    const back = parseSats(buildSats(SAT_KNOWN));
    expect(back).toEqual(SAT_KNOWN.map((s) => ({ ...s, note: s.note.slice(0, 10) })));
  });

  it('reads an empty list', () => {
    expect(parseSats(buildSats([]))).toEqual([]);
  });

  it('is no list without the magic or with another record size', () => {
    const b = buildSats([ISS]);
    const size160 = b.slice();
    size160[8] = 160;
    const erased = new Uint8Array(4096).fill(0xff);
    expect(parseSats(size160)).toBeUndefined();
    expect(parseSats(erased)).toBeUndefined();
    expect(parseSats(new Uint8Array(0))).toBeUndefined();
  });

  it('caps the count at 10', () => {
    const b = buildSats(many(10));
    b[4] = 0x34;
    b[5] = 0x12;
    expect(parseSats(b)?.length).toBe(10);
  });

  it('never throws on random bytes', () => {
    const seed = 20261205;
    let x = seed;
    const next = (): number => ((x = (Math.imul(x, 1103515245) + 12345) >>> 0) >>> 16) & 0xff;
    try {
      for (let round = 0; round < 300; round++) {
        const b = new Uint8Array(round % 7 === 0 ? next() * 17 : 4096).map(next);
        if (round % 2 === 0 && b.length >= 9) {
          b.set([0x51, 0x4c, 0x54, 0x4c], 0); // QLTL
          b[8] = 176;
        }
        const list = parseSats(b);
        if (list) for (const s of list) expect(typeof s.name).toBe('string');
      }
    } catch (e) {
      console.error(`random sector test failed, seed ${seed}`);
      throw e;
    }
  });
});

describe('the sector constants', () => {
  it('fit ten records in one sector', () => {
    expect(SAT.HEAD + SAT.MAXSATS * SAT.REC).toBeLessThanOrEqual(SAT.SIZE);
  });
});
