// Text to CSV records, and the CSV table with its header found below any title lines.
import { finish } from './steps';

/** One record: its fields as written (untrimmed) and the line, from 1, on which it begins. */
export interface CsvRecord {
  readonly fields: readonly string[];
  readonly line: number;
}

/** A CSV text read: its separator, the header (trimmed), the records after the header. */
export interface CsvTable {
  readonly sep: string;
  readonly header: readonly string[];
  readonly rows: readonly CsvRecord[];
  readonly headerLine: number;
}

const QUOTE = 0x22;
const CR = 0x0d;
const LF = 0x0a;

const blank = (s: string): boolean => s.trim() === '';

/**
 * Splits text into records at `sep`. Quoted fields may hold separators, doubled quotes and line
 * breaks; a quote not at the start of a field is an ordinary character; carriage returns outside
 * quotes are dropped. Records with only empty fields are left out.
 */
export const splitRecords = (text: string, sep: string): CsvRecord[] => splitPart(text, sep, 0, 1, Infinity).records;

/** Records split so far, and where the next part begins: a record's start and its line. */
export interface CsvPart {
  readonly records: CsvRecord[];
  readonly next: number;
  readonly line: number;
}

/**
 * Splits the records from `from` (the start of a record, on line `line`), stopping at the first
 * record end at or after `stop`; `next` is the text's length once it is all read. A record is
 * never cut, so parts read one after another give exactly the records of the whole text.
 *
 * One pass in linear time: a field is gathered as whole slices of the text, and whether it has
 * had a character other than white space is kept as a flag, so no quote ever looks back over the
 * field so far (a damaged file of many quotes would otherwise take minutes).
 */
export function splitPart(text: string, sep: string, from: number, line: number, stop: number): CsvPart {
  const out: CsvRecord[] = [];
  const sc = sep.charCodeAt(0);
  const n = text.length;
  let fields: string[] = [];
  let field = ''; // the field so far, less the characters from `run` on
  let run = from; // start of the characters not yet added to `field`
  let seen = false; // the field, `run` onwards included, has had a character other than white space
  let quoted = false;
  let doubled = false; // the quoted characters from `run` on hold a doubled quote
  let began = line;

  const endRecord = (): void => {
    if (!fields.every(blank)) out.push({ fields, line: began });
    fields = [];
  };
  /** Adds the characters from `run` up to `i` to the field; inside quotes a doubled quote is one. */
  const take = (i: number): void => {
    if (i > run) {
      let piece = text.slice(run, i);
      if (doubled) {
        piece = piece.replaceAll('""', '"');
        doubled = false;
      }
      if (!seen && !blank(piece)) seen = true;
      field += piece;
    }
  };
  const endField = (i: number): void => {
    take(i);
    fields.push(field);
    field = '';
    seen = false;
  };

  for (let i = from; i < n; i++) {
    const c = text.charCodeAt(i);
    if (quoted) {
      if (c === QUOTE) {
        if (text.charCodeAt(i + 1) === QUOTE) {
          // Between the opening and the closing quote there are only other characters and
          // doubled quotes, so the whole run is undoubled at once when it is taken.
          doubled = true;
          i++;
        } else {
          take(i);
          quoted = false;
          run = i + 1;
        }
      } else if (c === LF) line++;
      continue;
    }
    if (c !== QUOTE && c !== sc && c !== CR && c !== LF) continue;
    if (c === QUOTE) {
      // Only a quote at the start of a field, white space aside, opens a quoted section; any
      // other stays in the run as an ordinary character.
      if (!seen && blank(text.slice(run, i))) {
        quoted = true;
        field = '';
        run = i + 1;
      } else seen = true;
      continue;
    }
    if (c === sc) endField(i);
    else if (c === LF) {
      endField(i);
      endRecord();
      line++;
      began = line;
      if (i + 1 >= stop && i + 1 < n) return { records: out, next: i + 1, line };
    } else take(i); // a carriage return is simply dropped
    run = i + 1;
  }
  take(n);
  if (field !== '' || fields.length) {
    fields.push(field);
    endRecord();
  }
  return { records: out, next: n, line };
}

// A header line names its columns; title lines above it do not.
const HEADER_WORDS =
  /freq|name|zone|contact|radio_id|callsign|output|location|talk ?group|alias|members|decimal|alpha ?tag|(?<![a-z0-9_])(?:call|rx|id|tg)(?![a-z0-9_])/i;

const SEPS = [',', ';', '\t'] as const;

/** The first `max` physical lines, without their line ends. */
function firstLines(text: string, max: number): string[] {
  const lines: string[] = [];
  let at = 0;
  while (lines.length < max && at <= text.length) {
    let end = text.indexOf('\n', at);
    if (end < 0) end = text.length;
    const l = text.slice(at, end);
    lines.push(l.endsWith('\r') ? l.slice(0, -1) : l);
    at = end + 1;
  }
  return lines;
}

function count(s: string, ch: string): number {
  let k = 0;
  for (let i = s.indexOf(ch); i >= 0; i = s.indexOf(ch, i + 1)) k++;
  return k;
}

/**
 * The header line among the first 12 lines of `text` (its index from 0; the first line when none
 * names columns) and the separator it uses most. Only those lines are looked at, so a reader of
 * bytes may pass just them.
 */
export function headerGuess(text: string): { at: number; sep: string } {
  const lines = firstLines(text, 12);
  let at = lines.findIndex((l) => HEADER_WORDS.test(l) && /[,;\t]/.test(l));
  if (at < 0) at = 0;
  const headLine = lines[at] ?? '';
  let sep: string = ',';
  let most = 0;
  for (const s of SEPS) {
    const k = count(headLine, s);
    if (k > most) {
      most = k;
      sep = s;
    }
  }
  return { at, sep };
}

/** Characters split between two looks at the clock: some tens of milliseconds of work. */
export const CSV_PART = 1 << 17;

/**
 * Reads CSV text: finds the header line among the first 12, picks the separator from it, splits.
 * A generator so that a long file can be read in parts between other work: it yields the
 * characters read so far after each part of about `part` characters, and returns the table.
 */
export function* csvSteps(text: string, part = CSV_PART): Generator<number, CsvTable, void> {
  const { at, sep } = headerGuess(text);
  const records: CsvRecord[] = [];
  let next = 0;
  let line = 1;
  while (next < text.length) {
    const p = splitPart(text, sep, next, line, next + Math.max(1, part));
    for (const r of p.records) records.push(r);
    ({ next, line } = p);
    if (next < text.length) yield next;
  }
  let h = records.findIndex((r) => r.line >= at + 1);
  if (h < 0) h = 0;
  const head = records[h];
  return {
    sep,
    header: head ? head.fields.map((f) => f.trim()) : [],
    rows: head ? records.slice(h + 1) : [],
    headerLine: head ? head.line : 1,
  };
}

/** Reads CSV text at once (see `csvSteps`). */
export const parseCsv = (text: string): CsvTable => finish(csvSteps(text));
