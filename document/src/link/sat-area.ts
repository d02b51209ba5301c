// The satellite list on the radio: one sector written with 'U' a part at a time,
// 'V' going back to the built-in list. The parts go in order, the header's part
// first, as the firmware takes them; so a radio that can read back has the sector
// read back, and any difference fails the write. A write that fails once parts
// went out sends the radio back to its built-in list rather than leave a header
// over records it never got.
import { PARTS, SECTOR, fail } from '../core';
import { type Satellite, parseSats } from '../sat';
import { type Commands, EMPTY, type Progress, clearAfterCut, counted, must, okByte, quiet } from './area-commands';
import { canRead, needReads } from './caps';
import { AREA, readArea } from './read-back';
import type { Holdings } from './replies';

export const NOT_A_SAT_SECTOR = 'satellite sector?';
export const SATS_NOT_RESET = "the radio couldn't go back to its own satellites";

const refused = (part: number): string => `the radio didn't take the satellites (part ${part})`;

/** Writes the sector built by `buildSats` holding `count` satellites; gives what the radio holds afterwards. */
export async function writeSats(r: Commands, sector: Uint8Array, count: number, progress: Progress = quiet): Promise<Holdings> {
  if (!(sector instanceof Uint8Array) || sector.length !== SECTOR) fail(NOT_A_SAT_SECTOR);
  // Whether the radio may hold some of the new sector: all but a refused first part.
  let cut = false;
  try {
    for (let part = 0; part < PARTS; part++) {
      const payload = new Uint8Array(1 + 1024);
      payload[0] = part;
      payload.set(sector.subarray(part * 1024, (part + 1) * 1024), 1);
      cut = true;
      if (!okByte(await r.cmd('U', payload, 4000))) {
        cut = part > 0;
        fail(refused(part));
      }
      progress((part + 1) / PARTS);
    }
    if (canRead(r.info)) {
      const got = await readArea(r, AREA.sats, 0);
      const at = got.findIndex((v, i) => v !== sector[i]);
      if (at >= 0) fail(refused(Math.floor(at / 1024)));
    }
  } catch (e) {
    if (cut) await clearAfterCut(r, 'V');
    throw e;
  }
  const h = await r.holds();
  r.log(`satellites: ${counted(count)} written, the radio uses ${counted(h.sats)}${h.satWeb ? ' from the list' : ' built in'}`);
  return h;
}

/** Back to the radio's built-in satellites. */
export async function resetSats(r: Commands): Promise<Holdings> {
  await must(r, 'V', EMPTY, 4000, SATS_NOT_RESET);
  return r.holds();
}

/** The list a computer wrote to the radio, or none when it uses its built-in list. */
export async function readSats(r: Commands, progress: Progress = quiet): Promise<Satellite[] | undefined> {
  needReads(r.info);
  const list = parseSats(await readArea(r, AREA.sats, 0));
  progress(1);
  return list;
}
