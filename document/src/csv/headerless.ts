// Files whose first line is already data: a header of numbered columns is put above it, so
// that its first row is read too and the matching dialog can name the columns.
import { LIM, parseFreq } from '../core';
import type { CsvTable } from './records';

const NUMBER = /^\d+(?:[.,]\d+)?$/;

/** Whether a header is really a data row: one of its cells is a frequency the radio receives. */
export function noHeader(header: readonly string[]): boolean {
  return header.some((h) => {
    if (!NUMBER.test(h)) return false;
    const hz = parseFreq(h);
    return hz >= LIM.rxMin && hz <= LIM.rxMax;
  });
}

/** The table with its header row taken back as the first row and the columns named "Column 1", "Column 2" ... */
export function headerless(table: CsvTable): CsvTable {
  const rows = [{ fields: table.header, line: table.headerLine }, ...table.rows];
  const width = rows.slice(0, 60).reduce((w, r) => Math.max(w, r.fields.length), 0);
  return { sep: table.sep, header: Array.from({ length: width }, (_, i) => `Column ${i + 1}`), rows, headerLine: 0 };
}
