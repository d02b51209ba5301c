// The table editor behind every long list: a spreadsheet-like cell cursor,
// selected rows and an editor over the cell, drawing only the rows in view so
// that hundreds of thousands of rows scroll at full speed.
import type { Cell, CellEditor, Column, EditValue, GridOwner } from './types';
import { ROW_H, colLefts, colScroll, mostlyNew, pageRows, pinOffsets, rowScroll, rowWindow } from './geometry';
import { type Cursor, clampTo, editRows, keyMove, moved, selectedRows, typesChar } from './cursor';
import { type Overlay, listBox, textBox } from './editor';

/** The open edit: its editor, the rows it applies to, its column and the cell it was opened on. */
interface OpenEdit {
  readonly ov: Overlay;
  readonly rows: readonly number[];
  readonly col: number;
  readonly row: number;
}

/** The class a tick box built by an owner carries, so a press on it toggles. */
export const TICK = 'g-tick';

/** A tick box for a `check` column's cell content. */
export function tickBox(doc: Document, on: boolean): HTMLElement {
  const b = doc.createElement('span');
  b.className = on ? `${TICK} on` : TICK;
  b.setAttribute('role', 'checkbox');
  b.setAttribute('aria-checked', String(on));
  return b;
}

const isCtrl = (e: KeyboardEvent | MouseEvent): boolean => e.ctrlKey || e.metaKey;

/** What a change that failed for another reason than a refusal shows: the error itself is a bug, for the console. */
export const SOMETHING_WRONG = 'Something went wrong';

/** A refusal is a `UserError` (core's `fail`): an error by that name, whose message is meant for the user. */
const isRefusal = (e: unknown): e is Error => e instanceof Error && e.name === 'UserError';

export class Grid<R> {
  /** The grid's outer element, for the owner to place. */
  readonly el: HTMLElement;
  /** The rows as of the last refresh. */
  rows: readonly R[] = [];
  /** Cursor row and column. */
  row = 0;
  col = 1;
  /** Selected row indices, and the row Shift extends from. */
  sel: Set<number> = new Set();
  anchor = 0;
  /** First and end (exclusive) of the rows drawn. */
  first = 0;
  end = 0;

  private cols: readonly Column[] = [];
  private lefts: number[] = [];
  private pins: (number | null)[] = [];
  /** Each column's fixed cell classes. */
  private bases: string[] = [];
  private readonly doc: Document;
  private readonly scroller: HTMLElement;
  private readonly table: HTMLElement;
  private readonly head: HTMLElement;
  private readonly padTop: HTMLElement;
  private readonly body: HTMLElement;
  private readonly padEnd: HTMLElement;
  private readonly emptyBox: HTMLElement;
  /** Drawn row elements, first to end. */
  private drawn: HTMLElement[] = [];
  /** Row elements that scrolled out, kept to be filled again. */
  private pool: HTMLElement[] = [];
  private curCell: HTMLElement | null = null;
  private ed: OpenEdit | null = null;
  private frame = 0;
  private readonly sizes: ResizeObserver | null = null;
  private gone = false;

  constructor(private readonly owner: GridOwner<R>, cols: readonly Column[], doc: Document = document,
    readonly rowH = ROW_H) {
    this.doc = doc;
    const div = (cls: string): HTMLElement => {
      const d = doc.createElement('div');
      d.className = cls;
      return d;
    };
    this.el = div('grid');
    this.scroller = div('g-scroll');
    this.scroller.tabIndex = 0;
    this.table = div('g-table');
    this.head = div('g-head');
    this.padTop = div('g-pad');
    this.body = div('g-body');
    this.padEnd = div('g-pad');
    this.emptyBox = div('g-empty');
    this.emptyBox.hidden = true;
    this.table.append(this.head, this.padTop, this.body, this.padEnd);
    this.scroller.append(this.table);
    this.el.append(this.scroller, this.emptyBox);
    this.el.style.setProperty('--g-row', `${rowH}px`);
    this.listen();
    // Nothing is asked of the owner until its first refresh.
    this.useColumns(cols);
    if (typeof ResizeObserver !== 'undefined') {
      this.sizes = new ResizeObserver(() => this.schedule());
      this.sizes.observe(this.scroller);
    }
  }

