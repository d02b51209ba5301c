// Talk group name lists (trunking directories, this product's own export) to talk group names.
import { LIM, TGN_KINDS, ascii, type TalkGroupName, type TgnKind } from '../core';
import { norm } from './columns';
import type { CsvRecord } from './records';
import type { Skipped } from './skipped';

// Each try takes the leftmost column it fits; the first try that finds one decides.
const NUM_TRIES = [['decimal', 'dec'], ['talkgroup', 'talk group', 'talkgroup id', 'talk group id', 'tgid', 'tg id', 'tg number', 'tg'],
  ['number', 'id']];
const NAME_TRIES = [['alpha tag', 'alphatag'], ['talkgroup name', 'talk group name', 'name'], ['alias', 'tag'], ['description']];
const TYPE_NAMES = ['type', 'kind', 'system type', 'protocol'];

function column(cols: readonly string[], tries: readonly (readonly string[])[]): number {
  for (const t of tries) {
    const i = cols.findIndex((c) => t.includes(c));
    if (i >= 0) return i;
  }
  return -1;
}

/** The kind of a type cell ("DMR", "P25", "NXDN48" ...), or undefined. */
function kindOf(type: string): TgnKind | undefined {
  const t = type.toUpperCase();
  return TGN_KINDS.find((k) => t.startsWith(k.label));
}

/**
 * Reads talk group names; rows without a type take `kind` (1 DMR, 2 P25, 3 NXDN). Names are cut
 * to 12 characters, and `cut` counts them.
 */
export function tgnamesOf(header: readonly string[], rows: readonly CsvRecord[], kind: number):
  { list: TalkGroupName[]; skipped: Skipped[]; cut: number } {
  const cols = header.map(norm);
  const numCol = column(cols, NUM_TRIES);
  const nameCol = column(cols, NAME_TRIES);
  const descCol = cols.indexOf('description');
  const typeCol = cols.findIndex((c) => TYPE_NAMES.includes(c));
  const at = (r: CsvRecord, i: number): string => (i >= 0 ? (r.fields[i] ?? '').trim() : '');
  const asked = TGN_KINDS.find((k) => k.v === kind) ?? { v: 1, label: 'DMR', max: LIM.tgMax };
  const list: TalkGroupName[] = [];
  const skipped: Skipped[] = [];
  let cut = 0;
  for (const r of rows) {
    const skip = (reason: string): void => void skipped.push({ line: r.line, reason });
    const type = at(r, typeCol);
    const k = type ? kindOf(type) : asked;
    if (!k) {
      skip(`type "${type}" (DMR, P25 or NXDN)`);
      continue;
    }
    const numText = at(r, numCol);
    const n = /^\d+$/.test(numText) ? Number(numText) : 0;
    if (!numText) {
      skip('no number');
      continue;
    }
    if (n < 1 || n > k.max) {
      skip(`${k.label} talk group "${numText}" out of range (1-${k.max})`);
      continue;
    }
    let name = ascii(at(r, nameCol)).trim();
    if (!name && descCol >= 0) name = ascii(at(r, descCol)).trim();
    if (!name) {
      skip('no name');
      continue;
    }
    if (name.length > LIM.tgnName) {
      cut++;
      name = name.slice(0, LIM.tgnName).trimEnd();
    }
    list.push({ kind: k.v, num: n, name });
  }
  return { list, skipped, cut };
}
