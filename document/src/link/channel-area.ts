// The channel area on the radio: 48 sectors read with 'L' and written with 'H'.
// A write clears the zone list ('Y') first and writes sector 0, the header, last,
// so a write cut short leaves no zones of the user's own rather than zones that
// point at half-written sectors. Checked afterwards by sector checksums ('h') or
// by reading the written sectors back.
import { PARTS, SECTOR, fail } from '../core';
import { sectorCrcs } from '../ease';
import { IMG, recordSectors, sectorsToRead, u32 } from '../image';
import { type Commands, EMPTY, type Progress, clearAfterCut, must, quiet, sectorPart } from './area-commands';
import { canHash, needChannels } from './caps';

/** What a read of the channel area gives. */
export interface ChannelRead {
  /** 48 x 4096 bytes, 0xFF wherever a sector was not read */
  readonly img: Uint8Array;
  /** the sectors read, in the order read */
  readonly sectors: readonly number[];
}

export const STOPPED = 'Stopped.';
export const NOT_AN_IMAGE = 'not a complete channel image';
export const NOT_CLEARED = "the radio couldn't clear its zone list";
export const BAD_CRCS = "the radio's sector checksums came back wrong";
export const NO_CRCS = 'This radio sends no sector checksums: that needs Quelta 1.4.1 or newer.';

const CRC_REPLY = 2 + 4 * IMG.SECS;

/** One sector of the channel area: its four parts read with 'L'. */
export async function readSector(r: Commands, s: number): Promise<Uint8Array> {
  const out = new Uint8Array(SECTOR);
  for (let part = 0; part < PARTS; part++) {
    out.set(await r.cmd('L', sectorPart(s, part), 3000, 0, 1024), part * 1024);
  }
  return out;
}

/**
 * The parts of the channel area the editor needs: the header and member list,
 * the record sectors the zones use, and the sectors past the records.
 * `cancelled` is asked before each record sector.
 */
export async function readChannels(r: Commands, progress: Progress = quiet, cancelled?: () => boolean): Promise<ChannelRead> {
  needChannels(r.info);
  const got = new Map<number, Uint8Array>();
  const read = async (s: number): Promise<Uint8Array> => {
    let b = got.get(s);
    if (!b) {
      b = await readSector(r, s);
      got.set(s, b);
    }
    return b;
  };
  const head = await read(0);
  await read(1);
  const first = sectorsToRead(head);
  for (const s of first.sectors) await read(s);
  const rest = recordSectors(first.mx, got);
  for (let i = 0; i < rest.length; i++) {
    if (cancelled?.()) fail(STOPPED);
    await read(rest[i]!);
    progress((i + 1) / rest.length);
  }
  const img = new Uint8Array(IMG.SIZE).fill(0xff);
  for (const [s, b] of got) img.set(b, s * SECTOR);
  r.log(`read channel area: ${got.size} sectors`);
  return { img, sectors: [...got.keys()] };
}

/** Every sector of the channel area, 0 to 47. */
export async function readChannelsAll(r: Commands, progress: Progress = quiet): Promise<Uint8Array> {
  needChannels(r.info);
  const img = new Uint8Array(IMG.SIZE);
  for (let s = 0; s < IMG.SECS; s++) {
    img.set(await readSector(r, s), s * SECTOR);
    progress((s + 1) / IMG.SECS);
  }
  return img;
}

function needImage(img: unknown): asserts img is Uint8Array {
  if (!(img instanceof Uint8Array) || img.length !== IMG.SIZE) fail(NOT_AN_IMAGE);
}

/** The sectors a write goes in: those given from 1 to 47 once each, ascending, then sector 0. */
export function writeOrder(sectors: readonly number[]): number[] {
  const body = [...new Set(sectors)].filter((s) => Number.isInteger(s) && s >= 1 && s < IMG.SECS);
  return [...body.sort((a, b) => a - b), 0];
}

/**
 * Writes the given sectors of `img`, then sector 0 whether given or not, after
 * clearing the zone list. Gives the sectors written, in order.
 */
export async function writeChannelsAt(r: Commands, img: Uint8Array, sectors: readonly number[], progress: Progress = quiet): Promise<number[]> {
  needChannels(r.info);
  needImage(img);
  const order = writeOrder(sectors);
  await must(r, 'Y', EMPTY, 4000, NOT_CLEARED);
  let header = false;
  try {
    for (let i = 0; i < order.length; i++) {
      const s = order[i]!;
      header = s === 0;
      for (let part = 0; part < PARTS; part++) {
        const at = s * SECTOR + part * 1024;
        await must(r, 'H', sectorPart(s, part, img.subarray(at, at + 1024)), 4000, `the radio couldn't save sector ${s}`);
      }
      progress((i + 1) / order.length);
    }
  } catch (e) {
    // Parts of sector 0 may have gone in without the rest: clear the zone list again.
    if (header) await clearAfterCut(r, 'Y');
    throw e;
  }
  r.log(`wrote channel area: sectors ${order.join(', ')}`);
  return order;
}

/** The radio's CRC-32 of each of its 48 channel area sectors. */
export async function crcs(r: Commands): Promise<number[]> {
  if (!canHash(r.info)) fail(NO_CRCS);
  const b = await r.cmd('h', Uint8Array.of(0), 4000);
  if (b.length !== CRC_REPLY || b[0] !== 0 || b[1] !== IMG.SECS) fail(BAD_CRCS);
  return Array.from({ length: IMG.SECS }, (_, s) => u32(b, 2 + 4 * s));
}

/** The sectors, ascending, whose checksum on the radio differs from the image's. */
export async function verifyCrcs(r: Commands, img: Uint8Array): Promise<number[]> {
  needImage(img);
  const theirs = await crcs(r);
  const ours = sectorCrcs(img);
  const differ = ours.flatMap((c, s) => (c === theirs[s] ? [] : [s]));
  r.log(`verify (checksums): ${differ.length ? `sectors ${differ.join(', ')} differ` : `all ${IMG.SECS} sectors match`}`);
  return differ;
}

/** The given sectors read back; those with any byte unlike the image's, each once, in the order read. */
export async function verifySectors(r: Commands, img: Uint8Array, sectors: readonly number[], progress: Progress = quiet): Promise<number[]> {
  needImage(img);
  const differ: number[] = [];
  for (let i = 0; i < sectors.length; i++) {
    const s = sectors[i]!;
    const got = await readSector(r, s);
    const want = img.subarray(s * SECTOR, (s + 1) * SECTOR);
    if (!differ.includes(s) && got.some((v, k) => v !== want[k])) differ.push(s);
    progress((i + 1) / sectors.length);
  }
  return differ;
}
