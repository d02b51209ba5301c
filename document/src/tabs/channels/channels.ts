// The Channels tab's screen state and the actions on it: which view is shown,
// the filter, the sorts, the clipboard memory and the rows being dragged; every
// change goes through `run`, one history step, with its message and the rows
// it selects afterwards.
import type { EditorState } from '../../core';
import type { EditValue, Grid } from '../../grid';
import { autoOffsetOn } from '../../ease';
import { type Problem, problemPlace } from '../../state';
import { commit, cur, dialogOpen, plural, problemIndex, problems, tabOn, toast, undoAction } from '../../ui';
import { type ClipMemory, copyText, pasteInto, pastedRecs } from './clipboard';
import { type ChannelColumn, columnsFor, titleOf } from './columns';
import { type DrawContext, drawContext } from './context';
import { applyEdit, notesMessage } from './edit';
import { type Outcome, isTold } from './outcome';
import { type LastSort, addChannel, duplicateRows, moveRows, needZone, nextViewSort, removeRows, sortRecords } from './row-actions';
import {
  type Filter, NO_FILTER, type Row, type View, type ViewSort, filterOn, filterRows, rowProblems, sameView, viewRows,
} from './view';
import { type CopyMoveKind, type ZoneStep, copyToMemories, pickerRefusal } from './zone-actions';

/** What the tab's parts draw again when the tab asks them to. */
export interface Parts {
  zones(full: boolean): void;
  head(): void;
  details(): void;
}

/** Rows being dragged from the table, with the view they come from. */
export interface DraggedRows {
  readonly view: View;
  readonly rows: readonly Row[];
}

export class Channels {
  view: View = { kind: 'zone', zi: 0 };
  /** the zone last shown, for the zone list to come back to */
  lastZone = 0;
  filter: Filter = NO_FILTER;
  /** the All view's own order */
  viewSort: ViewSort | null = null;
  lastSort: LastSort | null = null;
  clip: ClipMemory | null = null;
  dragged: DraggedRows | null = null;
  /** the rows of the view before the filter, and those shown, as of the last refresh */
  all: readonly Row[] = [];
  shown: readonly Row[] = [];
  ctx: DrawContext;
  grid!: Grid<Row>;
  parts: Parts = { zones: () => undefined, head: () => undefined, details: () => undefined };
  /** the state and problems the table was drawn from */
  private drawnState: EditorState | null = null;
  private drawnProblems: readonly Problem[] | null = null;

  constructor() {
    this.ctx = drawContext(cur(), this.view, problemIndex());
  }

  get st(): EditorState {
    return cur();
  }

  /** The rows of the view, filtered; the grid asks for them at each refresh. */
  computeRows(): readonly Row[] {
    const st = this.st;
    this.ctx = drawContext(st, this.view, problemIndex());
    this.all = viewRows(st, this.view, this.view.kind === 'all' ? this.viewSort : null);
    this.shown = filterRows(this.all, this.filter, (r) => rowProblems(this.ctx.ix, this.view, r));
    return this.shown;
  }

  columns(): readonly ChannelColumn[] {
    return this.grid.columns() as readonly ChannelColumn[];
  }

  /**
   * Redraws after a change of the state: the table only when what it shows
   * changed (only its rows that changed, when the rows are the same ones), the
   * zone list, header and details each from what they drew.
   */
  update(st: EditorState, full: boolean): void {
    this.clampView(st);
    const prev = this.drawnState;
    const tableChanged = full || !prev || this.drawnProblems !== problems()
      || (['zones', 'recs', 'mem', 'roz', 'tgn', 'own', 'rxg'] as const).some((k) => st[k] !== prev[k]);
    this.drawnState = st;
    this.drawnProblems = problems();
    if (tableChanged) {
      const had = this.grid.focused();
      const rowsOnly = !full && !!prev && (['zones', 'roz', 'tgn', 'own', 'rxg'] as const).every((k) => st[k] === prev[k]);
      if (!rowsOnly || !this.redrawChangedRows()) this.grid.refresh();
      // Rows coming into an empty table, or its last going, hide what had the focus: the table keeps it.
      if (had && !this.grid.editing()) {
        const on = document.activeElement;
        const emptyHad = on instanceof HTMLElement && on.classList.contains('empty-table');
        if (!this.grid.focused() || emptyHad === this.shown.length > 0) this.focusTable();
      }
    }
    this.parts.zones(full);
    this.parts.head();
    this.parts.details();
  }

  /** While the tab is hidden nothing is drawn; it is drawn afresh when shown. */
  follow(st: EditorState): void {
    this.clampView(st);
    this.drawnState = null;
  }

