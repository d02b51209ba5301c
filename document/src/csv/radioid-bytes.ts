// RadioID user lists read from the file's bytes straight into the compact list,
// without the table of strings the general reader makes: a 300,000-user export
// is 16 MB and some two million fields, of which only the ID, the callsign, the
// name and the country are wanted. The records, the header, the entries and the
// skipped rows are exactly those of decodeText, parseCsv and radioIdOf.
import { LIM } from '../core';
import { RadioIdListBuilder, finish, radioIdListOf } from '../image';
import type { RadioIdList, Steps } from '../image';
import { norm } from './columns';
import { decodeText, encodingOf } from './decode';
import { radioIdOf } from './radioid';
import { headerGuess, parseCsv, splitRecords } from './records';
import type { Skipped } from './skipped';

/** A RadioID list read from a file: its rows and the rows left out. */
export interface RadioIdRead {
  readonly list: RadioIdList;
  readonly skipped: readonly Skipped[];
}

/** The header of a CSV file as parseCsv finds it. */
export interface CsvHead {
  readonly sep: string;
  readonly header: readonly string[];
  readonly headerLine: number;
}

const QUOTE = 0x22;
const CR = 0x0d;
const LF = 0x0a;

// Byte classes of the scanner. White space is ordinary there: whether a field so far is blank
// matters only at a quote, and is then looked up in the bytes since the field began.
const ORD = 0; // any other ASCII byte
const SEP = 1;
const QUO = 2;
const CRB = 3;
const LFB = 4;
const HIGH = 5; // the first byte of a longer UTF-8 sequence, or a byte that is not UTF-8

function classes(sep: number): Uint8Array {
  const c = new Uint8Array(256);
  c.fill(HIGH, 0x80);
  c[QUOTE] = QUO;
  c[CR] = CRB;
  c[LF] = LFB;
  c[sep] = SEP;
  return c;
}

/** Bytes in the UTF-8 sequence that begins with `c`. */
const seqLen = (c: number): number => (c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4);

/**
 * The length of the UTF-8 sequence at `i` as a strict decoder takes it (no overlong form, no
 * surrogate, nothing past U+10FFFF, nothing cut off), or 0 when it is not UTF-8.
 */
function utf8Len(b: Uint8Array, i: number): number {
  const c = b[i] as number;
  let lo = 0x80;
  let hi = 0xbf;
  let k: number;
  if (c >= 0xc2 && c <= 0xdf) k = 1;
  else if (c >= 0xe0 && c <= 0xef) {
    k = 2;
    if (c === 0xe0) lo = 0xa0;
    else if (c === 0xed) hi = 0x9f;
  } else if (c >= 0xf0 && c <= 0xf4) {
    k = 3;
    if (c === 0xf0) lo = 0x90;
    else if (c === 0xf4) hi = 0x8f;
  } else return 0;
  const d = b[i + 1];
  if (d === undefined || d < lo || d > hi) return 0;
  for (let j = 2; j <= k; j++) {
    const e = b[i + j];
    if (e === undefined || e < 0x80 || e > 0xbf) return 0;
  }
  return k + 1;
}

/**
 * Whether the character whose UTF-8 sequence begins at `i` is white space as
 * String.prototype.trim sees it: U+00A0, U+1680, U+2000-200A, U+2028, U+2029,
 * U+202F, U+205F, U+3000, U+FEFF.
 */
function wideSpace(b: Uint8Array, i: number): boolean {
  const c = b[i];
  const d = b[i + 1] as number;
  if (c === 0xc2) return d === 0xa0;
  if (c === 0xe1) return d === 0x9a && b[i + 2] === 0x80;
  if (c === 0xe2) {
    const e = b[i + 2] as number;
    if (d === 0x80) return e <= 0x8a || e === 0xa8 || e === 0xa9 || e === 0xaf;
    return d === 0x81 && e === 0x9f;
  }
  if (c === 0xe3) return d === 0x80 && b[i + 2] === 0x80;
  return c === 0xef && d === 0xbb && b[i + 2] === 0xbf;
}

