// The shapes of the settings row tables.

/** One row of the radio's settings menu, stored as its value's index. */
export interface SetRow {
  /** place in its table (differs between versions for the same row) */
  readonly id: number;
  /** the name that stays the same across versions; edits refer to rows by it */
  readonly key: string;
  readonly name: string;
  /** number of values; 0 for a row that only opens a page or shows information */
  readonly n: number;
  readonly def: number;
  /** offset of the row's byte in the settings block; -1 for none */
  readonly off: number;
  readonly values: readonly string[];
  /** kept in some bits of a shared byte: [first bit, number of bits] */
  readonly bits?: readonly [number, number];
  /** the frequency trim row of 1.5 on: offset of the byte holding its tenths */
  readonly tenths?: number;
}

export interface SetGroup {
  readonly name: string;
  /** 0: a group of the main settings menu; 1: a page reached from the row of the same name */
  readonly page: 0 | 1;
  /** row ids, in order */
  readonly rows: readonly number[];
}

/** The rows of one firmware version. */
export interface SetTable {
  readonly label: string;
  readonly size: number;
  readonly rows: readonly SetRow[];
  readonly groups: readonly SetGroup[];
}

/** A [start, end) byte range. */
export type Range = readonly [number, number];
