// The DMR ID database on the radio: cleared with 'K', its record sectors written
// with 'D' from radio sector 1 on, the header (sector 0) last, so a write cut short
// leaves an empty database. Checked by the count the radio reports afterwards.
import { LIM, SECTOR, PARTS } from '../core';
import { type IdBuild, type RadioIdRow, idParse, txt, u32 } from '../image';
import { type Commands, EMPTY, type Progress, counted, must, quiet, sectorPart } from './area-commands';
import { needReads } from './caps';
import { AREA, readArea } from './read-back';
import { NoAnswer } from './no-answer';

export const IDS_NOT_CLEARED = "the radio couldn't clear its ID database";

const REC = 24;

async function writeSector(r: Commands, s: number, sector: Uint8Array): Promise<void> {
  for (let part = 0; part < PARTS; part++) {
    await must(r, 'D', sectorPart(s, part, sector.subarray(part * 1024, (part + 1) * 1024)), 4000, `the flash write failed at sector ${s}`);
  }
}

/** Writes the database; gives the count the radio reports afterwards, or none when it does not say. */
export async function writeIds(r: Commands, build: IdBuild, progress: Progress = quiet): Promise<number | undefined> {
  await must(r, 'K', EMPTY, 4000, IDS_NOT_CLEARED);
  const sector = new Uint8Array(SECTOR);
  for (let s = 0; s < build.sectors; s++) {
    // Zero past the last record, as the radio expects.
    sector.fill(0);
    sector.set(build.recs.subarray(s * SECTOR, (s + 1) * SECTOR));
    await writeSector(r, s + 1, sector);
    progress((s + 1) / (build.sectors + 1));
  }
  await writeSector(r, 0, build.head);
  progress(1);
  let count: number | undefined;
  try {
    count = (await r.holds()).ids;
  } catch (e) {
    if (!(e instanceof NoAnswer)) throw e;
  }
  r.log(`ID database: ${counted(build.n)} written, the radio reports ${count === undefined ? 'no count' : counted(count)}`);
  return count;
}

/** The records in the radio's database, at most `LIM.idMax`; none when it holds no database. */
export async function readIds(r: Commands, progress: Progress = quiet): Promise<RadioIdRow[]> {
  needReads(r.info);
  const head = await readArea(r, AREA.ids, 0);
  if (txt(head, 0, 4) !== 'QLID' || head[8] !== REC) {
    progress(1);
    return [];
  }
  const n = Math.min(u32(head, 4), LIM.idMax);
  const k = Math.ceil((n * REC) / SECTOR);
  const recs = new Uint8Array(k * SECTOR);
  for (let s = 1; s <= k; s++) {
    recs.set(await readArea(r, AREA.ids, s), (s - 1) * SECTOR);
    progress(s / k);
  }
  progress(1);
  return idParse(recs, n);
}