const asciiSpace = (c: number): boolean => c === 0x20 || (c >= 0x09 && c <= 0x0d);

/** Whether `b[a .. z)`, valid UTF-8, is only white space. */
function blankRun(b: Uint8Array, a: number, z: number): boolean {
  for (let i = a; i < z; ) {
    const c = b[i] as number;
    if (c < 0x80) {
      if (!asciiSpace(c)) return false;
      i++;
    } else {
      if (!wideSpace(b, i)) return false;
      i += seqLen(c);
    }
  }
  return true;
}

/** Whether the whole of `b` is UTF-8 as a strict decoder takes it, in steps. */
function* utf8Valid(b: Uint8Array): Steps<boolean> {
  for (let i = 0; i < b.length; ) {
    i = validUpTo(b, i, Math.min(b.length, i + (1 << 20)));
    if (i < 0) return false;
    yield i / b.length;
  }
  return true;
}

/** Checks `b` from `i` to past `to`, ending on a sequence boundary; the position reached, or -1. */
function validUpTo(b: Uint8Array, i: number, to: number): number {
  while (i < to) {
    if ((b[i] as number) < 0x80) i++;
    else {
      const k = utf8Len(b, i);
      if (k === 0) return -1;
      i += k;
    }
  }
  return i;
}

/**
 * Reads records from UTF-8 bytes as splitRecords reads them from the decoded
 * text, keeping of each record only the fields of the wanted columns (as byte
 * ranges, or gathered in a scratch buffer when quotes or a stray carriage
 * return break them up). Stops, with `bad` set, at a byte that is not UTF-8.
 */
class RecordScan {
  pos: number;
  line = 1;
  /** Where the last record began, in the bytes and as a line number. */
  start = 0;
  began = 1;
  bad = false;
  /** For each column from the left, its slot among the wanted fields, or -1. */
  slotOf = new Int8Array(0);
  // The wanted fields of the last record: in the bytes from fa to fz, or in scratch when gathered.
  readonly fa = new Int32Array(5);
  readonly fz = new Int32Array(5);
  readonly gathered = new Uint8Array(5);
  readonly scratch: Uint8Array[] = Array.from({ length: 5 }, () => new Uint8Array(64));
  readonly scratchLen = new Int32Array(5);
  private readonly cls: Uint8Array;
  /** The field taken last by `field`: its bytes `tb`, from `ta` to `tz`. */
  tb: Uint8Array;
  ta = 0;
  tz = 0;

  constructor(
    readonly b: Uint8Array,
    start: number,
    readonly sep: number,
  ) {
    this.pos = start;
    this.cls = classes(sep);
    this.tb = b;
  }

  private gather(slot: number, a: number, z: number): void {
    if (z <= a) return;
    const len = this.scratchLen[slot] as number;
    let s = this.scratch[slot] as Uint8Array;
    if (len + z - a > s.length) {
      const t = new Uint8Array(Math.max(2 * s.length, len + z - a));
      t.set(s.subarray(0, len));
      this.scratch[slot] = s = t;
    }
    s.set(this.b.subarray(a, z), len);
    this.scratchLen[slot] = len + z - a;
  }

  private endField(slot: number, run: number, z: number): void {
    if (this.gathered[slot]) this.gather(slot, run, z);
    else {
      this.fa[slot] = run;
      this.fz[slot] = z;
    }
  }