  /** Lets go of the grid: its size observer and a pending frame; an open edit closes without a change. Its page calls this when it is destroyed. */
  destroy(): void {
    this.gone = true;
    this.sizes?.disconnect();
    if (this.frame) cancelAnimationFrame(this.frame);
    this.frame = 0;
    this.close();
  }

  // ---- operations the owner calls ----

  /** Replaces the columns; a cursor column past the new last one moves to it. */
  setColumns(cols: readonly Column[]): void {
    this.useColumns(cols);
    this.draw();
  }

  private useColumns(cols: readonly Column[]): void {
    this.cols = cols;
    // Row elements are made for a set of columns: start over.
    this.body.replaceChildren();
    this.drawn = [];
    this.pool = [];
    this.curCell = null;
    this.lefts = colLefts(cols);
    this.pins = pinOffsets(cols);
    this.bases = cols.map((_, j) => this.cellBase(j, 'g-cell'));
    this.table.style.width = `${cols.reduce((s, c) => s + c.w, 0)}px`;
    this.col = Math.max(1, Math.min(this.col, this.lastCol()));
    const cells = cols.map((c, j) => {
      const h = this.cellBox(j, 'g-hc');
      h.textContent = c.title;
      const tip = c.tip ?? (this.owner.onSort && c.key !== 'num' ? `Sort by ${c.title}` : '');
      if (tip) h.title = tip;
      if (this.owner.onSort) h.classList.add('sortable');
      return h;
    });
    this.head.replaceChildren(...cells);
  }

  /** Columns as now set. */
  columns(): readonly Column[] {
    return this.cols;
  }

  /** Asks the owner for the rows again, keeps cursor and selection by index within them, and redraws. */
  refresh(): void {
    this.rows = this.owner.rows();
    this.setCursor(clampTo(this.cursor(), this.rows.length, this.lastCol()));
    this.draw();
  }

  /** Redraws the rows in view from the cached rows. */
  draw(): void {
    this.paint(true);
  }

  /** Redraws one row, if it is drawn. */
  redrawRow(i: number): void {
    const row = this.drawn[i - this.first];
    if (!row) return;
    this.curCell?.classList.remove('cur');
    this.curCell = null;
    this.fillRow(row, i);
    this.mark();
  }

  /** Replaces the selection, optionally setting the anchor; redraws and tells the owner. */
  select(rows: Iterable<number>, anchor?: number): void {
    this.sel = new Set(rows);
    if (anchor !== undefined) this.anchor = anchor;
    this.mark();
    this.owner.onSel?.();
  }

  /** The selected rows in ascending order; nothing selected: the cursor row; empty table: nothing. */
  selected(): number[] {
    return selectedRows(this.cursor(), this.rows.length);
  }

  /** Moves the cursor; with `extend` the selection spans from the anchor, else (unless `keep`) it is the new row. */
  moveTo(row: number, col?: number, extend = false, keep = false): void {
    const next = moved(this.cursor(), this.rows.length, this.lastCol(), row, col, extend, keep);
    if (!next) return;
    this.setCursor(next);
    this.scrollInto(next.row, next.col);
    this.paint(false);
    this.owner.onSel?.();
  }

  /** Scrolls so that a cell is in view (pinned columns are never scrolled for). */
  scrollInto(row: number, col: number): void {
    const s = this.scroller;
    const top = rowScroll(row, s.scrollTop, this.viewHeight(), this.head.offsetHeight, this.rowH);
    if (top !== s.scrollTop) s.scrollTop = top;
    const left = colScroll(this.cols, col, s.scrollLeft, s.clientWidth);
    if (left !== s.scrollLeft) s.scrollLeft = left;
  }

  /**
   * Opens the editor on the cursor cell, optionally holding `text`; with `typed`
   * a list opens with the first choice whose label starts with that character.
   */
  edit(text?: string, typed = false): void {
    this.open(text, typed);
  }

  /** Flips the tick box at the cursor, for the selected rows when the cursor row is among them. */
  toggle(): void {
    const col = this.cols[this.col];
    const r = this.rows[this.row];
    if (!col || col.type !== 'check' || r === undefined) return;
    const ed = this.owner.editor(r, col, this.row);
    if (!ed) {
      this.owner.why(col, this.row);
      return;
    }
    const rows = this.sel.has(this.row) ? this.selected() : [this.row];
    try {
      this.owner.commit(rows, col, !ed.value);
    } catch (e) {
      this.tell(e);
    }
  }

