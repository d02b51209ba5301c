// Two-line element sets: the checks the radio makes before it takes a set,
// finding sets in a text file, and reading the fixed-column fields.

/** The lowest mean motion, revolutions a day, of an orbit the near-Earth propagator takes. */
export const MIN_REVS = 6.4;

/** Columns `from` to `to` (1-based, inclusive) of a line. */
export const cols = (line: string, from: number, to: number): string => line.slice(from - 1, to);

/**
 * A decimal field as the radio reads it: digits, a point starting the decimals,
 * a "-" anywhere making it negative; anything else (spaces) is ignored.
 */
export function decField(s: string): number {
  let digits = '';
  let point = false;
  let neg = false;
  for (const ch of s) {
    if (ch >= '0' && ch <= '9') digits += ch;
    else if (ch === '.' && !point) {
      point = true;
      digits += '.';
    } else if (ch === '-') neg = true;
  }
  if (!/\d/.test(digits)) return 0;
  const v = Number(digits);
  return neg ? -v : v;
}

/** The catalogue number from columns 3-7 of line 2; 0 when it is not a number. */
export function catNum(l2: string): number {
  const v = parseInt(cols(l2, 3, 7).trim(), 10);
  return Number.isFinite(v) ? v : 0;
}

/** Mean motion in revolutions a day (line 2, columns 53-63). */
export const meanMotion = (l2: string): number => decField(cols(l2, 53, 63));

/** The checksum digit of a line: over its first 68 characters, digits add their value and "-" adds 1. */
export function tleSum(line: string): number {
  let sum = 0;
  const n = Math.min(68, line.length);
  for (let i = 0; i < n; i++) {
    const ch = line[i] ?? '';
    if (ch >= '0' && ch <= '9') sum += ch.charCodeAt(0) - 48;
    else if (ch === '-') sum += 1;
  }
  return sum % 10;
}

const sumOk = (line: string): boolean => String(tleSum(line)) === line[68];

/** "" when the set is usable by the radio, else the reason it is not. */
export function tleCheck(l1: string, l2: string): string {
  if (!l1.startsWith('1 ') || !l2.startsWith('2 ') || l1.length < 69 || l2.length < 69) {
    return 'not a two-line element set';
  }
  if (!sumOk(l1) || !sumOk(l2)) return 'checksum wrong (a damaged line)';
  if (cols(l1, 3, 7) !== cols(l2, 3, 7)) return 'the two lines are for different satellites';
  const mm = meanMotion(l2);
  if (!(mm >= MIN_REVS)) {
    const shown = mm > 0 ? mm.toFixed(2) : '?';
    return `a high orbit (${shown} revolutions a day): the radio's SAT app handles near-Earth orbits only`;
  }
  return '';
}

/** An element set found in a text. */
export interface FoundTle {
  readonly name: string;
  readonly num: number;
  readonly l1: string;
  readonly l2: string;
  /** The `tleCheck` reason, "" when usable. */
  readonly err: string;
}

const isL1 = (s: string): boolean => s.startsWith('1 ');
const isL2 = (s: string): boolean => s.startsWith('2 ');

/** Every element set in a text, in the bare two-line form or with name lines (which may begin with "0 "). */
export function parseTleText(text: string): FoundTle[] {
  const body = text.startsWith('\uFEFF') ? text.slice(1) : text;
  const lines = body
    .split('\n')
    .map((s) => s.trimEnd())
    .filter((s) => s !== '');
  const found: FoundTle[] = [];
  for (let i = 0; i + 1 < lines.length; i++) {
    const a = lines[i] ?? '';
    const b = lines[i + 1] ?? '';
    if (!isL1(a) || !isL2(b)) continue;
    const l1 = a.slice(0, 69);
    const l2 = b.slice(0, 69);
    const before = i > 0 ? (lines[i - 1] ?? '') : '';
    const name = i > 0 && !isL1(before) && !isL2(before) ? before.replace(/^0 /, '').trim() : '';
    found.push({ name, num: catNum(l2), l1, l2, err: tleCheck(l1, l2) });
    i++; // go on after line 2
  }
  return found;
}

/** The epoch year: two digits in columns 19-20, below 57 meaning 2000 onwards. */
export function epochYear(l1: string): number {
  const yy = decField(cols(l1, 19, 20));
  return yy < 57 ? 2000 + yy : 1900 + yy;
}

/** Day of the year with its fraction, columns 21-32 (1.0 is 1 January, 00:00 UTC). */
export const epochDay = (l1: string): number => decField(cols(l1, 21, 32));

/** The set's epoch in milliseconds since the Unix epoch. */
export function tleEpoch(l1: string): number {
  return Date.UTC(epochYear(l1), 0, 1) + (epochDay(l1) - 1) * 86400000;
}
