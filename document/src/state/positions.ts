// List arithmetic shared by the zone entries and the memories: both are plain
// lists addressed by position, moved and reordered the same way.
import type { EditorState, Preserved, Rec } from '../core';

/** An operation's new state with the positions of the entries it placed, for the table to select. */
export interface Placed {
  readonly state: EditorState;
  readonly positions: readonly number[];
}

/** The distinct whole positions within a list of `n` entries, ascending. */
export function validPositions(positions: readonly number[], n: number): number[] {
  const seen = new Set<number>();
  for (const p of positions) if (Number.isInteger(p) && p >= 0 && p < n) seen.add(p);
  return [...seen].sort((a, b) => a - b);
}

/** Where an insertion before `at` lands: the end when `at` is missing or past it. */
export const insertAt = (at: number | undefined, n: number): number =>
  at === undefined || !Number.isFinite(at) || at > n ? n : Math.max(0, Math.floor(at));

/**
 * Moves the selected entries one place up (`dir` -1) or down (+1); neighbouring
 * selected entries move together as a block. `list` is undefined when nothing
 * moves; `positions` are then the sorted positions (or those given, for none).
 */
export function moveBy<T>(list: readonly T[], positions: readonly number[], dir: number):
  { list: readonly T[] | undefined; positions: readonly number[] } {
  const sel = validPositions(positions, list.length);
  if (!sel.length) return { list: undefined, positions };
  const first = sel[0]!;
  const last = sel[sel.length - 1]!;
  if ((dir !== -1 && dir !== 1) || (dir < 0 && first === 0) || (dir > 0 && last === list.length - 1)) {
    return { list: undefined, positions: sel };
  }
  const out = list.slice();
  // Moving up takes the entries from the top, moving down from the bottom, so
  // each one swaps with an unselected neighbour or with one that already moved.
  const order = dir < 0 ? sel : sel.slice().reverse();
  for (const p of order) {
    const q = p + dir;
    const a = out[p]!;
    out[p] = out[q]!;
    out[q] = a;
  }
  return { list: out, positions: sel.map((p) => p + dir) };
}

/**
 * Moves the selected entries as one block so that it stands where position
 * `to` was among the unselected ones. `list` is undefined when the order stays.
 */
export function moveTo<T>(list: readonly T[], positions: readonly number[], to: number):
  { list: readonly T[] | undefined; positions: readonly number[] } {
  const sel = validPositions(positions, list.length);
  if (!sel.length) return { list: undefined, positions };
  const picked = new Set(sel);
  const block: T[] = [];
  const rest: T[] = [];
  let at = 0;
  list.forEach((v, i) => {
    if (picked.has(i)) block.push(v);
    else {
      if (i < to) at++;
      rest.push(v);
    }
  });
  const out = [...rest.slice(0, at), ...block, ...rest.slice(at)];
  const placed = block.map((_, i) => at + i);
  return { list: sameItems(out, list) ? undefined : out, positions: placed };
}

/** `list` reordered by `order` (indexes into it); undefined when the order stays. */
export function reorder<T>(list: readonly T[], order: readonly number[]): T[] | undefined {
  if (order.every((v, i) => v === i)) return undefined;
  return order.map((i) => list[i]!);
}

export function sameItems<T>(a: readonly T[], b: readonly T[]): boolean {
  return a.length === b.length && a.every((v, i) => v === b[i]);
}

const sameBits = (a: Preserved | undefined, b: Preserved | undefined): boolean =>
  a === b || (!!a && !!b && a.f26 === b.f26 && a.f28 === b.f28 && sameItems(a.s35, b.s35));

/** Whether two records hold the same values, field by field (the preserved bits by content). */
export function sameRec(a: Rec, b: Rec): boolean {
  if (a === b) return true;
  const ka = a as unknown as Record<string, unknown>;
  const kb = b as unknown as Record<string, unknown>;
  // No set of the keys is made: this runs for every record a change of thousands touches.
  for (const k in ka) {
    if (!Object.hasOwn(ka, k)) continue;
    if (k === 'x' ? !sameBits(a.x, b.x) : ka[k] !== kb[k]) return false;
  }
  for (const k in kb) {
    if (!Object.hasOwn(kb, k) || Object.hasOwn(ka, k)) continue;
    if (k === 'x' ? !sameBits(a.x, b.x) : kb[k] !== undefined) return false;
  }
  return true;
}

/**
 * Applies `fn`'s changes to one record; the old record comes back when the
 * changes leave every field as it was.
 */
export function changed(r: Rec, fn: (r: Rec) => Partial<Rec> | null | undefined | void): Rec {
  const p = fn(r);
  if (!p) return r;
  const next = { ...r, ...p, id: r.id };
  return sameRec(next, r) ? r : next;
}
