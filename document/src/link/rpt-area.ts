// The repeater list on the radio: cleared with 'J' (the radio then uses the
// firmware's own list), its record sectors written with 'Q' from radio sector 1
// on, the header (sector 0) last. Checked by the count the radio reports.
import { SECTOR, PARTS, fail } from '../core';
import { txt, u32 } from '../image';
import { type Repeater, type RptArea, parseRpt } from '../rpt';
import { type Commands, EMPTY, type Progress, counted, must, quiet, sectorPart } from './area-commands';
import { needReads } from './caps';
import { AREA, readArea } from './read-back';
import type { Holdings } from './replies';

export const TOO_MANY = 'too many repeaters';
export const RPT_NOT_CLEARED = "the radio didn't clear its repeater list";
export const RPT_NOT_RESET = "the radio couldn't clear its repeater list";

/** Record sectors the area has room for after its header. */
const RECORD_SECTORS = 47;
/** Bytes of the area after its header sector. */
const ROOM = 0x30000 - SECTOR;

async function writeSector(r: Commands, s: number, sector: Uint8Array): Promise<void> {
  for (let part = 0; part < PARTS; part++) {
    await must(r, 'Q', sectorPart(s, part, sector.subarray(part * 1024, (part + 1) * 1024)), 4000, `the flash write failed at repeater sector ${s}`);
  }
}

/** Writes the repeater list built by `buildRpt`; gives what the radio holds afterwards. */
export async function writeRpt(r: Commands, build: RptArea, progress: Progress = quiet): Promise<Holdings> {
  const k = build.sectors.length;
  if (k > RECORD_SECTORS) fail(TOO_MANY);
  await must(r, 'J', EMPTY, 4000, RPT_NOT_CLEARED);
  for (let s = 0; s < k; s++) {
    await writeSector(r, s + 1, build.sectors[s]!);
    progress((s + 1) / (k + 1));
  }
  await writeSector(r, 0, build.header);
  progress(1);
  const h = await r.holds();
  r.log(`repeaters: ${counted(build.n)} written, the radio reports ${counted(h.rpt)}`);
  return h;
}

/** Back to the firmware's own list. */
export async function resetRpt(r: Commands): Promise<Holdings> {
  await must(r, 'J', EMPTY, 4000, RPT_NOT_RESET);
  return r.holds();
}

/** The list a computer wrote to the radio, or none when it uses the firmware's own. */
export async function readRpt(r: Commands, progress: Progress = quiet): Promise<Repeater[] | undefined> {
  needReads(r.info);
  const head = await readArea(r, AREA.rpt, 0);
  const size = head[8] ?? 0;
  if (txt(head, 0, 4) !== 'QLRP' || (size !== 32 && size !== 48)) {
    progress(1);
    return undefined;
  }
  const n = Math.min(u32(head, 4) & 0xffffff, Math.floor(ROOM / size));
  const k = Math.ceil((n * size) / SECTOR);
  const sectors: Uint8Array[] = [];
  for (let s = 0; s < k; s++) {
    sectors.push(await readArea(r, AREA.rpt, s + 1));
    progress((s + 1) / (k + 1));
  }
  progress(1);
  return parseRpt(head, sectors) ?? undefined;
}
