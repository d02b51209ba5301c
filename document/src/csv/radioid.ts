// RadioID user lists to the entries the radio's DMR ID database is built from.
import { LIM } from '../core';
import type { RadioIdRow } from '../image';
import { norm } from './columns';
import type { CsvRecord } from './records';
import type { Skipped } from './skipped';

/**
 * Reads a RadioID user list (RADIO_ID, CALLSIGN, FIRST_NAME, LAST_NAME, COUNTRY; any may be
 * missing but the ID). The name is the first name and the last name's initial. Linear and
 * allocation-light: a full list has some 300,000 rows.
 */
export function radioIdOf(header: readonly string[], rows: readonly CsvRecord[]): { list: RadioIdRow[]; skipped: Skipped[] } {
  const cols = header.map(norm);
  const idCol = cols.indexOf('radio id');
  const callCol = cols.indexOf('callsign');
  const firstCol = cols.indexOf('first name');
  const lastCol = cols.indexOf('last name');
  const countryCol = cols.indexOf('country');
  const list: RadioIdRow[] = [];
  const skipped: Skipped[] = [];
  for (const r of rows) {
    const f = r.fields;
    const idText = idCol >= 0 ? (f[idCol] ?? '').trim() : '';
    const id = /^\d+$/.test(idText) ? Number(idText) : 0;
    if (id < 1 || id > LIM.tgMax) {
      skipped.push({ line: r.line, reason: 'no ID' });
      continue;
    }
    const first = firstCol >= 0 ? (f[firstCol] ?? '').trim() : '';
    const last = lastCol >= 0 ? (f[lastCol] ?? '').trim() : '';
    list.push({
      id,
      call: callCol >= 0 ? (f[callCol] ?? '').trim().toUpperCase() : '',
      name: last ? `${first} ${last.charAt(0)}`.trim() : first,
      c: countryCol >= 0 ? (f[countryCol] ?? '').trim() : '',
    });
  }
  return { list, skipped };
}
