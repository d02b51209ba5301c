// The problems list indexed the three ways the tables look it up, and the
// place each problem is named by in the problems list.
import type { EditorState } from '../core';
import type { Problem } from './check';

/** The problems of the tables' rows. */
export interface ProblemIndex {
  /** memory problems by position in `mem` */
  readonly byMem: ReadonlyMap<number, readonly Problem[]>;
  /** a record's own problems, by identifier (not the comparisons between entries of a zone) */
  readonly byRec: ReadonlyMap<string, readonly Problem[]>;
  /** the rest that point at a zone entry, by `entryKey` */
  readonly byEntry: ReadonlyMap<string, readonly Problem[]>;
}

/** The key of a zone entry in `byEntry`. */
export const entryKey = (zone: number, pos: number): string => zone + ':' + pos;

// The two comparisons between entries of one zone belong to the entry, not to
// the record: the same record elsewhere is not a copy of anything there.
const comparesEntries = (p: Problem): boolean => p.msg.startsWith('Same as') || p.msg.startsWith('Name also');

function add<K>(m: Map<K, Problem[]>, k: K, p: Problem): void {
  const list = m.get(k);
  if (list) list.push(p);
  else m.set(k, [p]);
}

export function indexProblems(list: readonly Problem[]): ProblemIndex {
  const byMem = new Map<number, Problem[]>();
  const byRec = new Map<string, Problem[]>();
  const byEntry = new Map<string, Problem[]>();
  for (const p of list) {
    if (p.mem && p.pos !== undefined) add(byMem, p.pos, p);
    else if (p.rec !== undefined && !comparesEntries(p)) add(byRec, p.rec, p);
    else if (p.zone !== undefined && p.pos !== undefined) add(byEntry, entryKey(p.zone, p.pos), p);
  }
  return { byMem, byRec, byEntry };
}

const NONE: readonly Problem[] = [];

/** A row of a zone's table: its record's problems and those of its zone and position. */
export function entryProblems(ix: ProblemIndex, zone: number, pos: number, id: string): readonly Problem[] {
  const own = ix.byRec.get(id) ?? NONE;
  const here = ix.byEntry.get(entryKey(zone, pos)) ?? NONE;
  return here.length ? [...own, ...here] : own;
}

/** Where the problems list says a problem is. */
export function problemPlace(st: EditorState, p: Problem): string {
  if (p.mem && p.pos !== undefined) return `Memories #${p.pos + 1}`;
  if (p.zone !== undefined) {
    const name = st.zones[p.zone]?.name || 'Zone';
    return p.pos !== undefined ? `${name} #${p.pos + 1}` : name;
  }
  if (p.rxg !== undefined) return `Receive list ${p.rxg + 1}`;
  if (p.tgn !== undefined) return p.tgn >= 0 ? `Talk group names #${p.tgn + 1}` : 'Talk group names';
  if (p.rpt !== undefined) return p.rpt >= 0 ? `Repeaters #${p.rpt + 1}` : 'Repeaters';
  if (p.sat !== undefined) return p.sat >= 0 ? `Satellites #${p.sat + 1}` : 'Satellites';
  if (p.ident !== undefined) return 'Radio: identity';
  return 'Totals';
}
