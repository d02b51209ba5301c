// Small text helpers every screen uses: counts, dates, times and file names.

// One formatter for every count: a number's own toLocaleString makes a new one at each call,
// which costs about a tenth of a millisecond, too much for a list of 128 zones drawn at every change.
const GROUPING = new Intl.NumberFormat();

/** n with the locale's digit grouping: "1,204". */
export const grouped = (n: number): string => GROUPING.format(n);

/** n with the locale's digit grouping and the word, singular only for exactly one: "1 channel", "1,204 channels". */
export function plural(n: number, word: string, words?: string): string {
  return `${grouped(n)} ${n === 1 ? word : (words ?? word + 's')}`;
}

const two = (n: number): string => String(n).padStart(2, '0');

/** A date as YYYY-MM-DD in UTC (today's when none is given). */
export function stamp(at: Date = new Date()): string {
  return `${at.getUTCFullYear()}-${two(at.getUTCMonth() + 1)}-${two(at.getUTCDate())}`;
}

/**
 * A file name part: letters, digits, underscores, spaces and hyphens kept, trimmed,
 * each run of spaces one "-"; "zone" when nothing is left.
 */
export function safeName(text: string): string {
  const s = (text ?? '').replace(/[^\p{L}\p{Nd}_ -]/gu, '').trim().replace(/ +/g, '-');
  return s || 'zone';
}

/** A time as the locale's short month and day, ", ", and its two-digit hour and minute. */
export function whenText(time: number | Date): string {
  const d = new Date(time);
  const day = d.toLocaleDateString(undefined, { month: 'short', day: 'numeric' });
  const hm = d.toLocaleTimeString(undefined, { hour: '2-digit', minute: '2-digit' });
  return `${day}, ${hm}`;
}

/** The local time as HH:MM:SS, the start of each link log line. */
export function clock(at: Date = new Date()): string {
  return `${two(at.getHours())}:${two(at.getMinutes())}:${two(at.getSeconds())}`;
}