  /** Reads the next record; false at the end of the bytes, or at a byte that is not UTF-8. */
  next(): boolean {
    const { b, cls, slotOf, fa, fz, gathered } = this;
    const n = b.length;
    let i = this.pos;
    if (i >= n) return false;
    this.start = i;
    this.began = this.line;
    let line = this.line;
    const cols = slotOf.length;
    for (let k = 0; k < 5; k++) {
      fa[k] = 0;
      fz[k] = 0;
      gathered[k] = 0;
    }
    let col = 0;
    let slot = cols > 0 ? (slotOf[0] as number) : -1;
    let run = i; // start of the field's bytes not yet gathered nor looked at
    let seen = false; // the field's bytes before `run` had a character other than white space
    for (;;) {
      if (i >= n) {
        if (slot >= 0) this.endField(slot, run, n);
        break;
      }
      const k = cls[b[i] as number] as number;
      if (k === ORD) {
        i++;
        while (i < n && cls[b[i] as number] === ORD) i++;
        continue;
      }
      if (k === SEP) {
        if (slot >= 0) this.endField(slot, run, i);
        i++;
        col++;
        slot = col < cols ? (slotOf[col] as number) : -1;
        run = i;
        seen = false;
        continue;
      }
      if (k === LFB) {
        if (slot >= 0) this.endField(slot, run, i);
        i++;
        line++;
        break;
      }
      if (k === HIGH) {
        const len = utf8Len(b, i);
        if (len === 0) {
          this.bad = true;
          return false;
        }
        i += len;
        continue;
      }
      if (k === CRB) {
        if (b[i + 1] === LF) {
          if (slot >= 0) this.endField(slot, run, i);
          i += 2;
          line++;
          break;
        }
        // A carriage return on its own is dropped, so the field is gathered round it.
        if (!seen && !blankRun(b, run, i)) seen = true;
        if (slot >= 0) {
          if (!gathered[slot]) {
            gathered[slot] = 1;
            this.scratchLen[slot] = 0;
          }
          this.gather(slot, run, i);
        }
        i++;
        run = i;
        continue;
      }
      // A quote: ordinary after a character other than white space, else it opens a quoted
      // section and what the field had (white space only) is dropped.
      if (seen || !blankRun(b, run, i)) {
        seen = true;
        i++;
        continue;
      }
      if (slot >= 0) {
        gathered[slot] = 1;
        this.scratchLen[slot] = 0;
      }
      i++;
      run = i;
      for (;;) {
        if (i >= n) break; // an open quote runs to the end of the text
        const c = b[i] as number;
        if (c === QUOTE) {
          if (b[i + 1] === QUOTE) {
            // A doubled quote is one quote in the field.
            if (slot >= 0) this.gather(slot, run, i + 1);
            seen = true;
            i += 2;
            run = i;
            continue;
          }
          if (slot >= 0) this.gather(slot, run, i);
          i++;
          run = i;
          break;
        }
        if (c < 0x80) {
          if (c === LF) line++;
          else if (!seen && !asciiSpace(c)) seen = true;
          i++;
        } else {
          const len = utf8Len(b, i);
          if (len === 0) {
            this.bad = true;
            return false;
          }
          if (!seen && !wideSpace(b, i)) seen = true;
          i += len;
        }
      }
    }
    this.pos = i;
    this.line = line;
    return true;
  }

  /**
   * Whether every field of the last record is blank (splitRecords leaves such records out).
   * Looked up only when it matters: before the header, and for a row without an ID.
   */
  blank(): boolean {
    const { b, sep } = this;
    const z = this.pos;
    let quoted = false;
    for (let i = this.start; i < z; ) {
      const c = b[i] as number;
      if (c >= 0x80) {
        if (!wideSpace(b, i)) return false;
        i += seqLen(c);
      } else if (quoted) {
        if (c === QUOTE) {
          if (b[i + 1] === QUOTE) return false;
          quoted = false;
        } else if (!asciiSpace(c)) return false;
        i++;
      } else {
        // Every field so far is blank, so a quote opens a quoted section.
        if (c === QUOTE) quoted = true;
        else if (c !== sep && !asciiSpace(c)) return false;
        i++;
      }
    }
    return true;
  }

  /** Takes the wanted field `slot` of the last record, trimmed as String.prototype.trim trims. */
  field(slot: number): void {
    let buf = this.b;
    let a = this.fa[slot] as number;
    let z = this.fz[slot] as number;
    if (this.gathered[slot]) {
      buf = this.scratch[slot] as Uint8Array;
      a = 0;
      z = this.scratchLen[slot] as number;
    }
    for (;;) {
      if (a >= z) break;
      const c = buf[a] as number;
      if (c < 0x80) {
        if (!asciiSpace(c)) break;
        a++;
      } else if (wideSpace(buf, a)) a += seqLen(c);
      else break;
    }
    while (z > a) {
      const c = buf[z - 1] as number;
      if (c < 0x80) {
        if (!asciiSpace(c)) break;
        z--;
        continue;
      }
      let s = z - 1;
      while (s > a && ((buf[s] as number) & 0xc0) === 0x80) s--;
      if (!wideSpace(buf, s)) break;
      z = s;
    }
    this.tb = buf;
    this.ta = a;
    this.tz = z;
  }
}

