// CRC-32 in its ZIP form, and one checksum per flash sector: the radio reports the same
// values for its channel area, so a write reads and writes only the sectors that differ.
import { SECTOR } from '../core';

const TABLE = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

/** The CRC-32 of `n` bytes of `b` from `o` (to the end by default). */
export function crc32(b: Uint8Array, o = 0, n = b.length - o): number {
  let c = 0xffffffff;
  const end = Math.min(b.length, o + n);
  for (let i = o; i < end; i++) c = TABLE[(c ^ b[i]!) & 0xff]! ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

/** One CRC-32 per 4096-byte sector of an image, in sector order. */
export function sectorCrcs(img: Uint8Array): number[] {
  const out: number[] = [];
  for (let o = 0; o < img.length; o += SECTOR) out.push(crc32(img, o, SECTOR));
  return out;
}
