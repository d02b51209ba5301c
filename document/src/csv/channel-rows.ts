// A channel row of any list (this product's CSV, CPS exports, repeater directories, any
// spreadsheet through a column map) to a channel record with its notes.
import { LIM, ascii, fmtFreq, parseFreq, parseTx, type Rec } from '../core';
import type { CsvRecord } from './records';
import type { ChColMap, ChRole } from './channel-columns';
import { isNarrow, modeOf, num, powerOf, toneCell, yes } from './cells';

/** The fields a channel row always gives; the others only where the file says something. */
export type ChannelRec = Pick<Rec, 'name' | 'rx' | 'tx' | 'mode' | 'wide'> & Partial<Omit<Rec, 'id' | 'x'>>;

/** A channel read from a row: its record, what had to be assumed, and the row's zone text. */
export interface ChannelRow {
  readonly rec: ChannelRec;
  readonly notes: readonly string[];
  readonly zone: string;
}

/** What a row gave: nothing (no frequency at all), a skip with its reason, or a channel. */
export type RowResult = null | { readonly skip: string } | ChannelRow;

/** A talk group named in a contact file: its number and whether it is a group call. */
export interface TgRef {
  readonly tg: number;
  readonly group: boolean;
}

/** What every row of one file shares. `cut` counts the names that had to be shortened. */
export interface ReadContext {
  readonly kind: string;
  readonly repeaters: boolean;
  /** the `call` column holds call types ("Group", "Private"), not callsigns */
  readonly callIsType: boolean;
  /** upper-case contact name to talk group, from the contact files of the same import */
  readonly contacts: ReadonlyMap<string, TgRef>;
  /** upper-case receive list name to its number (1-16), from the receive list files of the same import */
  readonly lists: ReadonlyMap<string, number>;
  cut: number;
}

export function readContext(p: Partial<ReadContext> = {}): ReadContext {
  return {
    kind: p.kind ?? 'generic', repeaters: p.repeaters ?? p.kind === 'repeaters', callIsType: p.callIsType ?? false,
    contacts: p.contacts ?? new Map(), lists: p.lists ?? new Map(), cut: p.cut ?? 0,
  };
}

const CALL_TYPE = /^(?:group|private|all)(?: call)?$/i;

/** Whether a column holds call types: some value, and every value "group", "private" or "all" (with or without " call"). */
export function callIsType(rows: readonly CsvRecord[], col: number): boolean {
  if (col < 0) return false;
  let any = false;
  for (const r of rows) {
    const v = (r.fields[col] ?? '').trim();
    if (!v) continue;
    if (!CALL_TYPE.test(v)) return false;
    any = true;
  }
  return any;
}

const PRINTABLE = /^[\x20-\x7e]*$/;

/** A name for the radio: printable, at most 14 characters; a longer one is counted. */
export function channelName(text: string, ctx: ReadContext): string {
  const clean = PRINTABLE.test(text) ? text : ascii(text);
  if (clean.length > LIM.chName) ctx.cut++;
  return clean.slice(0, LIM.chName).trimEnd();
}

/** A receive frequency cell: the frequency, nothing (empty cell), or why the row is skipped. */
export function rxOf(cell: string, what: string): number | null | { readonly skip: string } {
  const rx = parseFreq(cell);
  if (!(rx > 0)) return cell ? { skip: `${what} "${cell}" not understood` } : null;
  if (rx < LIM.rxMin || rx > LIM.rxMax) return { skip: `${fmtFreq(rx)} MHz is outside what the radio receives (16-1300 MHz)` };
  return rx;
}

const SIGNED = /^[+\-\u2212]\s*\d/;
const ZERO_TX = /^(?:0+(?:\.0*)?|off|none|-)$/i;
const RX_ONLY = new Set(['off', 'rx only', 'rxonly', 'receive only', 'receiveonly', 'no tx', 'notx']);
const SIMPLEX = new Set(['simplex', 'simp', 's', 'none', '=']);
const MINUS = new Set(['minus', 'neg', 'negative']);
const AMOUNT = /^[+-]?\s*(\d+(?:\.\d*)?|\.\d+)?\s*(khz|k|mhz|m)?/i;

const NO_AMOUNT = 'offset direction without an amount: simplex';

type Direction = 'none' | 'plus' | 'minus' | 'off' | 'split' | 'simplex';

/** A direction cell: "-", "minus", "neg" and "negative" go down, "off" is receive only, "split" gives the TX in the offset cell. */
function directionOf(cell: string): Direction {
  const d = cell.toLowerCase().replace(/\u2212/g, '-');
  if (!d) return 'none';
  if (d === 'off' || RX_ONLY.has(d)) return 'off';
  if (d === 'split') return 'split';
  if (SIMPLEX.has(d)) return 'simplex';
  if (d.includes('-') || MINUS.has(d)) return 'minus';
  return 'plus';
}

/** An amount as typed in the editor: kHz or MHz as written, else kHz from 50 up and MHz below; undefined without a number. */
function amountOf(text: string): number | undefined {
  const m = AMOUNT.exec(text);
  if (m?.[1] === undefined) return undefined;
  const n = Number(m[1].replace(/^\./, '0.'));
  const unit = (m[2] ?? '').toLowerCase();
  const khz = unit ? unit.startsWith('k') : n >= 50;
  return Math.round(n * (khz ? 1e3 : 1e6));
}

