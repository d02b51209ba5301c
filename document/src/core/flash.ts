// The radio's flash geometry: erased in 4096-byte sectors, moved over the link in 1024-byte parts.

/** Bytes in one flash sector. */
export const SECTOR = 4096;
/** Bytes in one part of a sector, the most one link command carries. */
export const PART = 1024;
/** Parts in one sector. */
export const PARTS = SECTOR / PART;

/** One part of a sector: its sector index, its part 0-3 and its bytes. */
export interface SectorPart {
  readonly sector: number;
  readonly part: number;
  readonly data: Uint8Array;
}

/**
 * Cuts bytes into whole sectors' parts starting at sector `first`, each part filled
 * with 0xFF (erased flash) past the end of the bytes.
 */
export function sectorParts(bytes: Uint8Array, first = 0, sectors = Math.ceil(bytes.length / SECTOR)): SectorPart[] {
  const out: SectorPart[] = [];
  for (let s = 0; s < sectors; s++) {
    for (let part = 0; part < PARTS; part++) {
      const data = new Uint8Array(PART).fill(0xff);
      const from = s * SECTOR + part * PART;
      if (from < bytes.length) data.set(bytes.subarray(from, Math.min(from + PART, bytes.length)));
      out.push({ sector: first + s, part, data });
    }
  }
  return out;
}
