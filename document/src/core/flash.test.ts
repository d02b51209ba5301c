import { describe, expect, it } from 'vitest';
import { fromBase64, sectorParts, toBase64 } from '.';

describe('sectorParts', () => {
  it('cuts bytes into four parts a sector, erased past the end, numbered from the first sector', () => {
    const bytes = new Uint8Array(4096 + 10).map((_, i) => i & 0x7f);
    const parts = sectorParts(bytes, 7);
    expect(parts.map((p) => [p.sector, p.part])).toEqual([[7, 0], [7, 1], [7, 2], [7, 3], [8, 0], [8, 1], [8, 2], [8, 3]]);
    expect(parts[3]!.data[1023]).toBe(4095 & 0x7f);
    expect([...parts[4]!.data.subarray(8, 12)]).toEqual([8, 9, 0xff, 0xff]);
    expect(parts[7]!.data.every((b) => b === 0xff)).toBe(true);
  });
});

describe('Base64', () => {
  it('round-trips every byte value and a long run', () => {
    const all = new Uint8Array(256).map((_, i) => i);
    const long = new Uint8Array(100_000).fill(0xa5);
    for (const b of [all, long, new Uint8Array(0)]) expect(fromBase64(toBase64(b))).toEqual(b);
  });
  it('gives undefined for text that is not Base64', () => {
    expect(fromBase64('not base64!')).toBeUndefined();
  });
});