/** The transmit frequency from the TX, offset, direction and RX-only cells. */
function txOf(rx: number, cells: (r: ChRole) => string, map: ChColMap, notes: string[]): number {
  const txCell = cells('tx');
  let tx = rx;
  if (txCell) {
    // A signed amount is an offset, as the editor's TX column takes it ("+0.6", "-5").
    const f = SIGNED.test(txCell) ? parseTx(txCell, rx) : parseFreq(txCell);
    if (ZERO_TX.test(txCell)) tx = 0;
    else if (f > 0) tx = f;
    else notes.push(`TX "${txCell}" not understood: simplex`);
  } else {
    const dir = directionOf(cells('duplex'));
    const off = cells('offset').replace(',', '.').replace(/\u2212/g, '-');
    if (dir === 'off' || RX_ONLY.has(off.toLowerCase())) tx = 0;
    else if (dir === 'split') {
      // As in CHIRP: with "split" the offset cell holds the transmit frequency itself.
      const f = parseFreq(off);
      if (f > 0) tx = f;
      else notes.push(`split TX "${cells('offset')}" not understood: simplex`);
    } else if (dir !== 'simplex' && !SIMPLEX.has(off.toLowerCase())) {
      const amount = off ? amountOf(off) : undefined;
      const down = dir === 'minus' || (dir === 'none' && off.startsWith('-'));
      if (amount && down && amount >= rx) notes.push(`offset "${cells('offset')}" not understood: simplex`);
      else if (amount) tx = down ? rx - amount : rx + amount;
      // A direction alone says a repeater but not how far: said rather than guessed.
      else if (amount === undefined && (dir === 'plus' || dir === 'minus' || /^[+-]$/.test(off))) notes.push(NO_AMOUNT);
    }
  }
  if (map.rxOnly >= 0 && yes(cells('rxOnly'))) tx = 0;
  return tx;
}

/** The YSF DG-ID, 1-99, or undefined. */
function dgidOf(cell: string, notes: string[]): number | undefined {
  if (!cell) return undefined;
  const n = num(cell);
  if (n >= 1 && n <= 99) return n;
  if (!/^(?:0|none)$/i.test(cell)) notes.push(`DG-ID "${cell}" left out: 1-99`);
  return undefined;
}

/**
 * Reads one channel row through a column map over the channel columns. Never throws: a row that
 * cannot be a channel is skipped with its reason, and what had to be assumed is noted.
 */
export function genericRow(row: CsvRecord, map: ChColMap, ctx: ReadContext): RowResult {
  const cells = (r: ChRole): string => {
    const i = map[r];
    return i >= 0 ? (row.fields[i] ?? '').trim() : '';
  };
  const rx = rxOf(cells('rx'), 'receive frequency');
  if (rx === null || typeof rx === 'object') return rx;
  const notes: string[] = [];
  const tx = txOf(rx, cells, map, notes);

  let mode = 0;
  let narrow = false;
  const modeCell = cells('mode');
  if (modeCell) {
    const m = modeOf(modeCell);
    if (m) ({ mode, narrow } = m);
    else notes.push(`mode "${modeCell}" not known: FM`);
  }
  if (map.bw >= 0 && cells('bw')) narrow = isNarrow(cells('bw'));

  const nameText = cells('name') || cells('callsign') || (ctx.callIsType ? '' : cells('call')) || cells('place');
  const rec: { -readonly [K in keyof ChannelRec]: ChannelRec[K] } = { name: channelName(nameText, ctx), rx, tx, mode, wide: !narrow };

  if (mode === 0 || mode >= 1000) {
    rec.txTone = toneCell(cells('txTone'), notes, 'TX tone');
    rec.rxTone = map.rxTone >= 0 ? toneCell(cells('rxTone'), notes, 'RX tone') : 0;
    if (map.rxTone < 0 && !ctx.repeaters && /tsql/i.test(cells('toneMode'))) rec.rxTone = rec.txTone;
  }
  if (mode === 6) {
    const dg = dgidOf(cells('dgid') || cells('tg'), notes);
    if (dg !== undefined) rec.tg = dg;
  }
  if (mode === 1) {
    const cc = num(cells('cc'));
    rec.cc = cc <= 15 ? cc : 1;
    rec.ts = cells('ts').includes('2') ? 2 : 1;
    const tg = cells('tg');
    if (/^\d+$/.test(tg)) {
      // A number beyond 24 bits is a wrong cell, not all-call: it is left out rather than capped.
      const n = Number(tg);
      if (n <= LIM.tgMax) rec.tg = n;
      else notes.push(`talk group "${tg}" left out: 1-${LIM.tgMax}`);
    } else if (tg) {
      const c = ctx.contacts.get(tg.toUpperCase());
      if (c) {
        rec.tg = c.tg;
        rec.group = c.group;
      } else if (tg.toLowerCase() !== 'none') notes.push(`talk group "${tg}" not found (load the contacts file with it)`);
    }
    if (ctx.callIsType) {
      const call = cells('call').toLowerCase();
      if (call.includes('private')) rec.group = false;
      else if (call.includes('group') || call.includes('all')) rec.group = true;
    }
    const list = cells('rxList');
    if (/^\d+$/.test(list)) rec.rxg = Math.min(Number(list), LIM.rxgLists);
    else if (list && list.toLowerCase() !== 'none') {
      const k = ctx.lists.get(list.toUpperCase());
      if (k !== undefined) rec.rxg = k;
      else notes.push(`receive list "${list}" not found`);
    }
  }
  const sq = num(cells('sq'));
  if (sq >= 0) rec.sq = Math.min(sq + 1, 10);
  if (map.power >= 0) rec.power = powerOf(cells('power'));
  if (map.skip >= 0) rec.skip = yes(cells('skip'));
  return { rec, notes, zone: cells('zone') };
}