  /** Whether the grid or its open editor has the keyboard focus. */
  focused(): boolean {
    return this.el.contains(this.doc.activeElement);
  }

  /** Gives the grid the keyboard focus without scrolling. */
  focus(): void {
    this.scroller.focus({ preventScroll: true });
  }

  /** Whether an edit is open. */
  editing(): boolean {
    return this.ed !== null;
  }

  /**
   * Closes the open edit and hands its value to the owner. A refusal is told through
   * `error`; closed by a key, the editor then opens again with the refused text.
   * Otherwise the cursor moves by the step (a row step selects the new row alone).
   */
  commitEdit(colStep = 0, rowStep = 0, leftByFocus = false): boolean {
    const ed = this.ed;
    if (!ed) return true;
    const value = ed.ov.value();
    const text = ed.ov.text();
    this.close();
    const col = this.cols[ed.col];
    if (value === undefined || !col) {
      if (!leftByFocus) this.focus();
      this.paint(false);
      return true;
    }
    try {
      this.owner.commit(ed.rows, col, value);
    } catch (e) {
      this.tell(e);
      if (leftByFocus) return false;
      this.setCursor({ ...this.cursor(), row: ed.row, col: ed.col });
      this.open(text, false, ed.rows);
      return false;
    }
    if (leftByFocus) {
      this.paint(false);
      return true;
    }
    this.focus();
    if (colStep) this.moveTo(ed.row, ed.col + colStep, false, true);
    else if (rowStep) this.moveTo(ed.row + rowStep, ed.col);
    else this.paint(false);
    return true;
  }

  /** Closes the open edit without a change. */
  cancelEdit(leftByFocus = false): void {
    if (!this.ed) return;
    this.close();
    if (!leftByFocus) this.focus();
    this.paint(false);
  }

  // ---- drawing ----

  private lastCol(): number {
    return Math.max(1, this.cols.length - 1);
  }

  private cursor(): Cursor {
    return { row: this.row, col: this.col, sel: this.sel, anchor: this.anchor };
  }

  private setCursor(c: Cursor): void {
    this.row = c.row;
    this.col = c.col;
    this.sel = c.sel as Set<number>;
    this.anchor = c.anchor;
  }

  private viewHeight(): number {
    return this.scroller.clientHeight;
  }

  /** Tells the owner why a change did not go through: a refusal says why; anything else is a bug, logged and not passed off as a refusal. */
  private tell(e: unknown): void {
    if (isRefusal(e)) {
      this.owner.error(e.message);
      return;
    }
    console.error(e);
    this.owner.error(SOMETHING_WRONG);
  }

  private schedule(): void {
    if (this.frame || this.gone) return;
    this.frame = requestAnimationFrame(() => {
      this.frame = 0;
      this.paint(false);
    });
  }

  /** The fixed look of column j's cells: width, alignment and pinned offset. */
  private cellBase(j: number, cls: string): string {
    const c = this.cols[j];
    if (!c) return cls;
    const pin = this.pins[j];
    return cls + (c.align === 'r' ? ' r' : c.align === 'cn' ? ' cn' : '') + (pin !== null && pin !== undefined ? ' pin' : '');
  }

  private cellBox(j: number, cls: string): HTMLElement {
    const c = this.cols[j];
    const d = this.doc.createElement('div');
    d.className = this.cellBase(j, cls);
    if (!c) return d;
    d.style.width = `${c.w}px`;
    const pin = this.pins[j];
    if (pin !== null && pin !== undefined) d.style.left = `${pin}px`;
    return d;
  }

  /** Puts a cell's content into its element, touching only what differs from what it showed. */
  private fillCell(d: HTMLElement, r: R, j: number, i: number, base: string): void {
    const col = this.cols[j];
    if (!col) return;
    const c: Cell = this.owner.cell(r, col, i);
    let cls = c.na ? base + ' na' : base;
    if (c.cls) cls += ' ' + c.cls;
    if (d.className !== cls) d.className = cls;
    if (c.rich && !c.na) {
      d.replaceChildren(c.rich);
      if (c.sub) d.append(this.subText(c.sub));
    } else {
      this.fillText(d, c.na ? '' : (c.t ?? ''), c.na ? '' : (c.sub ?? ''));
    }
    if (c.tip) {
      if (d.title !== c.tip) d.title = c.tip;
    } else if (d.hasAttribute('title')) {
      d.removeAttribute('title');
    }
  }

