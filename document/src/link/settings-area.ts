// The settings block on the radio: a working copy opened with 'O', read with 'R'
// in 512-byte pieces, written with 'W' in 256-byte pieces and saved with 'C'
// without a restart. Nothing reaches the radio's flash before the save, so a
// write cut short leaves the saved block as it was.
import { fail } from '../core';
import { type Commands, EMPTY, type Progress, must, okByte, quiet } from './area-commands';
import { needSettings } from './caps';

/** What a settings write gives. */
export interface SettingsWrite {
  /** the radio's own read-back after saving matched */
  readonly ok: boolean;
  /** the block written */
  readonly block: Uint8Array;
  /** the block as read just before */
  readonly before: Uint8Array;
}

export const NOT_OPENED = "the radio didn't open its settings";
export const NOT_A_BLOCK = 'settings block?';

const READ = 512;
const WRITE = 256;
/** The radio takes neither the first nor the last 4 bytes over the link. */
const EDGE = 4;

const sizeOf = (r: Commands): number => r.info?.settingsSize ?? 0;

/** The block as it stands, in 512-byte reads of whatever 'R' reads now. */
async function readBlock(r: Commands, progress: Progress): Promise<Uint8Array> {
  const size = sizeOf(r);
  const out = new Uint8Array(size);
  for (let o = 0; o < size; o += READ) {
    const n = Math.min(READ, size - o);
    out.set(await r.cmd('R', Uint8Array.of(o & 0xff, o >>> 8, n & 0xff, n >>> 8), 1500, 0, n), o);
    progress((o + n) / size);
  }
  return out;
}

/** The settings block, `settingsSize` bytes, from a freshly opened working copy. */
export async function readSettings(r: Commands, progress: Progress = quiet): Promise<Uint8Array> {
  needSettings(r.info);
  await must(r, 'O', EMPTY, 1500, NOT_OPENED);
  return readBlock(r, progress);
}

/**
 * Reads the block afresh, writes `patch` of it from byte 4 to 4 bytes before its
 * end, and saves it without a restart.
 */
export async function writeSettings(r: Commands, patch: (block: Uint8Array) => Uint8Array, progress: Progress = quiet): Promise<SettingsWrite> {
  const before = await readSettings(r);
  const size = sizeOf(r);
  const block = patch(before.slice());
  if (!(block instanceof Uint8Array) || block.length !== size) fail(NOT_A_BLOCK);
  for (let o = EDGE; o < size - EDGE; o += WRITE) {
    const n = Math.min(WRITE, size - EDGE - o);
    const payload = new Uint8Array(2 + n);
    payload[0] = o & 0xff;
    payload[1] = o >>> 8;
    payload.set(block.subarray(o, o + n), 2);
    await must(r, 'W', payload, 1500, `the radio refused a write at ${o}`);
    progress((o + n) / size);
  }
  const ok = okByte(await r.cmd('C', Uint8Array.of(0), 4000, 1));
  r.log(`settings: ${ok ? 'saved, read back right' : 'saved, read-back failed'}; turn the radio off and on to start with them`);
  return { ok, block, before };
}

/**
 * Right after a save: the whole block read again (without a new 'O'), and for each
 * range [start, end) that differs from `block`, its first differing offset.
 */
export async function verifySettings(r: Commands, block: Uint8Array, ranges: readonly (readonly [number, number])[], progress: Progress = quiet): Promise<number[]> {
  needSettings(r.info);
  const got = await readBlock(r, progress);
  const out: number[] = [];
  for (const [start, end] of ranges) {
    for (let i = start; i < end; i++) {
      if (got[i] !== block[i]) {
        out.push(i);
        break;
      }
    }
  }
  return out;
}
