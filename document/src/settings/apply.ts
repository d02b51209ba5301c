// Putting the user's row edits and extra values into a copy of the radio's
// settings block. Every edit is checked; the copy is returned only when all of
// them were good, and nothing else in the block changes.
import { fail } from '../core';
import type { Bytes } from '../image';
import { EXTRA, writeExtra } from './extra';
import { neverSaved, setFillDefaults, setRowWrite } from './rows';
import { X, setTable, setVerFrom } from './versions';
import type { SetTable } from './types';

/** Rows shown but never written, each with the reason shown beside it. */
export const LEAVE: Readonly<Record<string, string>> = Object.freeze({
  SET_PORT: "Set on the radio: changing the cable's job here would cut this link.",
  SET_PIN: 'Set on the radio: a PIN is typed there.',
  SET_TRUNK: 'Set on the radio: trunking starts off at every power-on.',
  SET_SLEEP: 'Set on the radio: the sleep timer starts off at every power-on.',
});

/** The firmware keeps a second copy of the Roaming row's value here. */
export const ROAM_COPY = X + 113;

/** The table of a version, or a failure naming it. */
export function needTable(version: string): SetTable {
  return setTable(version) ?? fail('no Settings table for Quelta ' + version);
}

/**
 * A copy of `block` with the row edits (key to value index) and the extra
 * values (key to number) put in, in the order given. On a block the radio has
 * never saved every row gets its default first, as the radio's own first save
 * would do.
 */
export function applySettings(
  block: Bytes,
  version: string,
  edits: Readonly<Record<string, number>> | null | undefined,
  extra?: Readonly<Record<string, number>> | null,
): Bytes {
  const table = needTable(version);
  if (block.length !== table.size) {
    fail('settings block of ' + block.length + ' bytes: Quelta ' + version + ' has ' + table.size);
  }
  const b = block.slice();
  const rows = Object.entries(edits ?? {});
  if (rows.length && neverSaved(b)) setFillDefaults(table, b);
  for (const [key, v] of rows) {
    if (Object.hasOwn(LEAVE, key)) fail(key + ': ' + LEAVE[key]);
    const row = table.rows.find((r) => r.key === key);
    if (!row || row.n === 0) fail('Quelta ' + version + ' has no row ' + key);
    if (!Number.isInteger(v) || v < 0 || v >= row.n) fail(row.name + ': a value 0-' + (row.n - 1));
    setRowWrite(row, b, v);
    if (key === 'SET_ROAM') b[ROAM_COPY] = v;
  }
  for (const [key, v] of Object.entries(extra ?? {})) {
    const e = EXTRA.find((x) => x.key === key);
    if (!e || (e.from && !setVerFrom(version, e.from))) fail('unknown setting ' + key);
    writeExtra(e, b, v);
  }
  return b;
}
