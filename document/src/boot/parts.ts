// The picture cut into the 1024-byte parts the link writes, four to a sector.
import type { Bytes } from '../image';
import { BOOT } from './picture';

const SEC = 4096;
const PART = 1024;

/** One write of the link: a sector of the picture area, a part 0-3 of it, and its 1024 bytes. */
export interface BootPart {
  readonly sector: number;
  readonly part: number;
  readonly data: Bytes;
}

/** All 38 x 4 parts in order, each filled with 0xFF past the end of the picture. */
export function bootParts(bytes: Bytes): BootPart[] {
  const end = Math.min(bytes.length, BOOT.SIZE);
  const out: BootPart[] = [];
  for (let sector = 0; sector < BOOT.SECTORS; sector++) {
    for (let part = 0; part < SEC / PART; part++) {
      const data = new Uint8Array(PART).fill(0xff);
      const from = sector * SEC + part * PART;
      if (from < end) data.set(bytes.subarray(from, Math.min(from + PART, end)));
      out.push({ sector, part, data });
    }
  }
  return out;
}
