import { describe, expect, it } from 'vitest';
import { diffSectors, sectorCrcs } from '.';

const area = (): Uint8Array => new Uint8Array(48 * 4096).fill(0xff);

describe('diffSectors', () => {
  it('finds nothing between equal images, so nothing is written', () => {
    const a = area();
    a[5000] = 1;
    const b = a.slice();
    expect(diffSectors(a, b)).toEqual([]);
    expect(sectorCrcs(a)).toEqual(sectorCrcs(b));
  });
  it('gives each differing sector once, ascending, and agrees with the sector checksums', () => {
    const a = area();
    const b = area();
    for (const at of [47 * 4096 + 4095, 0, 5 * 4096 + 7, 5 * 4096 + 4000]) b[at] = 0;
    expect(diffSectors(a, b)).toEqual([0, 5, 47]);
    const ca = sectorCrcs(a);
    const cb = sectorCrcs(b);
    expect(ca.flatMap((c, i) => (c === cb[i] ? [] : [i]))).toEqual([0, 5, 47]);
  });
  it('counts sectors past the end of the shorter image as differing', () => {
    expect(diffSectors(new Uint8Array(4096), new Uint8Array(3 * 4096))).toEqual([1, 2]);
  });
});
