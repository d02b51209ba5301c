export { Grid, tickBox, TICK, SOMETHING_WRONG } from './grid';
export { ROW_H } from './geometry';
export type { Column, ColumnType, Cell, CellEditor, Choice, EditValue, GridOwner } from './types';
