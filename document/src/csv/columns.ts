// Column names to roles: the normaliser and the matcher every column table goes through.

/** Role key to patterns, in order of preference; a pattern must match a whole normalised name. */
export type ColSpec<K extends string = string> = Readonly<Record<K, readonly RegExp[]>>;

/** Role key to column index, -1 where no column was found. */
export type ColMap<K extends string = string> = Record<K, number>;

const UNIT_TAG = /[([]\s*(?:mhz|khz|hz|s|w)\s*[)\]]/g;

/** A column name as the tables expect it: lower case, no unit tag in brackets, single spaces. */
export function norm(name: string): string {
  return name.toLowerCase().replace(UNIT_TAG, '').replace(/_/g, ' ').replace(/\s+/g, ' ').trim();
}

const whole = (p: RegExp): RegExp => new RegExp(`^(?:${p.source})$`, p.flags.replace(/[gy]/g, ''));

/**
 * For each role, the first pattern that fits some column decides, and the leftmost such column
 * is taken. Roles may share a column.
 */
export function colMap<K extends string>(header: readonly string[], spec: ColSpec<K>): ColMap<K> {
  const names = header.map(norm);
  const map = {} as ColMap<K>;
  for (const role of Object.keys(spec) as K[]) {
    map[role] = -1;
    for (const p of spec[role]) {
      const re = whole(p);
      const i = names.findIndex((n) => re.test(n));
      if (i >= 0) {
        map[role] = i;
        break;
      }
    }
  }
  return map;
}
