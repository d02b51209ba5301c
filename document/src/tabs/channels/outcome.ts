// What an action of the tab comes to, worked out without the page: a step to
// commit with what to say and select afterwards, or only a message.
import type { EditorState } from '../../core';
import type { Look } from '../../ui';

/** A change to commit as one step. */
export interface Step {
  readonly state: EditorState;
  readonly label: string;
  /** the message after the commit; it offers Undo unless `noUndo` */
  readonly say?: string;
  readonly look?: Look;
  readonly noUndo?: boolean;
  /** a second message, shown before `say` (a share that skipped some channels) */
  readonly also?: string;
  /** the positions in the view to select afterwards */
  readonly select?: readonly number[];
}

/** A message and no change: a refusal (`bad`) or a plain note. */
export interface Told {
  readonly told: string;
  readonly look: Look;
}

export type Outcome = Step | Told;

export const told = (message: string, look: Look = 'bad'): Told => ({ told: message, look });
export const isTold = (o: Outcome): o is Told => 'told' in o;

export const ZONES_FULL = 'The radio holds 128 zones.';
export const CHANNELS_FULL = 'The radio holds 4,000 channels.';
export const MEMORIES_FULL = 'Memories hold 64 channels.';
