import type { EditorState } from '../core';

/** Undo steps kept; the oldest goes when a change would make more. */
export const UNDO_STEPS = 300;

/** One undo or redo step: the state to go back (or forward) to and the label of the change. */
export interface Step {
  readonly state: EditorState;
  readonly label: string;
}

/** Called after every change of the current state; `label` is undefined for a plain redraw. */
export type Listener = (st: EditorState, label: string | undefined) => void;

/**
 * The one owner of the editor state. Every change is a commit with a short
 * label; the steps are earlier state values, which is safe because states are
 * never changed in place.
 */
export class History {
  private state: EditorState;
  private done: readonly Step[] = [];
  private undone: readonly Step[] = [];
  private readonly listeners = new Set<Listener>();

  constructor(st: EditorState) {
    this.state = st;
  }

  get cur(): EditorState {
    return this.state;
  }

  /** The undo steps, oldest first. */
  get past(): readonly Step[] {
    return this.done;
  }

  /** The redo steps, the next one last. */
  get future(): readonly Step[] {
    return this.undone;
  }

  /** Calls `fn` after every change; gives the function that stops it. */
  listen(fn: Listener): () => void {
    this.listeners.add(fn);
    return () => this.listeners.delete(fn);
  }

  /**
   * Makes `next` current as one undo step and empties the redo list. The very
   * current state changes nothing: no step, no listener.
   */
  commit(next: EditorState, label: string): boolean {
    if (next === this.state) return false;
    this.done = [...this.done.slice(this.done.length >= UNDO_STEPS ? this.done.length - UNDO_STEPS + 1 : 0),
      { state: this.state, label }];
    this.undone = [];
    this.set(next, label);
    return true;
  }

  /** Goes back one step; gives its label, or undefined when there is nothing to undo. */
  undo(): string | undefined {
    const step = this.done[this.done.length - 1];
    if (!step) return undefined;
    this.done = this.done.slice(0, -1);
    this.undone = [...this.undone, { state: this.state, label: step.label }];
    this.set(step.state, step.label);
    return step.label;
  }

  /** Goes forward one step; gives its label, or undefined when there is nothing to redo. */
  redo(): string | undefined {
    const step = this.undone[this.undone.length - 1];
    if (!step) return undefined;
    this.undone = this.undone.slice(0, -1);
    this.done = [...this.done, { state: this.state, label: step.label }];
    this.set(step.state, step.label);
    return step.label;
  }

  /** Runs the listeners without a change (a plain redraw). */
  redraw(): void {
    this.emit(undefined);
  }

  private set(st: EditorState, label: string): void {
    this.state = st;
    this.emit(label);
  }

  private emit(label: string | undefined): void {
    for (const fn of [...this.listeners]) fn(this.state, label);
  }
}

/** The message after an undo, given what `undo` returned. */
export const undoMessage = (label: string | undefined): string =>
  label === undefined ? 'Nothing to undo' : 'Undone: ' + label;

/** The message after a redo, given what `redo` returned. */
export const redoMessage = (label: string | undefined): string =>
  label === undefined ? 'Nothing to redo' : 'Redone: ' + label;

/** The undo button's tool tip. */
export function undoTip(h: History): string {
  const step = h.past[h.past.length - 1];
  return step ? `Undo ${step.label} (Ctrl+Z)` : 'Undo (Ctrl+Z)';
}

/** The redo button's tool tip. */
export function redoTip(h: History): string {
  const step = h.future[h.future.length - 1];
  return step ? `Redo ${step.label} (Ctrl+Y)` : 'Redo (Ctrl+Y)';
}
