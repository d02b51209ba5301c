export { decodeText } from './decode';
export { splitRecords, parseCsv } from './records';
export type { CsvRecord, CsvTable } from './records';
export { norm, colMap } from './columns';
export type { ColSpec, ColMap } from './columns';
export { csvField, csvText } from './write';