  /**
   * Draws again only the drawn rows whose record or problems changed, when the
   * view still has the very same rows in the same places; false when it has not.
   */
  private redrawChangedRows(): boolean {
    const before = this.shown;
    const ixBefore = this.ctx.ix;
    const rows = this.computeRows();
    if (rows.length !== before.length || rows.some((r, i) => r.id !== before[i]!.id || r.pos !== before[i]!.pos)) return false;
    const g = this.grid;
    g.rows = rows;
    const same = (a: readonly Problem[], b: readonly Problem[]): boolean => a.length === b.length && a.every((p, k) => p === b[k]);
    for (let i = g.first; i < g.end; i++) {
      const [was, now] = [before[i]!, rows[i]!];
      if (was.rec !== now.rec || !same(rowProblems(ixBefore, this.view, was), rowProblems(this.ctx.ix, this.view, now))) g.redrawRow(i);
    }
    return true;
  }

  /** A zone past the last one gives way to the last zone; a radio zone no longer there to the zone last shown. */
  private clampView(st: EditorState): void {
    const v = this.view;
    if (v.kind === 'zone' && v.zi >= st.zones.length) this.setView({ kind: 'zone', zi: Math.max(0, st.zones.length - 1) });
    else if (v.kind === 'ro' && !st.roz[v.ri]) this.setView({ kind: 'zone', zi: Math.min(this.lastZone, Math.max(0, st.zones.length - 1)) });
  }

  private setView(view: View): void {
    const changedKind = view.kind !== this.view.kind;
    this.view = view;
    if (view.kind === 'zone') this.lastZone = view.zi;
    if (changedKind) this.grid.setColumns(columnsFor(view));
  }

  /** Shows another view: no selection, the cursor at the top, the view's columns, everything drawn again. */
  show(view: View): void {
    // A zone rename in progress ends keeping its text: its box loses the focus first.
    const active = document.activeElement;
    if (active instanceof HTMLInputElement && active.closest('.zones, .work-head')) active.blur();
    this.view = view;
    if (view.kind === 'zone') this.lastZone = view.zi;
    const g = this.grid;
    g.sel = new Set();
    g.row = 0;
    g.col = 1;
    g.anchor = 0;
    g.setColumns(columnsFor(view));
    const scroller = g.el.querySelector<HTMLElement>('.g-scroll');
    if (scroller) {
      scroller.scrollTop = 0;
      scroller.scrollLeft = 0;
    }
    g.refresh();
    this.parts.zones(false);
    this.parts.head();
    this.parts.details();
  }

  /** The view on show as the exports ask for it: a zone's index, the Memories, or neither. */
  onShow(): number | 'mem' | undefined {
    return this.view.kind === 'zone' ? this.view.zi : this.view.kind === 'mem' ? 'mem' : undefined;
  }

  // ---- selection ----

  /** The selected rows (the cursor row when none is selected), in the order shown. */
  selectedRows(): Row[] {
    return this.grid.selected().flatMap((i) => (this.shown[i] ? [this.shown[i]] : []));
  }

  /** The row under the cursor, if any. */
  cursorRow(): Row | undefined {
    return this.shown[this.grid.row];
  }

  /** Selects the rows at these positions of the view, the cursor on the first (in column `col`, else the current one). */
  selectPositions(positions: readonly number[], col?: number): void {
    const want = new Set(positions);
    const at: number[] = [];
    this.shown.forEach((r, i) => {
      if (want.has(r.pos)) at.push(i);
    });
    const g = this.grid;
    if (!at.length) return;
    g.sel = new Set(at);
    g.row = at[0]!;
    g.anchor = at[0]!;
    g.col = Math.max(1, col ?? g.col);
    g.scrollInto(g.row, g.col);
    g.draw();
    this.parts.details();
  }

  /** The focus to the table: its rows, or what stands in their place when it is empty. */
  focusTable(): void {
    if (this.shown.length) this.grid.focus();
    else this.grid.el.querySelector<HTMLElement>('.empty-table')?.focus();
  }

  /** Whether the table has the focus on its tab, no editor or dialog open: the clipboard keys are the table's then. */
  tableActive(): boolean {
    return tabOn('channels') && this.grid.focused() && !this.grid.editing() && !dialogOpen();
  }

  // ---- running a change ----

  /** Commits an outcome as one step, says what it says and selects what it placed; a message alone is only shown. */
  run(o: Outcome | ZoneStep | null): boolean {
    if (!o) return false;
    if (isTold(o)) {
      toast(o.told, o.look);
      return false;
    }
    const stepped = commit(o.state, o.label);
    const show = (o as ZoneStep).show;
    if (show && !sameView(show, this.view)) this.show(show);
    else if (show) this.parts.zones(false);
    if (o.also) toast(o.also);
    if (o.say) toast(o.say, o.look ?? '', stepped && !o.noUndo ? undoAction : undefined);
    if (o.select) this.selectPositions(o.select);
    return stepped;
  }

