export { Grid, tickBox, TICK } from './grid';
export { ROW_H } from './geometry';
export type { Column, ColumnType, Cell, CellEditor, Choice, EditValue, GridOwner } from './types';
