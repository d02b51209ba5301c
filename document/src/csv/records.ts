// Text to CSV records, and the CSV table with its header found below any title lines.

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
 *
 * One pass in linear time: a field is gathered as whole slices of the text, and whether it has
 * had a character other than white space is kept as a flag, so no quote ever looks back over the
 * field so far (a damaged file of many quotes would otherwise take minutes).
 */
export function splitRecords(text: string, sep: string): CsvRecord[] {
  const out: CsvRecord[] = [];
  const sc = sep.charCodeAt(0);
  const n = text.length;
  let fields: string[] = [];
  let field = ''; // the field so far, less the characters from `run` on
  let run = 0; // start of the characters not yet added to `field`
  let seen = false; // the field, `run` onwards included, has had a character other than white space
  let quoted = false;
  let doubled = false; // the quoted characters from `run` on hold a doubled quote
  let line = 1;
  let began = 1;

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

  for (let i = 0; i < n; i++) {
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
    } else take(i); // a carriage return is simply dropped
    run = i + 1;
  }
  take(n);
  if (field !== '' || fields.length) {
    fields.push(field);
    endRecord();
  }
  return out;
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

/** Reads CSV text: finds the header line among the first 12, picks the separator from it, splits. */
export function parseCsv(text: string): CsvTable {
  const { at, sep } = headerGuess(text);
  const records = splitRecords(text, sep);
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