  /**
   * One value for one field of some rows (the table's cell editors and the
   * details panel). A refused value fails with its sentence; a field no row
   * uses is told.
   */
  edit(rows: readonly Row[], key: string, value: EditValue, title = titleOf(key)): void {
    const res = applyEdit(this.st, this.view, rows, key, value, title, { auto: autoOffsetOn() });
    if (res.kind === 'told') {
      toast(res.message);
      return;
    }
    const stepped = commit(res.state, res.label);
    if (res.notes.length) toast(notesMessage(res.notes), '', stepped ? undoAction : undefined);
  }

  // ---- row actions ----

  /** Insert: a new channel after the cursor row, the filter cleared, the Name editor open on it. */
  add(): void {
    const no = needZone(this.view, 'add channels');
    if (no) {
      this.run(no);
      return;
    }
    const after = this.shown.length ? this.cursorRow()?.pos : undefined;
    this.clearFilter();
    const o = addChannel(this.st, this.view, after);
    if (!this.run(o) || isTold(o)) return;
    const name = this.columns().findIndex((c) => c.key === 'name');
    this.grid.col = Math.max(1, name);
    this.grid.draw();
    this.grid.edit('', true);
  }

  remove(): void {
    const rows = this.selectedRows();
    const first = this.grid.selected()[0] ?? this.grid.row;
    if (!this.run(removeRows(this.st, this.view, rows))) return;
    const n = this.shown.length;
    if (n) this.grid.moveTo(Math.min(first, n - 1));
    this.focusTable();
  }

  duplicate(): void {
    this.run(duplicateRows(this.st, this.view, this.selectedRows()));
  }

  move(dir: -1 | 1): void {
    const o = moveRows(this.st, this.view, this.selectedRows(), dir, filterOn(this.filter));
    if (o && !isTold(o) && o.state === this.st) {
      // At the top or bottom nothing moves; the rows stay selected.
      if (o.select) this.selectPositions(o.select);
      return;
    }
    this.run(o);
  }

  sortBy(key: string, title: string): void {
    if (key === 'num' || key === 'zones') return;
    if (this.view.kind === 'all') {
      // All channels has its own order: no step, no message.
      this.viewSort = nextViewSort(this.viewSort, key);
      this.grid.refresh();
      this.parts.details();
      return;
    }
    const { outcome, desc } = sortRecords(this.st, this.view, key, title, this.lastSort);
    this.run(outcome);
    if (!isTold(outcome)) this.lastSort = { view: this.view, key, desc, after: this.st };
  }

  /** Copy / move through the zone picker: refused before it opens where it cannot be done. */
  pickerRefused(kind: CopyMoveKind): boolean {
    const no = pickerRefusal(this.view, this.selectedRows(), kind);
    if (no) this.run(no);
    return !!no;
  }

  copyToMemories(): void {
    this.run(copyToMemories(this.st, this.selectedRows()));
  }

  // ---- clipboard ----

  /** Copy: the rows as text, remembered with their records. */
  copy(say = true): string | null {
    const rows = this.selectedRows();
    if (!rows.length) return null;
    const text = copyText(this.st, this.view, rows);
    this.clip = { text, recs: rows.map((r) => r.rec) };
    if (say) toast(`Copied ${plural(rows.length, 'channel')}.`);
    return text;
  }

  cut(): string | null {
    const text = this.copy(false);
    if (text !== null) this.remove();
    return text;
  }

  /** Paste: after the cursor row (fixed before the filter is cleared), exact copies of rows copied here, else the text read as channels. */
  paste(text: string): void {
    const no = needZone(this.view, 'paste');
    if (no) {
      this.run(no);
      return;
    }
    const at = this.shown.length ? (this.cursorRow()?.pos ?? -1) + 1 : undefined;
    const recs = pastedRecs(text, this.clip);
    if (recs.length) this.clearFilter();
    this.run(pasteInto(this.st, this.view, at, recs));
    this.focusTable();
  }

  // ---- filter ----

  setFilter(f: Filter): void {
    this.filter = f;
    this.grid.row = 0;
    this.grid.sel = new Set();
    this.grid.anchor = 0;
    this.grid.refresh();
    this.parts.head();
    this.parts.details();
  }

  clearFilter(): void {
    if (filterOn(this.filter)) this.setFilter(NO_FILTER);
  }

  // ---- problems ----

  /** Puts the cursor on the place a problem names: Memories, a zone, and in it the position and the field's column. */
  jump(p: Problem): void {
    this.clearFilter();
    if (p.mem) {
      if (this.view.kind !== 'mem') this.show({ kind: 'mem' });
    } else if (p.zone !== undefined && this.st.zones[p.zone]) {
      const v: View = { kind: 'zone', zi: p.zone };
      if (!sameView(v, this.view)) this.show(v);
    } else {
      return;
    }
    if (p.pos === undefined) return;
    const col = p.field ? this.columns().findIndex((c) => c.key === p.field) : 1;
    this.selectPositions([p.pos], col > 0 ? col : 1);
    this.focusTable();
  }

  /** Where a problem is, for the pop-up. */
  place(p: Problem): string {
    return problemPlace(this.st, p);
  }
}
