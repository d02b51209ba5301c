// The jobs' texts as data: plain text with some words in bold, and the few
// ways the jobs put counts and lists into words. The dialogs turn them into
// elements, outside text always as text.

/** A run of text, some of it bold. */
export type Words = readonly (string | { readonly b: string })[];

/** Bold words. */
export const bold = (b: string): { readonly b: string } => ({ b });

/** The words as one plain text, bold or not. */
export const plain = (w: Words): string => w.map((p) => (typeof p === 'string' ? p : p.b)).join('');

const GROUPING = new Intl.NumberFormat();

/** n with the locale's digit grouping: "1,204". */
export const grouped = (n: number): string => GROUPING.format(n);

/** n with the locale's grouping and the noun, singular only for exactly one: "1 channel", "1,204 channels". */
export const count = (n: number, word: string, words?: string): string => `${grouped(n)} ${n === 1 ? word : (words ?? word + 's')}`;

/** "a", "a and b", "a, b and c". */
export function andList(items: readonly string[]): string {
  if (items.length <= 2) return items.join(' and ');
  return `${items.slice(0, -1).join(', ')} and ${items[items.length - 1]}`;
}

/** The first `most` joined by ", ", then ", ..." when there are more. */
export const firstOf = (items: readonly (string | number)[], most: number): string =>
  items.slice(0, most).join(', ') + (items.length > most ? ', ...' : '');

export const ARROW = ' \u2192 ';
