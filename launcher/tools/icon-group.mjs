// Packs PNG images into one .ico file, each image stored as PNG (Windows Vista and
// later read these): node icon-group.mjs <out.ico> <image.png>...
// Widths and heights come from each PNG's own header, so the entries cannot disagree.
import { readFileSync, writeFileSync } from 'node:fs';

const [out, ...inputs] = process.argv.slice(2);
if (!out || inputs.length === 0) {
  console.error('usage: node icon-group.mjs <out.ico> <image.png>...');
  process.exit(2);
}

const PNG = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const images = inputs.map((path) => {
  const png = readFileSync(path);
  if (!png.subarray(0, 8).equals(PNG) || png.toString('latin1', 12, 16) !== 'IHDR') {
    throw new Error(`${path} is not a PNG image.`);
  }
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
  if (width < 1 || width > 256 || height < 1 || height > 256) throw new Error(`${path}: an icon is 1 to 256 pixels.`);
  return { png, width, height };
});

// ICONDIR (6 bytes), one ICONDIRENTRY (16 bytes) per image, then the images.
const header = Buffer.alloc(6 + 16 * images.length);
header.writeUInt16LE(0, 0);
header.writeUInt16LE(1, 2); // 1: icon
header.writeUInt16LE(images.length, 4);
let offset = header.length;
images.forEach(({ png, width, height }, i) => {
  const at = 6 + 16 * i;
  header.writeUInt8(width % 256, at); // 0 means 256
  header.writeUInt8(height % 256, at + 1);
  header.writeUInt8(0, at + 2); // no palette
  header.writeUInt8(0, at + 3);
  header.writeUInt16LE(1, at + 4); // planes
  header.writeUInt16LE(32, at + 6); // bits per pixel
  header.writeUInt32LE(png.length, at + 8);
  header.writeUInt32LE(offset, at + 12);
  offset += png.length;
});
writeFileSync(out, Buffer.concat([header, ...images.map((image) => image.png)]));
