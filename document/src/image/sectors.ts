// Which sectors a read of the channel area needs: the header and member list
// first, then only the record sectors the zones point at, then the tail.
import { LIM } from '../core';
import type { Bytes } from './bytes';
import { txt, u16 } from './bytes';
import { IMG, MEMB_N, ZONE_AT, ZONE_LEN } from './area';

/** Member entries that sector 1 holds; sector 2 holds the rest. */
const HALF = MEMB_N / 2;
/** Sectors past the last record: the tail, the kept spans and the names table. */
const LAST_SECTORS = [42, 43, 44, 45, 46, 47];

/** The sectors to read first, and the end of the used member list. */
export interface FirstRead {
  readonly sectors: readonly number[];
  readonly mx: number;
}

/** From sector 0 as read: sectors 0 and 1, and 2 when the zones use more than half the member list. */
export function sectorsToRead(h: Bytes): FirstRead {
  if (txt(h, 0, 4) !== 'QLC1') return { sectors: [0, 1], mx: 0 };
  const nz = Math.min(u16(h, 4), LIM.zones);
  let mx = 0;
  for (let z = 0; z < nz; z++) {
    const o = ZONE_AT + ZONE_LEN * z;
    const end = u16(h, o + 16) + u16(h, o + 18);
    if (u16(h, o + 16) < MEMB_N && end <= MEMB_N && end > mx) mx = end;
  }
  return { sectors: mx > HALF ? [0, 1, 2] : [0, 1], mx };
}

/** Member-list sectors as read, by sector number. */
export type SectorMap = ReadonlyMap<number, Bytes> | Readonly<Record<number, Bytes>>;

const sectorOf = (m: SectorMap, s: number): Bytes | undefined =>
  m instanceof Map ? m.get(s) : (m as Readonly<Record<number, Bytes>>)[s];

/** The further sectors to read, ascending: those holding the records the used member entries point at, then 42 to 47. */
export function recordSectors(mx: number, memberSectors: SectorMap): number[] {
  const need = new Set<number>(LAST_SECTORS);
  const s1 = sectorOf(memberSectors, 1);
  const s2 = sectorOf(memberSectors, 2);
  const end = Math.min(mx, MEMB_N);
  for (let i = 0; i < end; i++) {
    const sec = i < HALF ? s1 : s2;
    if (!sec) continue;
    const n = u16(sec, 2 * (i % HALF));
    if (n >= LIM.recs) continue;
    const at = IMG.REC * n;
    need.add(3 + Math.floor(at / IMG.SEC));
    need.add(3 + Math.floor((at + IMG.REC - 1) / IMG.SEC));
  }
  return [...need].sort((a, b) => a - b);
}
