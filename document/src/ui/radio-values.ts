// The radio's settings block as last read (or written, or opened from a backup):
// screen state beside the editor state, outside its undo history, which the
// Settings and Studio tabs show as the radio's present values.
import type { RadioBlock } from '../state';
import type { Removal } from './removals';

let held: RadioBlock | undefined;
const listeners = new Set<() => void>();

/** The block last read from the radio, or none. */
export const radioBlock = (): RadioBlock | undefined => held;

/** Replaces the block (the read job, the write job, opening a backup in the editor). */
export function setRadioBlock(v: RadioBlock | undefined): void {
  held = v;
  for (const fn of [...listeners]) fn();
}

/** Calls `fn` after each replacement; the removal stops it. */
export function onRadioBlock(fn: () => void): Removal {
  const own = (): void => fn();
  listeners.add(own);
  return () => {
    listeners.delete(own);
  };
}