/** Where the text starts: after the byte order marks decodeText drops (the decoder's, and one more). */
function textStart(b: Uint8Array): number {
  let i = 0;
  for (let k = 0; k < 2 && b[i] === 0xef && b[i + 1] === 0xbb && b[i + 2] === 0xbf; k++) i += 3;
  return i;
}

/** The end of the first 12 lines from `start` (the twelfth line's end included). */
function twelveLines(b: Uint8Array, start: number): number {
  let at = start;
  for (let k = 0; k < 12 && at < b.length; k++) {
    const e = b.indexOf(LF, at);
    at = e < 0 ? b.length : e + 1;
  }
  return at;
}

const utf8 = new TextDecoder('utf-8');

/** Text of a span of valid UTF-8. */
const spanText = (b: Uint8Array, a: number, z: number): string => utf8.decode(b.subarray(a, z));

/** The header found, null when the text has no record, and the scan left just after it. */
interface Found {
  readonly scan: RecordScan;
  readonly head: CsvHead | null;
  readonly sep: string;
}

/**
 * Finds the header record as parseCsv does: the first record on or after the header line,
 * else the first record. A byte on the way that is not UTF-8 stops it with `bad` set on the scan.
 */
function findHeader(b: Uint8Array): Found {
  const start = textStart(b);
  const { at, sep } = headerGuess(spanText(b, start, twelveLines(b, start)));
  const scan = new RecordScan(b, start, sep.charCodeAt(0));
  let first: { a: number; z: number; began: number; line: number } | null = null;
  while (scan.next()) {
    if (scan.blank()) continue;
    if (!first) first = { a: scan.start, z: scan.pos, began: scan.began, line: scan.line };
    if (scan.began >= at + 1) return { scan, sep, head: headOf(b, scan.start, scan.pos, sep, scan.began) };
  }
  if (!first || scan.bad) return { scan, sep, head: null };
  scan.pos = first.z;
  scan.line = first.line;
  return { scan, sep, head: headOf(b, first.a, first.z, sep, first.began) };
}

function headOf(b: Uint8Array, a: number, z: number, sep: string, line: number): CsvHead {
  const fields = splitRecords(spanText(b, a, z), sep)[0]?.fields ?? [];
  return { sep, header: fields.map((f) => f.trim()), headerLine: line };
}

/**
 * The bytes as a plain Uint8Array (a Buffer, say, viewed again without copying): the scanner
 * reads its input and its own buffers in the same loops, which run quicker on one kind of array.
 */
const plainView = (b: Uint8Array): Uint8Array =>
  Object.getPrototypeOf(b) === Uint8Array.prototype ? b : new Uint8Array(b.buffer, b.byteOffset, b.length);

/** The general reader's answer, for files that are not UTF-8. */
function general(bytes: Uint8Array): RadioIdRead {
  const t = parseCsv(decodeText(bytes));
  const r = radioIdOf(t.header, t.rows);
  return { list: radioIdListOf(r.list), skipped: r.skipped };
}

/** The header of a CSV file, as parseCsv(decodeText(bytes)) gives it, read from the bytes when they are UTF-8. */
export function csvHead(given: Uint8Array): CsvHead {
  const bytes = plainView(given);
  if (encodingOf(bytes) === 'utf8' && finish(utf8Valid(bytes))) {
    const found = findHeader(bytes);
    return found.head ?? { sep: found.sep, header: [], headerLine: 1 };
  }
  const t = parseCsv(decodeText(bytes));
  return { sep: t.sep, header: t.header, headerLine: t.headerLine };
}

