// Which channels the table shows: the view (a zone of yours, every channel,
// the Memories or one of the radio's own zones), its rows, and the filter.
import { MODES, fmtFreq, toneText } from '../../core';
import type { EditorState, Rec } from '../../core';
import { layout } from '../../image';
import { type Problem, type ProblemIndex, entryProblems, sortList } from '../../state';

export type View =
  | { readonly kind: 'zone'; readonly zi: number }
  | { readonly kind: 'all' }
  | { readonly kind: 'mem' }
  | { readonly kind: 'ro'; readonly ri: number };

/** A row: its position in the view (member, memory or list position), the record's identifier, the record. */
export interface Row {
  readonly pos: number;
  readonly id: string;
  readonly rec: Rec;
}

/** The All view's own order: a sort key and its direction, or none (the radio's order). */
export interface ViewSort {
  readonly key: string;
  readonly desc: boolean;
}

/** The mode filter: every mode, one mode value, or the rows with problems. */
export type ModeFilter = 'all' | 'problems' | number;

export interface Filter {
  readonly text: string;
  readonly mode: ModeFilter;
}

export const NO_FILTER: Filter = { text: '', mode: 'all' };

export const filterOn = (f: Filter): boolean => f.text.trim() !== '' || f.mode !== 'all';

/** Whether two views show the same list. */
export const sameView = (a: View, b: View): boolean =>
  a.kind === b.kind && (a.kind !== 'zone' || a.zi === (b as typeof a).zi) && (a.kind !== 'ro' || a.ri === (b as typeof a).ri);

/** Every channel once, in the order the channel area stores them. */
function allRecs(st: EditorState): Rec[] {
  return layout(st).ids.flatMap((id) => {
    const r = st.recs[id];
    return r ? [r] : [];
  });
}

/** The rows of a view, before the filter; members whose record is missing are skipped. */
export function viewRows(st: EditorState, view: View, sort: ViewSort | null = null): Row[] {
  switch (view.kind) {
    case 'zone': {
      const out: Row[] = [];
      (st.zones[view.zi]?.members ?? []).forEach((id, pos) => {
        const rec = st.recs[id];
        if (rec) out.push({ pos, id, rec });
      });
      return out;
    }
    case 'all': {
      const recs = allRecs(st);
      const order = sort ? sortList(recs, sort.key, sort.desc) : recs.map((_, i) => i);
      return order.map((i, pos) => ({ pos, id: recs[i]!.id, rec: recs[i]! }));
    }
    case 'mem':
      return st.mem.map((rec, pos) => ({ pos, id: rec.id, rec }));
    case 'ro':
      return (st.roz[view.ri]?.chans ?? []).map((rec, pos) => ({ pos, id: rec.id, rec }));
  }
}

const NONE: readonly Problem[] = [];

/** A row's problems: none in a radio zone; in Memories those of its position; else its record's, and in a zone its entry's. */
export function rowProblems(ix: ProblemIndex, view: View, row: Row): readonly Problem[] {
  switch (view.kind) {
    case 'ro': return NONE;
    case 'mem': return ix.byMem.get(row.pos) ?? NONE;
    case 'all': return ix.byRec.get(row.id) ?? NONE;
    case 'zone': return entryProblems(ix, view.zi, row.pos, row.id);
  }
}

/** Whether a row passes the search text (already trimmed and lower-cased). */
export function matchesText(r: Rec, q: string): boolean {
  if (!q) return true;
  if (r.name.toLowerCase().includes(q)) return true;
  if (fmtFreq(r.rx).includes(q) || fmtFreq(r.tx).includes(q)) return true;
  if (/^\d+$/.test(q) && r.tg === Number(q)) return true;
  const rt = toneText(r.rxTone).toLowerCase();
  const tt = toneText(r.txTone).toLowerCase();
  return (rt !== '' && rt === q) || (tt !== '' && tt === q);
}

/** The rows the filter keeps: the search text, then exactly the mode value or the rows with problems. */
export function filterRows(rows: readonly Row[], f: Filter, problemsOf: (row: Row) => readonly Problem[]): readonly Row[] {
  if (!filterOn(f)) return rows;
  const q = f.text.trim().toLowerCase();
  return rows.filter((row) => {
    if (!matchesText(row.rec, q)) return false;
    if (f.mode === 'problems') return problemsOf(row).length > 0;
    return f.mode === 'all' || row.rec.mode === f.mode;
  });
}

/** The mode filter's choices: "All modes", every mode, "With problems". */
export const MODE_FILTERS: readonly { readonly v: ModeFilter; readonly label: string }[] = [
  { v: 'all', label: 'All modes' },
  ...MODES.map((m) => ({ v: m.v as ModeFilter, label: m.label })),
  { v: 'problems', label: 'With problems' },
];