  private subText(sub: string): HTMLElement {
    const s = this.doc.createElement('span');
    s.className = 'g-sub';
    s.textContent = sub;
    return s;
  }

  /**
   * Puts a text and the small text after it into a cell, changing the nodes it
   * holds in place when they are of that form: scrolling makes no garbage nodes.
   */
  private fillText(d: HTMLElement, text: string, sub: string): void {
    const a = d.firstChild;
    const b = d.lastChild;
    const t = a instanceof Text ? a : null;
    const s = b instanceof HTMLSpanElement && b.className === 'g-sub' ? b : null;
    if (d.childNodes.length > (t ? 1 : 0) + (s ? 1 : 0)) {
      // Something else (an owner's content) is there.
      d.replaceChildren();
      if (text) d.append(this.doc.createTextNode(text));
      if (sub) d.append(this.subText(sub));
      return;
    }
    if (text) {
      if (!t) d.prepend(this.doc.createTextNode(text));
      else if (t.data !== text) t.data = text;
    } else if (t) {
      t.remove();
    }
    if (sub) {
      if (!s) d.append(this.subText(sub));
      else if (s.textContent !== sub) s.textContent = sub;
    } else if (s) {
      s.remove();
    }
  }

  /** A row element for row i: one that scrolled out is taken again when there is one. */
  private buildRow(i: number): HTMLElement {
    let row = this.pool.pop();
    if (!row) {
      row = this.doc.createElement('div');
      for (let j = 0; j < this.cols.length; j++) row.append(this.cellBox(j, 'g-cell'));
      if (this.owner.onDragStart) row.draggable = true;
    }
    this.fillRow(row, i);
    return row;
  }

  private fillRow(row: HTMLElement, i: number): void {
    const r = this.rows[i];
    let cls = i % 2 ? 'g-row odd' : 'g-row';
    const extra = r === undefined ? undefined : this.owner.rowCls?.(r, i);
    if (extra) cls += ' ' + extra;
    if (this.sel.has(i)) cls += ' sel';
    if (row.className !== cls) row.className = cls;
    row.setAttribute('data-i', String(i));
    if (r === undefined) return;
    const cells = row.children;
    for (let j = 0; j < this.cols.length; j++) {
      const d = cells[j];
      if (d instanceof HTMLElement) this.fillCell(d, r, j, i, this.bases[j] ?? 'g-cell');
    }
  }

