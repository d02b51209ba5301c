// Reading a file as repeaters (a repeater list, else a CHIRP file), and putting an import
// into the list.
import { ascii, LIM, modeLabel, type Repeater } from '../../core';
import { RMAX, newRpt, repeatersFrom, type SkippedRow } from '../../rpt';
import { previewFrom } from '../../state';
import { parseCsv } from '../../csv';

/** What a file gave as repeaters, or why it isn't a list of them. */
export type RptRead =
  | { readonly list: readonly Repeater[]; readonly skipped: readonly SkippedRow[]; readonly notes: readonly string[] }
  | { readonly error: string };

/** Notes met more than once get their count after them. */
function counted(notes: readonly string[]): string[] {
  const counts = new Map<string, number>();
  for (const n of notes) counts.set(n, (counts.get(n) ?? 0) + 1);
  return [...counts].map(([n, c]) => (c > 1 ? `${n} (${c})` : n));
}

/** A CHIRP file's FM channels as repeaters; anything else gives its reason. */
export function rptFromChirp(name: string, bytes: Uint8Array): RptRead {
  const p = previewFrom([{ name, bytes }]);
  const f = p.files[0];
  if (!f || f.kind !== 'chirp') return { error: 'It is neither a repeater list nor a CHIRP file.' };
  const list: Repeater[] = [];
  const skipped: SkippedRow[] = [];
  const notes: string[] = [];
  for (const ch of p.channels) {
    const rec = ch.rec;
    if (rec.mode !== 0) {
      skipped.push({ line: ch.line, reason: `${modeLabel(rec.mode)} channel: the Repeaters zone listens in FM` });
      continue;
    }
    const tx = rec.txTone ?? 0;
    const rx = rec.rxTone ?? 0;
    if (tx && rx && tx !== rx) notes.push('a different receive tone: the radio uses the sent tone both ways');
    list.push(newRpt({
      name: ascii(rec.name || 'RPT', LIM.rptName), rx: rec.rx, tx: rec.tx, tone: tx || rx, wide: rec.wide,
    }));
  }
  if (list.length) notes.push('no positions in a CHIRP file: add them here (or the radio lists these after the ones with a position)');
  return { list, skipped: [...skipped, ...f.skipped], notes: counted(notes) };
}

/** A file's text as a repeater list, else (when it isn't one) as a CHIRP file. */
export function readRepeaters(name: string, bytes: Uint8Array, text: string): RptRead {
  const direct = repeatersFrom(text);
  if (!('error' in direct)) return direct;
  const chirp = rptFromChirp(name, bytes);
  return 'error' in chirp ? direct : chirp;
}

/** The list after an import, and what became of the imported repeaters. */
export interface RptMerged {
  readonly list: readonly Repeater[];
  readonly added: number;
  readonly there: number;
  readonly cut: number;
}

const keyOf = (r: Repeater): string => `${r.rx}|${r.tx}|${r.name}`;

/** Replace or add: the same output, input and name only once, and no more than the radio holds. */
export function mergeRpt(current: readonly Repeater[], imported: readonly Repeater[], add: boolean): RptMerged {
  const list = add ? [...current] : [];
  const seen = new Set(list.map(keyOf));
  let added = 0;
  let there = 0;
  let cut = 0;
  for (const r of imported) {
    const k = keyOf(r);
    if (seen.has(k)) there++;
    else if (list.length >= RMAX) cut++;
    else {
      seen.add(k);
      list.push(r);
      added++;
    }
  }
  return { list, added, there, cut };
}

/** The toast after an import. */
export function importToast(m: RptMerged, grouped: (n: number) => string): string {
  let s = `${grouped(m.added)} imported`;
  if (m.there) s += `, ${grouped(m.there)} already there`;
  if (m.cut) s += `, ${grouped(m.cut)} over the radio's ${RMAX} left out`;
  return s + '.';
}

const plain = (h: string): string => h.toLowerCase().replace(/\([^)]*\)/g, ' ').replace(/mhz/g, ' ').replace(/[^a-z0-9]+/g, ' ').trim();
const CLEAR = new Set(['output', 'output freq', 'output frequency', 'input', 'input freq', 'input frequency', 'frequency', 'freq', 'downlink frequency', 'uplink frequency']);

/**
 * The header cell read as the output when a list names its frequency columns only "RX" and
 * "TX" (or "Freq RX" and "Freq TX"): many European lists give them from the repeater's side,
 * so their "TX" is the user's receive. Null when the columns say which is which.
 */
export function ambiguousRxTx(text: string): string | null {
  const { header } = parseCsv(text.slice(0, 4096).split('\n')[0] ?? '');
  const names = header.map(plain);
  if (names.some((n) => CLEAR.has(n))) return null;
  for (const [rx, tx] of [['rx', 'tx'], ['rx freq', 'tx freq'], ['freq rx', 'freq tx']] as const) {
    const at = names.indexOf(rx);
    if (at >= 0 && names.includes(tx)) return header[at]?.trim() ?? null;
  }
  return null;
}

/** Output and input swapped: a repeater without an input keeps its output. */
export const swapIO = (list: readonly Repeater[]): Repeater[] =>
  list.map((r) => (r.tx && r.tx !== r.rx ? { ...r, rx: r.tx, tx: r.rx } : r));
