import type { TalkGroupName } from './records';
import { LIM } from './limits';
import { ascii } from './text';

/** A talk group name kind: `v` 1 DMR, 2 P25, 3 NXDN, with the highest number of each. */
export interface TgnKind {
  readonly v: number;
  readonly label: string;
  readonly max: number;
}

export const TGN_KINDS: readonly TgnKind[] = Object.freeze([
  Object.freeze({ v: 1, label: 'DMR', max: 16777215 }),
  Object.freeze({ v: 2, label: 'P25', max: 65535 }),
  Object.freeze({ v: 3, label: 'NXDN', max: 65535 }),
]);

/** The names the radio itself shows for these DMR talk groups. */
export const TG_BUILTIN: Readonly<Record<number, string>> = Object.freeze({
  2: 'Cluster',
  8: 'Regional',
  9: 'Local',
  91: 'Worldwide',
  92: 'Europe',
  93: 'N. America',
  95: 'Asia-Pacific',
  310: 'TAC 310',
  311: 'TAC 311',
  3100: 'USA',
  3181: 'New England',
  9990: 'Parrot',
  9998: 'Echo',
  31000: 'USA bridge',
});

/** Orders names by kind, then by number. */
export const tgnKey = (t: TalkGroupName): number => t.kind * 16777216 + t.num;

/** A problem of the talk group name list; `tgn` is the row index, or -1 for the count. */
export interface TgnProblem {
  readonly level: 'error';
  readonly msg: string;
  readonly tgn: number;
  readonly field?: 'kind' | 'num' | 'name';
}

/** The list's problems: the count first, then each row's in list order. */
export function tgnProblems(list: readonly TalkGroupName[]): TgnProblem[] {
  const out: TgnProblem[] = [];
  if (list.length > LIM.tgnN) {
    out.push({ level: 'error', msg: `${list.length.toLocaleString()} talk group names: the radio holds ${LIM.tgnN}.`, tgn: -1 });
  }
  // Keyed by kind and number as text: a number out of range must not meet
  // another kind's key.
  const first = new Map<string, number>();
  list.forEach((t, i) => {
    const kind = TGN_KINDS.find((k) => k.v === t.kind);
    if (!kind) {
      out.push({ level: 'error', msg: 'Talk group name: type DMR, P25 or NXDN.', tgn: i, field: 'kind' });
      return;
    }
    if (!Number.isInteger(t.num) || t.num < 1 || t.num > kind.max) {
      out.push({ level: 'error', msg: `${kind.label} talk group: 1-${kind.max}.`, tgn: i, field: 'num' });
    }
    const name = typeof t.name === 'string' ? t.name : '';
    if (!name.trim() || name.length > LIM.tgnName || ascii(name) !== name) {
      out.push({ level: 'error', msg: 'Talk group name: 1-12 letters, digits and signs (ASCII).', tgn: i, field: 'name' });
    }
    const key = `${t.kind}:${t.num}`;
    const earlier = first.get(key);
    if (earlier === undefined) first.set(key, i);
    else out.push({ level: 'error', msg: `${kind.label} ${t.num} is named twice (also row ${earlier + 1}).`, tgn: i, field: 'num' });
  });
  return out;
}

// The look-up runs for every visible row of a table; the index is built once per list.
const indexes = new WeakMap<readonly TalkGroupName[], Map<string, string>>();

function indexOf(list: readonly TalkGroupName[]): Map<string, string> {
  let idx = indexes.get(list);
  if (!idx) {
    idx = new Map();
    for (const t of list) {
      const key = `${t.kind}:${t.num}`;
      if (!idx.has(key)) idx.set(key, t.name);
    }
    indexes.set(list, idx);
  }
  return idx;
}

/**
 * The name to show for a talk group: the user's own name first, then for DMR
 * the radio's built-in one; "" when there is none or the number is 0.
 */
export function tgnLookup(st: { readonly tgn: readonly TalkGroupName[] }, kind: number, num: number): string {
  if (!num) return '';
  const own = indexOf(st.tgn).get(`${kind}:${num}`);
  if (own !== undefined) return own;
  return kind === 1 ? TG_BUILTIN[num] ?? '' : '';
}
