// What the area operations need of the `Radio` (its commands, holdings, greeting
// and log), and the few shapes of command they all send.
import { PART, fail } from '../core';
import type { Holdings, Info } from './replies';

/** Told how far a long operation has gone, as a fraction from 0 to 1. */
export type Progress = (fraction: number) => void;

/** The part of the `Radio` the area operations use. */
export interface Commands {
  cmd(letter: string, payload?: Uint8Array, ms?: number, tries?: number, len?: number): Promise<Uint8Array>;
  holds(): Promise<Holdings>;
  readonly info: Info | undefined;
  readonly log: (line: string) => void;
}

export const EMPTY: Uint8Array = new Uint8Array(0);

/** Nobody is told. */
export const quiet: Progress = () => undefined;

/** Whether a reply's ok byte says yes; an empty reply is a refusal too. */
export const okByte = (b: Uint8Array): boolean => (b[0] ?? 0) !== 0;

/** Sends a command answered by an ok byte, and fails with `refused` when the radio says no. */
export async function must(r: Commands, letter: string, payload: Uint8Array, ms: number, refused: string): Promise<void> {
  if (!okByte(await r.cmd(letter, payload, ms))) fail(refused);
}

/** [sector low, sector high, part], then the part's bytes when given. */
export function sectorPart(sector: number, part: number, data?: Uint8Array): Uint8Array {
  const out = new Uint8Array(3 + (data ? PART : 0));
  out[0] = sector & 0xff;
  out[1] = (sector >>> 8) & 0xff;
  out[2] = part;
  if (data) out.set(data.subarray(0, PART), 3);
  return out;
}

/**
 * After a write cut short once its header sector had begun to go out: one try of the
 * area's clear, so the radio is left with an empty area rather than a header over
 * parts it never got. Its own failure is not the one to report, so it is ignored.
 */
export async function clearAfterCut(r: Commands, letter: string): Promise<void> {
  try {
    await r.cmd(letter, EMPTY, 4000, 1);
  } catch {
    // The write's own failure is what the user is told.
  }
}

/** A count as the log shows it. */
export const counted = (n: number): string => n.toLocaleString();
