// What a grid's owner hands it and what it hands back. The grid knows nothing
// of what the rows are: everything it shows or changes goes through these.

/** How a column is edited: a typed value, a pick from a list, a tick box, or not at all. */
export type ColumnType = 'text' | 'select' | 'check' | 'ro';

/** One column, in display order. */
export interface Column {
  /** The column's identifier, passed back to the owner. */
  readonly key: string;
  /** Header text. */
  readonly title: string;
  /** Width in pixels; columns never stretch. */
  readonly w: number;
  readonly type: ColumnType;
  /** `r` right-aligned, `cn` centred, none: left. */
  readonly align?: 'r' | 'cn';
  /** Stays pinned at the left edge while the table scrolls sideways. */
  readonly sticky?: boolean;
  /** Header tooltip. */
  readonly tip?: string;
}

/** What a cell shows. */
export interface Cell {
  /** Plain text, always shown literally. */
  readonly t?: string;
  /** Content built by the owner instead of `t` (a status dot, a swatch, an icon, a tick box). */
  readonly rich?: Node;
  /** Secondary text shown small after the main text. */
  readonly sub?: string;
  /** The field does not apply to this row: drawn hatched, text hidden. */
  readonly na?: boolean;
  /** A look the owner asks for: `dim`, `err` (red underline), `warn` (amber underline). */
  readonly cls?: string;
  /** The cell's tooltip. */
  readonly tip?: string;
}

/** A choice of a list editor. */
export interface Choice {
  readonly v: string | number;
  readonly label: string;
}

/** A value the grid hands to `commit`: typed text, a choice's value, or a tick. */
export type EditValue = string | number | boolean;

/** How a cell is edited. */
export interface CellEditor {
  /** Text for a text editor, the chosen value for a list, true/false for a tick box. */
  readonly value: EditValue;
  readonly options?: readonly Choice[];
  /** The most characters that can be typed. */
  readonly max?: number;
  /** Suggestions offered while typing. */
  readonly list?: readonly string[];
  /** Placeholder shown while the editor is empty. */
  readonly hint?: string;
}

/** The callbacks a grid is made with. */
export interface GridOwner<R> {
  /** The full row list of the current view, already filtered and sorted. */
  rows(): readonly R[];
  cell(row: R, col: Column, index: number): Cell;
  /** The editor of a cell, or nothing when it cannot be edited here. */
  editor(row: R, col: Column, index: number): CellEditor | null | undefined;
  /**
   * Applies a change. A refused value throws a `UserError` (core's `fail`), whose
   * message is the reason; anything else thrown is a bug, logged to the console and
   * told as "Something went wrong".
   */
  commit(rows: readonly number[], col: Column, value: EditValue): void;
  /** An edit was refused before it opened (read-only column, `num`, no editor): tell the user why. */
  why(col: Column, index: number): void;
  /** The message of a refused commit (or "Something went wrong" for a bug). */
  error(message: string): void;
  /** After every change of cursor or selection. */
  onSel?(): void;
  /** First sight of every key while no edit is open; true when the owner handled it. */
  onKey?(e: KeyboardEvent): boolean;
  /** A header was clicked; without it headers don't sort. */
  onSort?(col: Column): void;
  /** Rows are being dragged: the selected rows in ascending order; without it rows can't be dragged. */
  onDragStart?(rows: readonly number[], e: DragEvent): void;
  /** What shows in place of the table when there are no rows; the very node it showed last stays in place. */
  empty?(): Node;
  /** A look for a whole row. */
  rowCls?(row: R, index: number): string | undefined;
}