const COLS = ['radio id', 'callsign', 'first name', 'last name', 'country'] as const;
const [ID, CALL, FIRST, LAST, COUNTRY] = [0, 1, 2, 3, 4] as const;
const STEP = 1 << 16; // bytes between two yields: a few milliseconds, and the first, cold, not many more

/**
 * Reads a RadioID user list from a file's bytes, in steps: the entries and the skipped rows of
 * radioIdOf over parseCsv(decodeText(bytes)), with the rows in the compact list. Files that are
 * not UTF-8 (UTF-16, or Windows-1252 text, found at the first byte that is not UTF-8) go
 * through the general reader.
 */
export function* radioIdSteps(given: Uint8Array): Steps<RadioIdRead> {
  const bytes = plainView(given);
  if (encodingOf(bytes) !== 'utf8') return general(bytes);
  const { scan, head } = findHeader(bytes);
  if (scan.bad) return general(bytes);
  // A RadioID line is some 55 bytes: room for that many rows, grown when short.
  const out = new RadioIdListBuilder(head ? Math.ceil(bytes.length / 48) : 0, head ? Math.ceil(bytes.length / 3) : 0);
  const skipped: Skipped[] = [];
  if (!head) return { list: out.done(), skipped };
  const cols = head.header.map(norm);
  const where = COLS.map((c) => cols.indexOf(c));
  const slotOf = new Int8Array(Math.max(0, ...where) + 1).fill(-1);
  where.forEach((c, slot) => {
    if (c >= 0) slotOf[c] = slot;
  });
  scan.slotOf = slotOf;
  while (rows(scan, out, skipped, scan.pos + STEP)) yield scan.pos / bytes.length;
  if (scan.bad) return general(bytes);
  return { list: out.done(), skipped };
}

/**
 * Records up to the first that ends at or past `until`, to rows; false at the end. A plain
 * function called once a chunk: the engine optimises those, not a generator's body.
 */
function rows(scan: RecordScan, out: RadioIdListBuilder, skipped: Skipped[], until: number): boolean {
  while (scan.next()) {
    row(scan, out, skipped);
    if (scan.pos >= until) return true;
  }
  return false;
}

/** Reads a RadioID user list from a file's bytes at once. */
export const readRadioId = (bytes: Uint8Array): RadioIdRead => finish(radioIdSteps(bytes));

/** One record to a row of the list, or to a skipped row (radioIdOf's rule), or to nothing when blank. */
function row(scan: RecordScan, out: RadioIdListBuilder, skipped: Skipped[]): void {
  scan.field(ID);
  let { tb: b, ta: a, tz: z } = scan;
  let id = a < z ? 0 : -1;
  for (let i = a; i < z; i++) {
    const d = (b[i] as number) - 0x30;
    if (d < 0 || d > 9) {
      id = -1;
      break;
    }
    id = id * 10 + d;
  }
  if (id < 1 || id > LIM.tgMax) {
    if (!scan.blank()) skipped.push({ line: scan.began, reason: 'no ID' });
    return;
  }
  out.row(id);
  scan.field(CALL);
  ({ tb: b, ta: a, tz: z } = scan);
  if (!out.upper(b, a, z)) out.str(spanText(b, a, z).toUpperCase());
  out.endCall();
  scan.field(FIRST);
  const named = scan.ta < scan.tz;
  out.bytes(scan.tb, scan.ta, scan.tz);
  scan.field(LAST);
  ({ tb: b, ta: a, tz: z } = scan);
  if (a < z) {
    // The first name, a space and the last name's first UTF-16 unit: radioIdOf takes charAt(0).
    if (named) out.byte(0x20);
    const c = b[a] as number;
    if (c < 0xf0) out.bytes(b, a, a + (c < 0x80 ? 1 : seqLen(c)));
    else {
      const cp = (((c & 0x07) << 18) | (((b[a + 1] as number) & 0x3f) << 12) | (((b[a + 2] as number) & 0x3f) << 6) |
        ((b[a + 3] as number) & 0x3f)) - 0x10000;
      out.str(String.fromCharCode(0xd800 + (cp >> 10)));
    }
  }
  out.endName();
  scan.field(COUNTRY);
  out.country(scan.tb, scan.ta, scan.tz);
}
