import { describe, expect, it } from 'vitest';
import { crc32, sectorCrcs } from '.';

describe('crc32', () => {
  it('gives the standard check values', () => {
    expect(crc32(new TextEncoder().encode('123456789'))).toBe(0xcbf43926);
    expect(crc32(new Uint8Array(4096).fill(0xff))).toBe(0xf154670a);
    expect(crc32(new Uint8Array(0))).toBe(0);
  });
  it('covers only the range asked for', () => {
    const b = new TextEncoder().encode('xx123456789yy');
    expect(crc32(b, 2, 9)).toBe(0xcbf43926);
  });
});

describe('sectorCrcs', () => {
  it('gives one value a sector, in order', () => {
    const img = new Uint8Array(48 * 4096).fill(0xff);
    img[5 * 4096] = 0;
    const crcs = sectorCrcs(img);
    expect(crcs).toHaveLength(48);
    expect(crcs[0]).toBe(0xf154670a);
    expect(crcs[5]).not.toBe(0xf154670a);
  });
});