  /** Draws the rows in view; without `full`, rows still in view are kept as drawn. */
  private paint(full: boolean): void {
    const n = this.rows.length;
    const empty = n === 0;
    if (empty !== !this.emptyBox.hidden) {
      this.emptyBox.hidden = !empty;
      this.scroller.hidden = empty;
    }
    if (empty) {
      // The same content stays in place, so what has the focus in it keeps it.
      const content = this.owner.empty?.();
      if (!content) this.emptyBox.replaceChildren();
      else if (this.emptyBox.firstChild !== content || this.emptyBox.childNodes.length > 1) this.emptyBox.replaceChildren(content);
      this.pool.push(...this.drawn);
      this.body.replaceChildren();
      this.drawn = [];
      this.first = this.end = 0;
      this.curCell = null;
      this.place();
      return;
    }
    const top = this.scroller.scrollTop;
    let w = rowWindow(top, this.viewHeight(), n, this.rowH);
    const jump = mostlyNew(w, this.first, this.end);
    if (jump && !full) {
      // A jump (a fling, a drag of the scroll bar, Ctrl+End) lands where little is
      // drawn: the rows in view are filled now and the overscan in the next frame,
      // which a further jump makes needless.
      w = rowWindow(top, this.viewHeight(), n, this.rowH, 0);
      this.schedule();
    }
    this.curCell?.classList.remove('cur');
    this.curCell = null;
    if (full || jump) {
      // Every row element is filled again in place; surplus ones go to the pool.
      const old = this.drawn;
      const count = w.end - w.first;
      for (const e of old.slice(count)) {
        e.remove();
        this.pool.push(e);
      }
      const next: HTMLElement[] = [];
      const added: HTMLElement[] = [];
      for (let k = 0; k < count; k++) {
        const reuse = old[k];
        if (reuse) {
          this.fillRow(reuse, w.first + k);
          next.push(reuse);
        } else {
          const e = this.buildRow(w.first + k);
          next.push(e);
          added.push(e);
        }
      }
      if (added.length) this.body.append(...added);
      this.drawn = next;
    } else {
      // Keep the rows that stay in view; fill only those that scrolled in.
      const keep = this.drawn.slice(Math.max(0, w.first - this.first), Math.max(0, w.end - this.first));
      const gone = [
        ...this.drawn.slice(0, Math.max(0, Math.min(w.first, this.end) - this.first)),
        ...this.drawn.slice(Math.max(0, w.end - this.first)),
      ];
      for (const e of gone) e.remove();
      this.pool.push(...gone);
      const before: HTMLElement[] = [];
      for (let i = w.first; i < Math.min(this.first, w.end); i++) before.push(this.buildRow(i));
      const after: HTMLElement[] = [];
      for (let i = Math.max(this.end, w.first); i < w.end; i++) after.push(this.buildRow(i));
      if (before.length) this.body.prepend(...before);
      if (after.length) this.body.append(...after);
      this.drawn = [...before, ...keep, ...after];
    }
    this.first = w.first;
    this.end = w.end;
    this.padTop.style.height = `${w.before}px`;
    this.padEnd.style.height = `${w.after}px`;
    this.mark();
    this.place();
  }

  /** Marks the selected rows and the cursor cell among the drawn rows. */
  private mark(): void {
    for (let k = 0; k < this.drawn.length; k++) {
      const row = this.drawn[k];
      if (row) row.classList.toggle('sel', this.sel.has(this.first + k));
    }
    const cell = (this.drawn[this.row - this.first]?.children[this.col] as HTMLElement | undefined) ?? null;
    if (cell !== this.curCell) {
      this.curCell?.classList.remove('cur');
      cell?.classList.add('cur');
      this.curCell = cell;
    }
  }

  /** Lays the open editor over its cell, hidden while its row is not drawn. */
  private place(): void {
    const ed = this.ed;
    if (!ed) return;
    const col = this.cols[ed.col];
    const shown = !!col && ed.row >= this.first && ed.row < this.end;
    // Clipped away rather than hidden: a hidden input loses the focus, and with
    // it the edit, which is to stay open until its row is scrolled back.
    const st = ed.ov.el.style;
    st.clipPath = shown ? '' : 'inset(50%)';
    st.pointerEvents = shown ? '' : 'none';
    if (!shown || !col) return;
    const pin = this.pins[ed.col];
    const left = pin !== null && pin !== undefined ? this.scroller.scrollLeft + pin : (this.lefts[ed.col] ?? 0);
    const headH = this.head.offsetHeight;
    let top = headH + ed.row * this.rowH;
    st.left = `${left}px`;
    if (ed.ov.kind === 'select') {
      // A list is as wide as its longest choice, and never narrower than its cell.
      st.minWidth = `${col.w}px`;
      // A list taller than the room below its cell is lifted to stay in view.
      const h = ed.ov.el.offsetHeight || ed.ov.lines * 22;
      const bottom = this.scroller.scrollTop + this.scroller.clientHeight;
      if (top + h > bottom) top = Math.max(this.scroller.scrollTop + headH, bottom - h);
    } else {
      st.width = `${Math.max(col.w, 90)}px`;
      st.height = `${this.rowH}px`;
    }
    st.top = `${top}px`;
  }

  // ---- editing ----

