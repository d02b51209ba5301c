// Counts in messages: the locale's digit grouping and a singular only for exactly one.
const GROUPING = new Intl.NumberFormat();

/** n with the locale's digit grouping: "1,204". */
export const grouped = (n: number): string => GROUPING.format(n);

/** "1 channel", "1,204 channels". */
export const counted = (n: number, word: string, words = word + 's'): string =>
  `${grouped(n)} ${n === 1 ? word : words}`;
