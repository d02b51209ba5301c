// What a write would change in the settings block: the Memories, the identity
// values and the settings rows, read from both blocks the same way.
import { parseSettings } from '../image';
import type { Bytes } from '../image';
import type { Identity, Rec } from '../core';
import { setRowIndex, setTable, setVerOf } from '../settings';

/** How the Memories differ: counts before and after, and how many are new or gone. */
export interface MemoryChange {
  readonly before: number;
  readonly after: number;
  /** memories of the new block that the old one does not have */
  readonly added: number;
  /** memories of the old block that the new one does not have */
  readonly removed: number;
}

export interface SettingsChanges {
  /** none when the Memories are the same in the same order */
  readonly memories: MemoryChange | undefined;
  /** one text per changed identity value */
  readonly ident: readonly string[];
  /** one text per changed settings row */
  readonly rows: readonly string[];
  readonly same: boolean;
}

const ARROW = ' \u2192 ';

const memKey = (m: Rec): string => JSON.stringify([m.name, m.rx, m.tx, m.rxTone, m.txTone, m.wide ? 1 : 0]);

/** Keys of `a` that `b` lacks, each key counted as often as it stands in `a` beyond `b`. */
function missing(a: readonly string[], b: readonly string[]): number {
  const left = new Map<string, number>();
  for (const k of b) left.set(k, (left.get(k) ?? 0) + 1);
  let n = 0;
  for (const k of a) {
    const c = left.get(k) ?? 0;
    if (c > 0) left.set(k, c - 1);
    else n++;
  }
  return n;
}

function memoryChange(olds: readonly Rec[], news: readonly Rec[]): MemoryChange | undefined {
  const a = olds.map(memKey);
  const b = news.map(memKey);
  if (a.length === b.length && a.every((k, i) => k === b[i])) return undefined;
  return { before: a.length, after: b.length, added: missing(b, a), removed: missing(a, b) };
}

type IdentKey = 'call' | 'ssid' | 'dmrId' | 'nxdnId' | 'nxdnTg' | 'nxdnRan' | 'p25Nac' | 'p25Tg';

const IDENT: readonly [IdentKey, string][] = [
  ['call', 'Callsign'],
  ['ssid', 'APRS SSID'],
  ['dmrId', 'DMR ID'],
  ['nxdnId', 'NXDN ID'],
  ['nxdnTg', 'NXDN talk group'],
  ['nxdnRan', 'NXDN RAN'],
  ['p25Nac', 'P25 NAC'],
  ['p25Tg', 'P25 talk group'],
];

/** An identity value as the change list words it. */
function identText(id: Identity, key: IdentKey): string {
  const v: unknown = id[key];
  if (v === undefined || v === null || v === '') return 'none';
  if (typeof v === 'string') return v;
  if (typeof v !== 'number' || !Number.isFinite(v)) return 'none';
  if ((key === 'dmrId' || key === 'nxdnId') && v === 0) return 'none';
  return key === 'p25Nac' ? v.toString(16).toUpperCase() : String(v);
}

function identChanges(a: Identity, b: Identity): string[] {
  return IDENT.flatMap(([key, label]) => {
    const was = identText(a, key);
    const now = identText(b, key);
    return was === now ? [] : [`${label}: ${was}${ARROW}${now}`];
  });
}

function rowChanges(a: Bytes, b: Bytes, ver: string | undefined): string[] {
  // A table version ("1.3") or the firmware's own ("1.4.1") both name their table.
  const table = setTable(ver) ?? setTable(setVerOf(ver));
  if (!table) return [];
  const out: string[] = [];
  for (const row of table.rows) {
    if (row.n <= 0 || row.off < 0) continue;
    const was = setRowIndex(row, a);
    const now = setRowIndex(row, b);
    if (was === now) continue;
    const word = (i: number): string => (i < row.n && row.values[i] !== undefined ? row.values[i]! : String(i));
    out.push(`${row.name}: ${word(was)}${ARROW}${word(now)}`);
  }
  return out;
}

/** The changes from the radio's settings block (`oldB`) to the one that would be written (`newB`). */
export function settingsChanges(oldB: Bytes, newB: Bytes, ver: string | undefined): SettingsChanges {
  const a = parseSettings(oldB);
  const b = parseSettings(newB);
  const memories = memoryChange(a.mem, b.mem);
  const ident = identChanges(a.ident, b.ident);
  const rows = rowChanges(oldB, newB, ver);
  return { memories, ident, rows, same: !memories && !ident.length && !rows.length };
}
