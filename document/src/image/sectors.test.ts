import { describe, it, expect } from 'vitest';
import { newId, newRec, newState, with_ } from '../core';
import type { EditorState } from '../core';
import { buildImage } from './build';
import { sectorsToRead, recordSectors } from './sectors';
import { p16 } from './bytes';

/** A state of one zone with `n` entries over `recs` distinct records. */
const entries = (n: number, recs = 1): EditorState => {
  const rs = Array.from({ length: recs }, () => newRec({ rx: 145_500_000 }));
  return with_(newState(), {
    zones: [{ id: newId(), name: 'A', members: Array.from({ length: n }, (_, i) => rs[i % recs]!.id) }],
    recs: Object.fromEntries(rs.map((r) => [r.id, r])),
  });
};
const sector = (img: Uint8Array, s: number): Uint8Array => img.subarray(s * 4096, s * 4096 + 4096);

describe('sectors a read needs', () => {
  const halves: [number, number[]][] = [
    [2048, [0, 1]],
    [2049, [0, 1, 2]],
    [4096, [0, 1, 2]],
  ];
  it.each(halves)('with %i zone entries reads sectors %j first', (n, want) => {
    const got = sectorsToRead(sector(buildImage(entries(n)).img, 0));
    expect(got).toEqual({ sectors: want, mx: n });
  });

  it('needs nothing more without the header', () => {
    expect(sectorsToRead(new Uint8Array(4096).fill(0xff))).toEqual({ sectors: [0, 1], mx: 0 });
  });

  it('looks at no more than 128 zone entries, whatever the header says', () => {
    const h = sector(buildImage(entries(10)).img, 0).slice();
    p16(h, 4, 300);
    // Where a 129th entry would be: the gap and the first receive list.
    p16(h, 16 + 24 * 128 + 16, 0);
    p16(h, 16 + 24 * 128 + 18, 3000);
    expect(sectorsToRead(h)).toEqual({ sectors: [0, 1], mx: 10 });
  });

  it('ignores zones whose member list lies outside the 4096 entries', () => {
    const h = sector(buildImage(entries(10)).img, 0).slice();
    p16(h, 4, 2);
    p16(h, 40 + 16, 4000);
    p16(h, 40 + 18, 97);
    expect(sectorsToRead(h).mx).toBe(10);
  });

  it('names the sectors of both ends of each record used, and always 42 to 47', () => {
    const img = buildImage(entries(103, 103)).img;
    const members = new Map([[1, sector(img, 1)]]);
    // Record 102 starts 16 bytes before the end of sector 3.
    expect(recordSectors(103, members)).toEqual([3, 4, 42, 43, 44, 45, 46, 47]);
    expect(recordSectors(102, members)).toEqual([3, 42, 43, 44, 45, 46, 47]);
    expect(recordSectors(0, {})).toEqual([42, 43, 44, 45, 46, 47]);
    // Record 511 ends on the last byte of sector 7.
    const at511 = new Uint8Array(4096).fill(0xff);
    p16(at511, 0, 511);
    expect(recordSectors(1, { 1: at511 })).toEqual([7, 42, 43, 44, 45, 46, 47]);
  });

  it('takes entries from 2048 on from sector 2, and skips record numbers of 4000 or more', () => {
    const img = buildImage(entries(2050, 1)).img.slice();
    p16(img, 2 * 4096 + 2, 3000);
    p16(img, 4096, 4000);
    const got = recordSectors(2050, { 1: sector(img, 1), 2: sector(img, 2) });
    expect(got).toEqual([3, 32, 42, 43, 44, 45, 46, 47]);
    expect(recordSectors(2050, { 1: sector(img, 1) })).toEqual([3, 42, 43, 44, 45, 46, 47]);
  });
});
