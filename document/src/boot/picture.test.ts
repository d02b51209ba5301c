import { describe, it, expect } from 'vitest';
import { BOOT, bootFromPixels, pixelsFromBoot } from '.';

const N = 240 * 320;

/** A test pattern: gradients of each channel, their mixes, and noise, with alpha varying. */
function pattern(): Uint8ClampedArray {
  const px = new Uint8ClampedArray(N * 4);
  let x = 12345;
  for (let i = 0; i < N; i++) {
    const col = i % 240;
    const row = Math.floor(i / 240);
    x = (Math.imul(x, 1103515245) + 12345) >>> 0;
    const band = row >> 6;
    const rgb =
      band === 0 ? [col, 0, 0] : band === 1 ? [0, col, 0] : band === 2 ? [0, 0, col] :
      band === 3 ? [col, 255 - col, row] : [x >>> 24, (x >>> 16) & 255, (x >>> 8) & 255];
    px.set([...rgb.map((v) => Math.min(255, v)), i & 255], i * 4);
  }
  return px;
}

/** The first index where two byte arrays differ, -1 when they are the same (quicker than a deep compare). */
function firstDiff(a: ArrayLike<number> | undefined, b: ArrayLike<number> | undefined): number {
  if (!a || !b) return 0;
  const n = Math.max(a.length, b.length);
  for (let i = 0; i < n; i++) if (a[i] !== b[i]) return i;
  return -1;
}

const expand = (v: number, bits: number): number => Math.round((v * 255) / ((1 << bits) - 1));

describe('start-up picture', () => {
  it('has the size and sectors of the radio area', () => {
    expect([BOOT.W, BOOT.H, BOOT.SIZE, BOOT.SECTORS]).toEqual([240, 320, 153616, 38]);
  });

  it('writes the header and RGB565 pixels, low byte first', () => {
    const px = new Uint8ClampedArray(N * 4);
    px.set([8, 4, 8, 0, 255, 255, 255, 255]);
    const b = bootFromPixels(px);
    expect(b.length).toBe(153616);
    expect([...b.subarray(0, 20)]).toEqual([0x51, 0x4c, 0x42, 0x49, 240, 0, 0x40, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x21, 0x08, 0xff, 0xff]);
    expect([...(pixelsFromBoot(b)?.subarray(0, 12) ?? [])]).toEqual([8, 4, 8, 255, 255, 255, 255, 255, 0, 0, 0, 255]);
  });

  it('turns pure white to 0xFF 0xFF and back', () => {
    const b = bootFromPixels(new Uint8ClampedArray(N * 4).fill(255));
    expect(b.subarray(16).every((v) => v === 0xff)).toBe(true);
    expect(pixelsFromBoot(b)?.every((v) => v === 255)).toBe(true);
  });

  it('keeps a 240 x 320 pattern within each channel\'s precision, and exactly where it is lossless', () => {
    const px = pattern();
    const back = pixelsFromBoot(bootFromPixels(px));
    if (!back) throw new Error('not a picture');
    let exact = 0;
    const wrong: string[] = [];
    for (let i = 0; i < N; i++) {
      const q = i * 4;
      for (const [c, bits] of [[0, 5], [1, 6], [2, 5]] as const) {
        const v = px[q + c] ?? 0;
        const w = back[q + c] ?? 0;
        const top = v >> (8 - bits);
        // each channel reads back as its top bits expanded to 0-255, within the format's step
        const ok = w === expand(top, bits) && Math.abs(w - v) <= (bits === 5 ? 7 : 3);
        if (!ok) wrong.push(`pixel ${i} channel ${c}: ${v} came back as ${w}`);
        if (v === expand(top, bits)) {
          if (w === v) exact++;
          else wrong.push(`pixel ${i} channel ${c}: ${v} is lossless but came back as ${w}`);
        }
      }
      if (back[q + 3] !== 255) wrong.push(`pixel ${i}: alpha ${back[q + 3]}`);
    }
    expect(wrong.slice(0, 5)).toEqual([]);
    expect(exact).toBeGreaterThan(0);
  });

  it('keeps the radio\'s bytes exactly through screen pixels', () => {
    const b = bootFromPixels(pattern());
    const px = pixelsFromBoot(b);
    if (!px) throw new Error('not a picture');
    expect(firstDiff(bootFromPixels(px), b)).toBe(-1);
    // every 16-bit value, not only those the pattern reaches
    const all = b.slice();
    for (let v = 0; v < 65536; v++) all.set([v & 0xff, v >> 8], 16 + 2 * v);
    const again = pixelsFromBoot(all);
    if (!again) throw new Error('not a picture');
    expect(firstDiff(bootFromPixels(again), all)).toBe(-1);
  });

  it('refuses pixels of another size', () => {
    for (const n of [0, N * 4 - 1, N * 4 + 4, 320 * 200 * 4]) {
      expect(() => bootFromPixels(new Uint8ClampedArray(n))).toThrow('the picture must be 240 x 320');
    }
  });

  describe('checking bytes', () => {
    const good = bootFromPixels(pattern());
    const changed = (at: number, vals: number[]): Uint8Array => {
      const b = good.slice();
      b.set(vals, at);
      return b;
    };
    const cases: [string, Uint8Array, boolean][] = [
      ['a whole picture', good, true],
      ['another magic', changed(0, [0x51, 0x4c, 0x42, 0x4a]), false],
      ['width and height swapped', changed(4, [0x40, 0x01, 240, 0]), false],
      ['one byte short', good.subarray(0, BOOT.SIZE - 1), false],
      ['the first sector only', good.subarray(0, 4096), false],
      ['a byte too many', new Uint8Array([...good, 0]), false],
      ['erased flash', new Uint8Array(BOOT.SIZE).fill(0xff), false],
      ['nothing', new Uint8Array(0), false],
    ];
    it.each(cases)('%s is a picture: %s', (_what, bytes, ok) => {
      expect(pixelsFromBoot(bytes) !== undefined).toBe(ok);
    });

    it('shows a short picture padded with black when asked', () => {
      const px = pixelsFromBoot(good.subarray(0, 4096), true);
      if (!px) throw new Error('not shown');
      const full = pixelsFromBoot(good);
      expect(firstDiff(px.subarray(0, 2040 * 4), full?.subarray(0, 2040 * 4))).toBe(-1);
      expect([...px.subarray(2040 * 4, 2041 * 4)]).toEqual([0, 0, 0, 255]);
      expect(pixelsFromBoot(changed(6, [240, 0]), true)).toBeUndefined();
    });
  });
});
