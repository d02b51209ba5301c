// The look at the radio before a write: which channel area sectors differ (by the
// radio's checksums, or by reading the whole area on older firmware), the
// radio's settings block with the job's patch applied to a copy, and, where the
// firmware can read back, its lists and picture. Then which parts are to do.
import { SECTOR } from '../core';
import { diffSectors, sectorCrcs } from '../ease';
import { KEEP, KEEP_TN, parseTgn } from '../image';
import type { Radio } from '../link';
import { buildRpt } from '../rpt';
import { buildSats } from '../sat';
import { changedRanges } from '../settings';
import type { Progress } from './person';
import type { Look, Seen, WriteJob, WritePart } from './write-job';

export const READ_FIRST = "Quelta 1.4.1 says at once what differs; this radio's Quelta is older, so its channel area is read first.";

const NOT_SEEN = { seen: false } as const;
const seen = <T>(has: T | undefined): Seen<T> => ({ seen: true, has });

export const sameBytes = (a: Uint8Array | undefined, b: Uint8Array | undefined): boolean =>
  !!a && !!b && a.length === b.length && a.every((v, i) => v === b[i]);

const namesTable = (img: Uint8Array): boolean => !!parseTgn(img.subarray(KEEP_TN.from, KEEP_TN.to));

/**
 * The image a write from the editor sends: the spans of the channel area the
 * editor does not interpret come from the editor's last read, which may be of
 * another radio or older firmware, so the radio's own bytes there (read in this
 * job) are written instead. Sectors 46 and 47 stay the job's while either side
 * holds a names table there: those are the editor's talk group names, or their
 * removal.
 */
export function withRadioSpans(img: Uint8Array, radio: Uint8Array): Uint8Array {
  const out = img.slice();
  for (const a of KEEP) out.set(radio.subarray(a.from, a.to), a.from);
  if (!namesTable(img) && !namesTable(radio)) out.set(radio.subarray(KEEP_TN.from, KEEP_TN.to), KEEP_TN.from);
  return out;
}

/** Reads what the radio has of the job's parts; the bar goes to 1. */
export async function lookAtRadio(job: WriteJob, radio: Radio, p: Progress): Promise<Look> {
  let img: Uint8Array | undefined;
  let radioImg: Uint8Array | undefined;
  let sectors: number[] = [];
  const hash = radio.canHash();
  if (job.ch) {
    if (hash) {
      const theirs = await radio.crcs();
      const differ = sectorCrcs(job.ch).flatMap((c, s) => (c === theirs[s] ? [] : [s]));
      // Sectors whose checksums agree are taken as equal and not read.
      radioImg = job.ch.slice();
      for (const [i, s] of differ.entries()) {
        radioImg.set(await radio.readSector(s), s * SECTOR);
        p.prog((0.6 * (i + 1)) / differ.length);
      }
    } else {
      p.msg(READ_FIRST);
      radioImg = await radio.readChannelsAll((f) => p.prog(0.6 * f));
    }
    img = job.restoring === undefined ? withRadioSpans(job.ch, radioImg) : job.ch;
    sectors = diffSectors(img, radioImg);
  }
  let set: Uint8Array | undefined;
  let setNew: Uint8Array | undefined;
  if (job.set) {
    set = await radio.readSettings();
    setNew = job.set.patch(set.slice());
  }
  p.prog(0.6);
  const reads = radio.canRead();
  const rpt = job.rpt && reads ? seen(await radio.readRpt((f) => p.prog(0.6 + 0.1 * f))) : NOT_SEEN;
  const sats = job.sats && reads ? seen(await radio.readSats()) : NOT_SEEN;
  const boot = job.boot && reads ? seen(await radio.readBoot((f) => p.prog(0.7 + 0.3 * f))) : NOT_SEEN;
  p.prog(1);
  return {
    ...(img ? { img } : {}), ...(radioImg ? { radioImg } : {}), sectors, hash,
    ...(set ? { set } : {}), ...(setNew ? { setNew } : {}), rpt, sats, boot,
  };
}

/** Whether the radio's repeaters, built again the same way, give the very bytes the job writes. */
function sameRepeaters(job: WriteJob, look: Look): boolean {
  if (!job.rpt || !look.rpt.seen) return false;
  if ('reset' in job.rpt) return look.rpt.has === undefined;
  const has = look.rpt.has;
  if (!has) return false;
  try {
    const theirs = buildRpt(has);
    const ours = job.rpt.build;
    return sameBytes(theirs.header, ours.header) && theirs.sectors.length === ours.sectors.length &&
      theirs.sectors.every((s, i) => sameBytes(s, ours.sectors[i]));
  } catch {
    return false;
  }
}

function sameSatellites(job: WriteJob, look: Look): boolean {
  if (!job.sats || !look.sats.seen) return false;
  if ('reset' in job.sats) return look.sats.has === undefined;
  const has = look.sats.has;
  if (!has) return false;
  try {
    return sameBytes(buildSats(has), job.sats.sec);
  } catch {
    return false;
  }
}

function samePicture(job: WriteJob, look: Look): boolean {
  if (!job.boot || !look.boot.seen) return false;
  if ('erase' in job.boot) return look.boot.has === undefined;
  return sameBytes(look.boot.has, job.boot.bytes);
}

/** The parts of the job that differ from what the radio has. */
export function toDo(job: WriteJob, look: Look): Record<WritePart, boolean> {
  return {
    ch: !!job.ch && look.sectors.length > 0,
    set: !!job.set && !!look.set && !!look.setNew && changedRanges(look.set, look.setNew).length > 0,
    ids: !!job.ids,
    rpt: !!job.rpt && !sameRepeaters(job, look),
    sat: !!job.sats && !sameSatellites(job, look),
    boot: !!job.boot && !samePicture(job, look),
  };
}

