// The start-up picture as the radio stores it: a 16-byte header, then 240 x 320
// RGB565 pixels row by row from the top, low byte first.
import { SECTOR, fail } from '../core';
import { p16, putTxt, txt, u16 } from '../image';
import type { Bytes } from '../image';

export const BOOT = Object.freeze({
  W: 240,
  H: 320,
  /** header before the pixels */
  HEAD: 16,
  /** header and pixels: 16 + 240 x 320 x 2 */
  SIZE: 16 + 240 * 320 * 2,
  /** flash sectors the picture fills */
  SECTORS: Math.ceil((16 + 240 * 320 * 2) / SECTOR),
  MAGIC: 'QLBI',
} as const);

const PIXELS = BOOT.W * BOOT.H;

/** Screen pixels: red, green, blue and alpha for each pixel, row by row from the top. */
export type ScreenPixels = Uint8Array | Uint8ClampedArray;

// A channel of 5 or 6 bits back to 0-255, to the nearest whole value.
const FIVE = Array.from({ length: 32 }, (_, v) => Math.round((v * 255) / 31));
const SIX = Array.from({ length: 64 }, (_, v) => Math.round((v * 255) / 63));

/** The radio's picture bytes for 240 x 320 screen pixels; each channel keeps its top bits, alpha is ignored. */
export function bootFromPixels(pixels: ScreenPixels): Bytes {
  if (pixels.length !== PIXELS * 4) fail('the picture must be 240 x 320');
  const b = new Uint8Array(BOOT.SIZE);
  putTxt(b, 0, BOOT.MAGIC, 4);
  p16(b, 4, BOOT.W);
  p16(b, 6, BOOT.H);
  for (let i = 0, o = BOOT.HEAD; i < PIXELS; i++, o += 2) {
    const q = i * 4;
    p16(b, o, (((pixels[q] ?? 0) >> 3) << 11) | (((pixels[q + 1] ?? 0) >> 2) << 5) | ((pixels[q + 2] ?? 0) >> 3));
  }
  return b;
}

/** Whether the header is this format's: "QLBI", 240 wide, 320 high. */
const headerOk = (b: Bytes): boolean => txt(b, 0, 4) === BOOT.MAGIC && u16(b, 4) === BOOT.W && u16(b, 6) === BOOT.H;

/**
 * Screen pixels of the radio's picture bytes, or undefined when they are not a
 * picture of this format. This is also the check that stored or read bytes are a
 * whole picture, so a short input is refused; `pad` shows a short one anyway,
 * its missing pixels black.
 */
export function pixelsFromBoot(bytes: Bytes, pad = false): Uint8ClampedArray | undefined {
  if (!headerOk(bytes)) return undefined;
  if (!pad && bytes.length !== BOOT.SIZE) return undefined;
  const px = new Uint8ClampedArray(PIXELS * 4);
  for (let i = 0, o = BOOT.HEAD; i < PIXELS; i++, o += 2) {
    const v = u16(bytes, o);
    const q = i * 4;
    px[q] = FIVE[v >> 11] ?? 0;
    px[q + 1] = SIX[(v >> 5) & 63] ?? 0;
    px[q + 2] = FIVE[v & 31] ?? 0;
    px[q + 3] = 255;
  }
  return px;
}
