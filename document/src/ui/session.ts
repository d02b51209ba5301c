// The editor state as the screens see it: the one history, the problems of the
// current state, and undo and redo with their messages.
import type { EditorState } from '../core';
import { History, type Problem, type ProblemIndex, check, indexProblems, redoMessage, undoMessage } from '../state';
import { newState } from '../core';
import { toast, type ToastAction } from './toast';

let history = new History(newState());
let found: readonly Problem[] = [];
let index: ProblemIndex = indexProblems([]);
/** The state the problems are of; the same state is not checked twice. */
let checked: EditorState | null = null;

/** Puts the history in place (at start). */
export function useHistory(h: History): void {
  history = h;
}

/** The history that owns the editor state. */
export const hist = (): History => history;

/** The current editor state. */
export const cur = (): EditorState => history.cur;

/** One change as one undo step; the very current state changes nothing. */
export const commit = (next: EditorState, label: string): boolean => history.commit(next, label);

/** The problems of the current state, as of the last redraw. */
export const problems = (): readonly Problem[] => found;

/** The problems indexed for the tables, as of the last redraw. */
export const problemIndex = (): ProblemIndex => index;

const sameList = (a: readonly Problem[], b: readonly Problem[]): boolean => a.length === b.length && a.every((p, i) => p === b[i]);

/**
 * Works the problems out for the current state. The list stays the same object
 * when it holds the very same problems (the checks keep those of unchanged
 * parts), so a page showing problems can skip them by identity.
 */
export function recheck(): void {
  if (checked === history.cur) return;
  checked = history.cur;
  const next = check(history.cur);
  if (sameList(next, found)) return;
  found = next;
  index = indexProblems(found);
}

/** Undoes the last step and says what was undone. */
export function undo(): void {
  toast(undoMessage(history.undo()));
}

/** Redoes the last undone step and says what was redone. */
export function redo(): void {
  toast(redoMessage(history.redo()));
}

/** The usual toast button: "Undo", as the Undo key. */
export const undoAction: ToastAction = { label: 'Undo', run: undo };