  private open(text: string | undefined, typed: boolean, rowsOverride?: readonly number[]): void {
    const col = this.cols[this.col];
    const r = this.rows[this.row];
    if (!col || r === undefined) return;
    if (col.type === 'check') {
      this.toggle();
      return;
    }
    if (col.type === 'ro' || col.key === 'num' || this.col === 0) {
      this.owner.why(col, this.row);
      return;
    }
    const editor: CellEditor | null | undefined = this.owner.editor(r, col, this.row);
    if (!editor) {
      this.owner.why(col, this.row);
      return;
    }
    if (this.ed) this.close();
    this.scrollInto(this.row, this.col);
    const rows = rowsOverride ?? editRows(this.cursor(), this.rows.length);
    const ov = col.type === 'select'
      ? listBox(this.doc, editor, typed ? text : undefined)
      : textBox(this.doc, editor, text);
    if (col.type === 'select' && !typed && text !== undefined) {
      const sel = ov.input as HTMLSelectElement;
      const at = (editor.options ?? []).findIndex((o) => String(o.v) === text);
      if (at >= 0) sel.selectedIndex = at;
    }
    if (col.align === 'r') ov.el.classList.add('r');
    this.ed = { ov, rows, col: this.col, row: this.row };
    this.wireEditor(ov);
    this.table.append(ov.el);
    this.paint(false);
    ov.input.focus({ preventScroll: true });
  }

  private close(): void {
    const ed = this.ed;
    this.ed = null;
    ed?.ov.el.remove();
  }

  private wireEditor(ov: Overlay): void {
    const mine = (): boolean => this.ed?.ov === ov;
    ov.el.addEventListener('keydown', (e) => {
      if (!mine()) return;
      // Only the keys the editor acts on stop here; the others go on to the
      // window, whose keys (Ctrl+S, say) work while typing in a field too.
      const own = (): void => {
        e.preventDefault();
        e.stopPropagation();
      };
      const shift = e.shiftKey;
      switch (e.key) {
        case 'Enter':
          own();
          if (ov.kind === 'text') this.commitEdit(0, shift ? -1 : 1);
          else this.commitEdit();
          return;
        case 'Tab':
          own();
          this.commitEdit(shift ? -1 : 1, 0);
          return;
        case 'Escape':
          own();
          this.cancelEdit();
          return;
        case 'ArrowUp':
        case 'ArrowDown':
          if (ov.kind === 'text' && !ov.suggests) {
            own();
            this.commitEdit(0, e.key === 'ArrowUp' ? -1 : 1);
          }
          return;
        default:
      }
    });
    ov.el.addEventListener('mousedown', (e) => e.stopPropagation());
    if (ov.kind === 'select') {
      ov.input.addEventListener('click', (e) => {
        if (mine() && e.target instanceof HTMLOptionElement) this.commitEdit();
      });
    }
    ov.el.addEventListener('focusout', (e) => {
      if (!mine()) return;
      const to = e.relatedTarget;
      if (to instanceof Node && ov.el.contains(to)) return;
      if (ov.kind === 'select') this.cancelEdit(true);
      else this.commitEdit(0, 0, true);
    });
  }

  // ---- keys and mouse ----

  private listen(): void {
    const s = this.scroller;
    s.addEventListener('scroll', () => this.schedule(), { passive: true });
    s.addEventListener('keydown', (e) => this.onKey(e));
    s.addEventListener('mousedown', (e) => this.onPress(e));
    s.addEventListener('dblclick', (e) => this.onDouble(e));
    s.addEventListener('dragstart', (e) => this.onDrag(e));
    // The look of a focused grid changes only when the focus really leaves it: an editor
    // closing hands the focus back at once, and each change of the class costs every
    // cell's style.
    this.el.addEventListener('focusin', () => {
      if (!this.el.classList.contains('focus')) this.el.classList.add('focus');
    });
    this.el.addEventListener('focusout', (e) => {
      if (e.relatedTarget instanceof Node && this.el.contains(e.relatedTarget)) return;
      queueMicrotask(() => {
        if (!this.el.contains(this.doc.activeElement)) this.el.classList.remove('focus');
      });
    });
  }

