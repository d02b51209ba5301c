// The zone and receive group list exports of the DM-32 CPS: a name and its members per row.
import { norm } from './columns';
import type { CsvRecord } from './records';
import { memberSplit } from './cells';

/** A zone or list row: its name, its members as written, and its line. */
export interface MembersRow {
  readonly name: string;
  readonly members: readonly string[];
  readonly line: number;
}

function membersOf(header: readonly string[], rows: readonly CsvRecord[], nameNames: readonly string[],
  memberNames: readonly string[]): MembersRow[] {
  const cols = header.map(norm);
  const nameCol = cols.findIndex((c) => nameNames.includes(c));
  const memCol = cols.findIndex((c) => memberNames.includes(c));
  const out: MembersRow[] = [];
  for (const r of rows) {
    const name = nameCol >= 0 ? (r.fields[nameCol] ?? '').trim() : '';
    const members = memCol >= 0 ? memberSplit(r.fields[memCol] ?? '') : [];
    if (name || members.length) out.push({ name, members, line: r.line });
  }
  return out;
}

/** The zones of a CPS zone export, members being channel names. */
export const zonesOf = (header: readonly string[], rows: readonly CsvRecord[]): MembersRow[] =>
  membersOf(header, rows, ['zone name', 'zone'], ['channel members', 'members', 'channels', 'channel list']);

/** The receive group lists of a CPS export, members being talk group numbers or contact names. */
export const listsOf = (header: readonly string[], rows: readonly CsvRecord[]): MembersRow[] =>
  membersOf(header, rows, ['group list name', 'rx group list', 'group list', 'rx group list name', 'name'],
    ['contact members', 'members', 'contacts', 'talkgroups', 'talk groups', 'group members']);
