// The channel table: a grid whose owner is the tab. Its cells come from the
// columns' data, its edits go through the tab's one edit, and its further keys
// (Delete, Insert, Ctrl+D, Alt+Up, Alt+Down) are seen before the grid's own.
import { Grid, type GridOwner } from '../../grid';
import { toast } from '../../ui';
import type { Channels } from './channels';
import { cellFor } from './cells';
import { type ChannelColumn, columnsFor } from './columns';
import { editorFor } from './editors';
import { whyNot } from './edit';
import { emptyTable } from './empty';
import type { Row } from './view';

/** The type of the data a drag of rows carries; what is dragged the tab keeps itself. */
export const ROWS_DRAG = 'application/x-quelta-rows';

const plainKey = (e: KeyboardEvent): boolean => !e.ctrlKey && !e.metaKey && !e.altKey;

/** The table's own keys; true when it handled one. */
function tableKey(tab: Channels, e: KeyboardEvent): boolean {
  const ctrl = (e.ctrlKey || e.metaKey) && !e.altKey;
  if (e.key === 'Delete' && plainKey(e) && !e.shiftKey) tab.remove();
  else if ((e.key === 'Insert' && plainKey(e)) || (e.key === 'Enter' && ctrl)) tab.add();
  else if (ctrl && !e.shiftKey && e.key.toLowerCase() === 'd') tab.duplicate();
  else if (e.altKey && !e.ctrlKey && !e.metaKey && (e.key === 'ArrowUp' || e.key === 'ArrowDown')) tab.move(e.key === 'ArrowUp' ? -1 : 1);
  else return false;
  e.preventDefault();
  e.stopPropagation();
  return true;
}

export function channelTable(tab: Channels): Grid<Row> {
  const owner: GridOwner<Row> = {
    rows: () => tab.computeRows(),
    cell: (row, col, i) => cellFor(col.key, (col as ChannelColumn).show, row, i, tab.ctx),
    editor: (row, col) => editorFor(col.key, (col as ChannelColumn).edit, row, tab.ctx),
    commit: (at, col, value) => {
      const rows = at.flatMap((i) => (tab.shown[i] ? [tab.shown[i]] : []));
      tab.edit(rows, col.key, value, col.title);
    },
    why: (col, i) => {
      const msg = whyNot(col.key, col.title, tab.shown[i]?.rec, tab.view);
      if (msg) toast(msg);
    },
    error: (message) => toast(message, 'bad'),
    onSel: () => tab.parts.details(),
    onKey: (e) => tableKey(tab, e),
    onSort: (col) => tab.sortBy(col.key, col.title),
    onDragStart: (at, e) => {
      tab.dragged = { view: tab.view, rows: at.flatMap((i) => (tab.shown[i] ? [tab.shown[i]] : [])) };
      if (e.dataTransfer) {
        e.dataTransfer.setData(ROWS_DRAG, String(at.length));
        e.dataTransfer.effectAllowed = 'all';
      }
    },
    empty: () => emptyTable(tab),
  };
  const grid = new Grid(owner, columnsFor(tab.view));
  // The empty table's stand-in takes the table's keys too, so Insert and paste still work there.
  grid.el.addEventListener('keydown', (e) => {
    if (e.target instanceof HTMLElement && e.target.classList.contains('empty-table')) tableKey(tab, e);
  });
  grid.el.addEventListener('dragend', () => {
    tab.dragged = null;
  });
  return grid;
}