  private onKey(e: KeyboardEvent): void {
    if (this.ed || e.target !== this.scroller) return;
    if (this.owner.onKey?.(e)) return;
    const n = this.rows.length;
    const ctrl = isCtrl(e);
    const handled = (): void => {
      e.preventDefault();
      e.stopPropagation();
    };
    const mv = keyMove(e.key, e.shiftKey, ctrl, this.cursor(), n, this.lastCol(), pageRows(this.viewHeight(), this.rowH));
    if (mv && !e.altKey) {
      handled();
      this.moveTo(mv.row, mv.col, mv.extend, mv.keep);
      return;
    }
    const col = this.cols[this.col];
    if (ctrl && !e.altKey && e.key.toLowerCase() === 'a') {
      handled();
      if (n) this.select(Array.from({ length: n }, (_, i) => i), 0);
      return;
    }
    if (e.key === 'Escape') {
      if (this.sel.size > 1) {
        handled();
        this.select([this.row], this.row);
      }
      return;
    }
    if (!n || !col) return;
    if (e.key === 'Enter' || e.key === 'F2') {
      handled();
      this.edit();
    } else if (e.key === ' ' && !ctrl && !e.altKey) {
      handled();
      if (col.type === 'check') this.toggle();
      else this.edit();
    } else if (e.key === 'Backspace' && !ctrl) {
      if (col.type === 'text') {
        handled();
        this.edit('', true);
      }
    } else if (typesChar(e)) {
      if (col.type === 'check') return;
      handled();
      this.edit(e.key, true);
    }
  }

  /** The row and column under a mouse event, or null outside the rows. */
  private hit(e: Event): { i: number; j: number; cell: HTMLElement } | null {
    const t = e.target;
    if (!(t instanceof Element)) return null;
    const cell = t.closest('.g-cell');
    const row = cell?.parentElement;
    if (!(cell instanceof HTMLElement) || !row || !row.classList.contains('g-row')) return null;
    const i = Number(row.getAttribute('data-i'));
    const j = Array.prototype.indexOf.call(row.children, cell) as number;
    return Number.isInteger(i) && j >= 0 ? { i, j, cell } : null;
  }

  private onPress(e: MouseEvent): void {
    const t = e.target;
    if (t instanceof Element && t.closest('.g-hc')) {
      const j = Array.prototype.indexOf.call(this.head.children, t.closest('.g-hc')) as number;
      const col = this.cols[j];
      if (col && this.owner.onSort && e.button === 0) this.owner.onSort(col);
      return;
    }
    const h = this.hit(e);
    if (!h) return;
    if (this.ed && !this.commitEdit()) {
      e.preventDefault();
      return;
    }
    const col = Math.max(1, h.j);
    if (e.shiftKey) {
      this.setCursor({ row: h.i, col, sel: this.rangeFromAnchor(h.i), anchor: this.anchor });
    } else if (isCtrl(e)) {
      const sel = new Set(this.sel);
      if (sel.has(h.i)) sel.delete(h.i);
      else sel.add(h.i);
      this.setCursor({ row: h.i, col, sel, anchor: h.i });
    } else if (h.j === 0 && this.sel.has(h.i)) {
      this.setCursor({ ...this.cursor(), row: h.i, col });
    } else {
      this.setCursor({ row: h.i, col, sel: new Set([h.i]), anchor: h.i });
    }
    this.focus();
    this.paint(false);
    this.owner.onSel?.();
    const c = this.cols[col];
    if (e.button === 0 && c?.type === 'check' && t instanceof Element && t.closest(`.${TICK}`)) this.toggle();
  }

  private rangeFromAnchor(to: number): Set<number> {
    const s = new Set<number>();
    const [lo, hi] = this.anchor <= to ? [this.anchor, to] : [to, this.anchor];
    for (let i = lo; i <= hi; i++) s.add(i);
    return s;
  }

  private onDouble(e: MouseEvent): void {
    const h = this.hit(e);
    if (!h || this.ed) return;
    // A tick box itself already flipped on each press; elsewhere in its cell a double click flips it.
    const t = e.target;
    if (this.cols[this.col]?.type === 'check' && t instanceof Element && t.closest(`.${TICK}`)) return;
    this.edit();
  }

  private onDrag(e: DragEvent): void {
    const t = e.target;
    if (!this.owner.onDragStart || !(t instanceof HTMLElement) || !t.classList.contains('g-row')) return;
    const i = Number(t.dataset.i);
    if (!this.sel.has(i)) {
      this.setCursor({ row: i, col: this.col, sel: new Set([i]), anchor: i });
      this.paint(false);
      this.owner.onSel?.();
    }
    this.owner.onDragStart(this.selected(), e);
  }
}

export type { EditValue };
