// Contact lists (DMR IDs and talk groups, with names or callsigns) to contacts.
import { LIM } from '../core';
import { norm } from './columns';
import type { CsvRecord } from './records';
import type { Skipped } from './skipped';
import { CONTACT_ID } from './kinds';

/** A contact row: `alias` is empty when the name was taken for a callsign; `group` only with a type column. */
export interface ContactRow {
  readonly id: number;
  readonly name: string;
  readonly call: string;
  readonly alias: string;
  readonly group?: boolean;
}

const ID = new RegExp(`^(?:${CONTACT_ID.source})$`);
const NAME = /^(?:(?:(?:call|contacts?) ?)?(?:alias|name)|contacts?)$/;
const CALLISH = /^(?=.*\d)[A-Za-z0-9]{3,7}$/;

/** Reads a contact list; rows without an ID from 1 to 16777215 are skipped. */
export function contactsOf(header: readonly string[], rows: readonly CsvRecord[]): { list: ContactRow[]; skipped: Skipped[] } {
  const cols = header.map(norm);
  const idCol = cols.findIndex((c) => ID.test(c));
  const nameCol = cols.findIndex((c) => NAME.test(c));
  const callCol = cols.indexOf('callsign');
  const typeCol = cols.findIndex((c) => c === 'call type' || c === 'type');
  const at = (r: CsvRecord, i: number): string => (i >= 0 ? (r.fields[i] ?? '').trim() : '');
  const list: ContactRow[] = [];
  const skipped: Skipped[] = [];
  for (const r of rows) {
    const idText = at(r, idCol);
    const id = /^\d+$/.test(idText) ? Number(idText) : 0;
    if (id < 1 || id > LIM.tgMax) {
      skipped.push({ line: r.line, reason: 'no ID (1-16777215)' });
      continue;
    }
    const name = at(r, nameCol);
    const callsign = at(r, callCol).toUpperCase();
    const group = typeCol < 0 ? undefined : !at(r, typeCol).toLowerCase().includes('private');
    const asCall = !callsign && CALLISH.test(name);
    const c = { id, name, call: asCall ? name.toUpperCase() : callsign, alias: asCall ? '' : name };
    list.push(group === undefined ? c : { ...c, group });
  }
  return { list, skipped };
}
