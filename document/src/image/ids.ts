// The radio's DMR ID database: one header sector, then 24-byte records sorted
// by ID, packed across sector boundaries. The radio looks up the callsign and
// name of every station it hears here, so the order and the room matter.
import { LIM, SECTOR, ascii, fail } from '../core';
import type { Contact } from '../core';
import type { Bytes } from './bytes';
import { p32, putTxt, txt } from './bytes';

/** An entry of the merged ID list; `own` marks the user's own contacts. */
export interface IdEntry {
  readonly id: number;
  readonly call: string;
  readonly name: string;
  readonly own: boolean;
}

/** A row of the RadioID list; `c` is the country, empty for rows read back from the radio. */
export interface RadioIdRow {
  readonly id: number;
  readonly call: string;
  readonly name: string;
  readonly c: string;
}

/** What the builder gives the link: header and record bytes, the count and the record sectors. */
export interface IdBuild {
  readonly recs: Bytes;
  readonly head: Bytes;
  readonly n: number;
  readonly sectors: number;
}

export type IdKeep = 'all' | 'us' | 'usca' | 'na';

/** The country filters, in menu order. */
export const ID_KEEP: readonly { readonly v: IdKeep; readonly label: string }[] = Object.freeze([
  { v: 'all', label: 'RadioID: every country' },
  { v: 'us', label: 'RadioID: United States' },
  { v: 'usca', label: 'RadioID: US and Canada' },
  { v: 'na', label: 'RadioID: North America' },
]);

/** Database geometry: the header sector, and the 24-byte record's fields. */
export const IDS = Object.freeze({
  MAGIC: 'QLID',
  /** header: the magic at 0, the count (32 bits) at 4, the record size at 8 */
  COUNT: 4,
  REC_SIZE: 8,
  SEC: SECTOR,
  REC: 24,
  /** record: the ID in 3 bytes, low first */
  ID: 0,
  ID_W: 3,
  CALL: 3,
  CALL_W: LIM.idCall,
  NAME: 10,
  NAME_W: LIM.idName,
});

const US = 'United States';
const KEEPS: Readonly<Record<string, readonly string[] | null>> = {
  all: null,
  us: [US],
  usca: [US, 'Canada'],
  na: [US, 'Canada', 'Mexico'],
};

/** The countries a filter keeps, or null for every country; an unknown filter acts as "na". */
export function keptCountries(keep: string | null | undefined): readonly string[] | null {
  if (keep === null || keep === undefined) return null;
  return Object.hasOwn(KEEPS, keep) ? (KEEPS[keep] ?? null) : (KEEPS.na ?? null);
}

/** Only a whole ID of 1 to 24 bits can stand in a record. */
export const storable = (id: number): boolean => Number.isInteger(id) && id >= 1 && id <= LIM.tgMax;

/**
 * The merged ID list: RadioID rows that pass the country filter, then the
 * user's contacts over them (their callsign and name win), sorted by ID and
 * cut to the room on the radio; `cut` counts the highest IDs left out.
 */
export function idMerge(
  own: readonly Contact[],
  bulk: readonly RadioIdRow[],
  keep?: string | null,
): { list: IdEntry[]; cut: number } {
  const only = keptCountries(keep);
  const byId = new Map<number, IdEntry>();
  for (const r of bulk) {
    if (!storable(r.id) || (only && !only.includes(r.c))) continue;
    byId.set(r.id, { id: r.id, call: r.call, name: r.name, own: false });
  }
  for (const c of own) {
    if (storable(c.id)) byId.set(c.id, { id: c.id, call: c.call, name: c.name, own: true });
  }
  // A typed array sorts numbers natively, far quicker than comparing entries.
  const ids = Float64Array.from(byId.keys()).sort();
  const n = Math.min(ids.length, LIM.idMax);
  const list = new Array<IdEntry>(n);
  for (let i = 0; i < n; i++) list[i] = byId.get(ids[i] ?? 0) as IdEntry;
  return { list, cut: ids.length - n };
}

/**
 * Text as the record stores it: the radio's ASCII, cut, zero-filled (the
 * record starts zeroed). Plain printable text, nearly every RadioID row, is
 * already as `ascii` would leave it and goes in directly.
 */
export function putField(b: Bytes, o: number, s: string, n: number): void {
  const m = Math.min(n, s.length);
  for (let i = 0; i < m; i++) {
    const c = s.charCodeAt(i);
    if (c < 0x20 || c > 0x7e) return putTxt(b, o, ascii(s, n), n);
    b[o + i] = c;
  }
}

/**
 * The header and record bytes of the database for a merged list. Refuses a
 * list the radio could not use: more than fits, or IDs not rising one by one.
 */
export function idBuild(list: readonly IdEntry[]): IdBuild {
  const n = list.length;
  if (n > LIM.idMax) fail('The radio holds ' + LIM.idMax.toLocaleString() + ' DMR IDs at most.');
  const recs = new Uint8Array(IDS.REC * n);
  let last = 0;
  for (let i = 0; i < n; i++) {
    const e = list[i] as IdEntry;
    if (!storable(e.id)) fail('DMR ID ' + e.id + ' is outside 1-16777215.');
    if (e.id <= last) fail('The ID list must rise by ID, each ID once.');
    last = e.id;
    const o = IDS.REC * i;
    const at = o + IDS.ID;
    recs[at] = e.id & 0xff;
    recs[at + 1] = (e.id >>> 8) & 0xff;
    recs[at + 2] = (e.id >>> 16) & 0xff;
    putField(recs, o + IDS.CALL, e.call, IDS.CALL_W);
    putField(recs, o + IDS.NAME, e.name, IDS.NAME_W);
  }
  return idBuilt(recs, n);
}

/** The build result for `n` records: the header sector beside them, and the sectors they take. */
export function idBuilt(recs: Bytes, n: number): IdBuild {
  const head = new Uint8Array(IDS.SEC).fill(0xff);
  putTxt(head, 0, IDS.MAGIC, 4);
  p32(head, IDS.COUNT, n);
  head[IDS.REC_SIZE] = IDS.REC;
  return { recs, head, n, sectors: Math.ceil((IDS.REC * n) / IDS.SEC) };
}

/**
 * The rows of records read back from the radio: at most `n`, only records
 * wholly inside `recs`, erased or zero IDs skipped. Never throws.
 */
export function idParse(recs: Bytes, n: number): RadioIdRow[] {
  const out: RadioIdRow[] = [];
  const most = Math.min(n, Math.floor(recs.length / IDS.REC));
  for (let i = 0; i < most; i++) {
    const o = IDS.REC * i;
    const at = o + IDS.ID;
    const id = (recs[at] ?? 0) | ((recs[at + 1] ?? 0) << 8) | ((recs[at + 2] ?? 0) << 16);
    if (id === 0 || id === 0xffffff) continue;
    out.push({ id, call: txt(recs, o + IDS.CALL, IDS.CALL_W), name: txt(recs, o + IDS.NAME, IDS.NAME_W), c: '' });
  }
  return out;
}
