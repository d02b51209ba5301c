// Reading back the radio's lists and picture ('r') and its GPS track ('Z'), a
// 1024-byte part at a time.
import { PARTS, SECTOR } from '../core';
import { type Commands, type Progress, quiet } from './area-commands';

/** The areas 'r' reads back, by number. */
export const AREA = Object.freeze({ boot: 0, ids: 1, rpt: 2, sats: 3 } as const);
export type AreaNumber = (typeof AREA)[keyof typeof AREA];

/** The GPS track's sectors. */
const TRACK_SECTORS = 8;

/** One sector of a list area (0 start-up picture, 1 DMR ID database, 2 repeater list, 3 satellite list). */
export async function readArea(r: Commands, area: AreaNumber, s: number): Promise<Uint8Array> {
  const out = new Uint8Array(SECTOR);
  for (let part = 0; part < PARTS; part++) {
    out.set(await r.cmd('r', Uint8Array.of(area, s & 0xff, (s >>> 8) & 0xff, part), 3000, 0, 1024), part * 1024);
  }
  return out;
}

/** The GPS track's 8 sectors, 32768 bytes. */
export async function track(r: Commands, progress: Progress = quiet): Promise<Uint8Array> {
  const out = new Uint8Array(TRACK_SECTORS * SECTOR);
  for (let s = 0; s < TRACK_SECTORS; s++) {
    for (let part = 0; part < PARTS; part++) {
      out.set(await r.cmd('Z', Uint8Array.of(s, part), 3000, 0, 1024), s * SECTOR + part * 1024);
      progress((s * PARTS + part + 1) / (TRACK_SECTORS * PARTS));
    }
  }
  return out;
}
