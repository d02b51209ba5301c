// Draws the product's icon (a hand-held radio showing a channel list) at every
// size the launcher and the page need, as PNG files: node tools/icons.mjs <folder>.
// Shapes are signed-distance functions sampled 4x4 per pixel, so every size is
// drawn from the same geometry and the output is the same bytes on every run.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

export const SIZES = [16, 24, 32, 48, 64, 96, 128];

// Distance from (x, y) to a rounded rectangle; negative inside. Unit square coordinates.
const roundRect = (x, y, x0, y0, x1, y1, r) => {
  const cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const qx = Math.abs(x - cx) - (x1 - x0) / 2 + r;
  const qy = Math.abs(y - cy) - (y1 - y0) / 2 + r;
  return Math.hypot(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - r;
};
const circle = (x, y, cx, cy, r) => Math.hypot(x - cx, y - cy) - r;

const rgb = (hex) => [parseInt(hex.slice(1, 3), 16), parseInt(hex.slice(3, 5), 16), parseInt(hex.slice(5, 7), 16)];
const mix = (a, b, t) => a.map((v, i) => v + (b[i] - v) * t);

// Layers from back to front: [shape, colour at (x, y)].
const TOP = rgb('#2f86e8'), BOTTOM = rgb('#123c7a'), BODY = rgb('#eef3fa'), SCREEN = rgb('#143e78'), LIST = rgb('#8fd0ff'), KEY = rgb('#9aa8bd');
const LAYERS = [
  [(x, y) => roundRect(x, y, 0.02, 0.02, 0.98, 0.98, 0.2), (x, y) => mix(TOP, BOTTOM, y)],
  [(x, y) => roundRect(x, y, 0.31, 0.06, 0.39, 0.34, 0.04), () => BODY],
  [(x, y) => roundRect(x, y, 0.27, 0.26, 0.73, 0.94, 0.08), () => BODY],
  [(x, y) => roundRect(x, y, 0.33, 0.33, 0.67, 0.6, 0.03), () => SCREEN],
  ...[0.39, 0.465, 0.54].map((ly, i) => [(x, y) => roundRect(x, y, 0.37, ly - 0.022, i === 1 ? 0.58 : 0.63, ly + 0.022, 0.02), () => LIST]),
  ...[0.4, 0.5, 0.6].flatMap((kx) => [0.71, 0.83].map((ky) => [(x, y) => circle(x, y, kx, ky, 0.035), () => KEY])),
];

export function draw(size) {
  const px = new Uint8Array(size * size * 4);
  const N = 4;
  for (let j = 0; j < size; j++) {
    for (let i = 0; i < size; i++) {
      let r = 0, g = 0, b = 0, a = 0;
      for (let sj = 0; sj < N; sj++) {
        for (let si = 0; si < N; si++) {
          const x = (i + (si + 0.5) / N) / size, y = (j + (sj + 0.5) / N) / size;
          let c = null;
          for (const [shape, colour] of LAYERS) if (shape(x, y) <= 0) c = colour(x, y);
          if (c) { r += c[0]; g += c[1]; b += c[2]; a += 1; }
        }
      }
      const o = (j * size + i) * 4;
      // Colour is averaged over covered samples only (straight alpha).
      if (a) { px[o] = Math.round(r / a); px[o + 1] = Math.round(g / a); px[o + 2] = Math.round(b / a); }
      px[o + 3] = Math.round((a / (N * N)) * 255);
    }
  }
  return px;
}

const CRC = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc32 = (buf) => {
  let c = 0xffffffff;
  for (const byte of buf) c = CRC[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};
const chunk = (type, data) => {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'ascii');
  Buffer.from(data).copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
};

export function png(size, rgba) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0);
  ihdr.writeUInt32BE(size, 4);
  ihdr.set([8, 6, 0, 0, 0], 8); // 8-bit RGBA, no interlace
  const raw = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; y++) Buffer.from(rgba.buffer, y * size * 4, size * 4).copy(raw, y * (size * 4 + 1) + 1);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('IDAT', deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

if (process.argv[1] && import.meta.filename === process.argv[1]) {
  const dir = process.argv[2] ?? 'build/icons';
  mkdirSync(dir, { recursive: true });
  for (const size of SIZES) writeFileSync(join(dir, `icon-${size}.png`), png(size, draw(size)));
}
