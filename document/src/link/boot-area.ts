// The start-up picture on the radio: cleared with 'E', written with 'B' in
// 1024-byte parts, sectors 1 to 37 first and sector 0 (which holds the header)
// last. Checked by the picture flag the radio reports.
import { SECTOR } from '../core';
import { BOOT, bootParts, pixelsFromBoot } from '../boot';
import { txt, u16 } from '../image';
import { type Commands, EMPTY, type Progress, clearAfterCut, must, quiet, sectorPart } from './area-commands';
import { needReads } from './caps';
import { AREA, readArea } from './read-back';
import type { Holdings } from './replies';

export const BOOT_NOT_CLEARED = "the radio didn't clear its boot picture";
export const BOOT_NOT_ERASED = "the radio couldn't erase its boot picture";

/** Writes the picture's bytes; gives what the radio holds afterwards. */
export async function writeBoot(r: Commands, bytes: Uint8Array, progress: Progress = quiet): Promise<Holdings> {
  const all = bootParts(bytes);
  const order = [...all.filter((p) => p.sector !== 0), ...all.filter((p) => p.sector === 0)];
  await must(r, 'E', EMPTY, 4000, BOOT_NOT_CLEARED);
  let header = false;
  try {
    for (let i = 0; i < order.length; i++) {
      const p = order[i]!;
      header = p.sector === 0;
      await must(r, 'B', sectorPart(p.sector, p.part, p.data), 3000, `the boot picture write failed at sector ${p.sector}`);
      progress((i + 1) / order.length);
    }
  } catch (e) {
    // Part of sector 0 may have gone in without the rest: leave no picture instead.
    if (header) await clearAfterCut(r, 'E');
    throw e;
  }
  const h = await r.holds();
  r.log(`boot picture: written, the radio ${h.boot ? 'has one' : 'has none'}`);
  return h;
}

/** Takes the picture off the radio. */
export async function eraseBoot(r: Commands): Promise<Holdings> {
  await must(r, 'E', EMPTY, 4000, BOOT_NOT_ERASED);
  return r.holds();
}

/** The picture's bytes, or none when the radio holds no picture of this format. */
export async function readBoot(r: Commands, progress: Progress = quiet): Promise<Uint8Array | undefined> {
  needReads(r.info);
  const head = await readArea(r, AREA.boot, 0);
  // A header of other sizes is no picture of this format: the rest is not worth reading.
  if (txt(head, 0, 4) !== BOOT.MAGIC || u16(head, 4) !== BOOT.W || u16(head, 6) !== BOOT.H) {
    progress(1);
    return undefined;
  }
  const out = new Uint8Array(BOOT.SIZE);
  out.set(head);
  progress(1 / BOOT.SECTORS);
  for (let s = 1; s < BOOT.SECTORS; s++) {
    const b = await readArea(r, AREA.boot, s);
    out.set(b.subarray(0, Math.min(SECTOR, BOOT.SIZE - s * SECTOR)), s * SECTOR);
    progress((s + 1) / BOOT.SECTORS);
  }
  return pixelsFromBoot(out) ? out : undefined;
}
