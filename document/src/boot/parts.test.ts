import { describe, it, expect } from 'vitest';
import { BOOT, bootParts } from '.';

/** Picture-sized bytes that differ from byte to byte and are never 0xFF, so every copied byte shows. */
const picture = (): Uint8Array => Uint8Array.from({ length: BOOT.SIZE }, (_, i) => (i * 7 + (i >> 8)) % 255);

/** The first index where two byte arrays differ, -1 when they are the same (quicker than a deep compare). */
function firstDiff(a: ArrayLike<number> | undefined, b: ArrayLike<number> | undefined): number {
  if (!a || !b) return 0;
  const n = Math.max(a.length, b.length);
  for (let i = 0; i < n; i++) if (a[i] !== b[i]) return i;
  return -1;
}

describe('parts for writing', () => {
  it('gives 38 sectors of 4 parts of 1024 bytes, the picture then 0xFF', () => {
    const b = picture();
    const parts = bootParts(b);
    expect(parts.length).toBe(152);
    parts.forEach((p, i) => {
      expect([p.sector, p.part, p.data.length]).toEqual([i >> 2, i & 3, 1024]);
    });
    const joined = new Uint8Array(152 * 1024);
    parts.forEach((p, i) => joined.set(p.data, i * 1024));
    expect(firstDiff(joined.subarray(0, BOOT.SIZE), b)).toBe(-1);
    expect(joined.subarray(BOOT.SIZE).every((v) => v === 0xff)).toBe(true);
    // sector 37: the picture's last 2064 bytes in parts 0 to 2, part 3 all 0xFF
    const last = parts.slice(148);
    expect(last[2]?.data.subarray(0, 16)).toEqual(b.subarray(BOOT.SIZE - 16));
    expect(last[2]?.data.subarray(16).every((v) => v === 0xff)).toBe(true);
    expect(last[3]?.data.every((v) => v === 0xff)).toBe(true);
  });

  it('always gives 152 parts, whatever the length given', () => {
    for (const n of [0, 100, 4096, BOOT.SIZE + 5000]) {
      const parts = bootParts(new Uint8Array(n));
      expect(parts.length).toBe(152);
      const zeros = parts.reduce((k, p) => k + p.data.filter((v) => v === 0).length, 0);
      expect(zeros).toBe(Math.min(n, BOOT.SIZE));
    }
  });
});
