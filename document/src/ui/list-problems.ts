// The problems of one list (the repeaters, the satellites) by the entry they point at, for a tab's
// table marks and its info line; worked out again only when that list's problems change.
import type { Problem, WritePart } from '../state';
import { problems } from './session';

export interface ListProblems {
  /** The problems of entry i. */
  readonly of: (i: number) => readonly Problem[];
  /** The errors of the list, entries and the list as a whole. */
  readonly errors: () => number;
  /** Takes in the checks' latest problems; false when the list's own are the very ones taken before. */
  readonly refresh: () => boolean;
}

const NONE: readonly Problem[] = [];

/** The problems of `part`, each under the entry `at` gives (undefined: not this list's; below 0: the whole list). */
export function listProblems(part: WritePart, at: (p: Problem) => number | undefined): ListProblems {
  let seen: readonly Problem[] | null = null;
  let own: readonly Problem[] = [];
  let byEntry = new Map<number, Problem[]>();
  let errors = 0;
  return {
    of: (i) => byEntry.get(i) ?? NONE,
    errors: () => errors,
    refresh() {
      const all = problems();
      if (all === seen) return false;
      seen = all;
      const mine = all.filter((p) => p.part === part);
      if (mine.length === own.length && mine.every((p, k) => p === own[k])) return false;
      own = mine;
      byEntry = new Map();
      errors = 0;
      for (const p of mine) {
        const i = at(p);
        if (i === undefined) continue;
        if (p.level === 'error') errors++;
        if (i < 0) continue;
        const list = byEntry.get(i);
        if (list) list.push(p);
        else byEntry.set(i, [p]);
      }
      return true;
    },
  };
}
