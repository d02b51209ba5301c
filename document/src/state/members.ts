import type { EditorState, Rec } from '../core';
import { copyRec, gc, newRec, with_ } from '../core';
import type { Placed } from './positions';
import { changed, insertAt, moveBy, moveTo, reorder, validPositions } from './positions';
import { sortList } from './sort';
import { withZone } from './zones';

/** What `fn` gives for a record: the fields to change, or nothing. */
export type RecChanges = (r: Rec) => Partial<Rec> | null | undefined | void;

/**
 * Adds the records to `recs` and inserts them into the zone before `at` (at the
 * end when `at` is missing or past it). A record whose identifier is set and
 * not yet known is taken as it is; any other is added as a copy with a new one.
 */
export function insertRecs(st: EditorState, zi: number, at: number | undefined, list: readonly Rec[]): Placed {
  const z = st.zones[zi];
  if (!z || !list.length) return { state: st, positions: [] };
  const recs = { ...st.recs };
  const ids = list.map((r) => {
    const r2 = r.id && !Object.hasOwn(recs, r.id) ? r : copyRec(r);
    recs[r2.id] = r2;
    return r2.id;
  });
  const i = insertAt(at, z.members.length);
  const members = [...z.members.slice(0, i), ...ids, ...z.members.slice(i)];
  const next = withZone(with_(st, { recs }), zi, with_(z, { members }));
  return { state: next, positions: ids.map((_, k) => i + k) };
}

/** `linkRecs` also tells how many identifiers it left out. */
export interface Linked extends Placed {
  readonly left: number;
}

/**
 * Places existing records in this zone too (shared, not copied), before `at`
 * or at the end. Identifiers the zone already holds, or that name no record,
 * are left out and counted.
 */
export function linkRecs(st: EditorState, zi: number, at: number | undefined, ids: readonly string[]): Linked {
  const z = st.zones[zi];
  if (!z) return { state: st, positions: [], left: ids.length };
  const held = new Set(z.members);
  const add: string[] = [];
  for (const id of ids) {
    if (held.has(id) || !Object.hasOwn(st.recs, id)) continue;
    held.add(id);
    add.push(id);
  }
  const left = ids.length - add.length;
  if (!add.length) return { state: st, positions: [], left };
  const i = insertAt(at, z.members.length);
  const members = [...z.members.slice(0, i), ...add, ...z.members.slice(i)];
  return { state: withZone(st, zi, with_(z, { members })), positions: add.map((_, k) => i + k), left };
}

/** Removes those entries from the zone, then the records no zone holds any more. */
export function removeMembers(st: EditorState, zi: number, positions: readonly number[]): EditorState {
  const z = st.zones[zi];
  if (!z) return st;
  const drop = new Set(validPositions(positions, z.members.length));
  if (!drop.size) return st;
  const members = z.members.filter((_, i) => !drop.has(i));
  return gc(withZone(st, zi, with_(z, { members })));
}

/** Moves the selected entries one place up (`dir` -1) or down (+1). */
export function moveMembers(st: EditorState, zi: number, positions: readonly number[], dir: number): Placed {
  const z = st.zones[zi];
  if (!z) return { state: st, positions };
  const m = moveBy(z.members, positions, dir);
  return { state: m.list ? withZone(st, zi, with_(z, { members: m.list })) : st, positions: m.positions };
}

/** Moves the selected entries as a block to position `to` (dragging). */
export function moveMembersTo(st: EditorState, zi: number, positions: readonly number[], to: number): Placed {
  const z = st.zones[zi];
  if (!z) return { state: st, positions };
  const m = moveTo(z.members, positions, to);
  return { state: m.list ? withZone(st, zi, with_(z, { members: m.list })) : st, positions: m.positions };
}

// Stands in for a missing record so that sorting never stops on one.
const NOTHING: Rec = newRec({ id: '-' });

/** Reorders the zone's entries by their records' sort key. */
export function sortZone(st: EditorState, zi: number, key: string, desc = false): EditorState {
  const z = st.zones[zi];
  if (!z) return st;
  const order = sortList(z.members.map((id) => st.recs[id] ?? NOTHING), key, desc);
  const members = reorder(z.members, order);
  return members ? withZone(st, zi, with_(z, { members })) : st;
}

/** Removes the records from every zone that holds them (other zones stay as they are), then cleans up. */
export function removeEverywhere(st: EditorState, ids: readonly string[]): EditorState {
  const gone = new Set(ids);
  let zones = st.zones;
  st.zones.forEach((z, i) => {
    if (!z.members.some((id) => gone.has(id))) return;
    zones = with_(zones, { [i]: with_(z, { members: z.members.filter((id) => !gone.has(id)) }) });
  });
  return zones === st.zones ? st : gc(with_(st, { zones }));
}

/**
 * Gives each named record (each once; unknown identifiers skipped) the changes
 * `fn` returns for it. A record is replaced only when some field differs, and
 * the state is new only when some record was.
 */
export function updateRecs(st: EditorState, ids: readonly string[], fn: RecChanges): EditorState {
  let recs: Record<string, Rec> | undefined;
  for (const id of new Set(ids)) {
    const r = Object.hasOwn(st.recs, id) ? st.recs[id] : undefined;
    if (!r) continue;
    const r2 = changed(r, fn);
    if (r2 === r) continue;
    recs ??= { ...st.recs };
    recs[id] = r2;
  }
  return recs ? with_(st, { recs }) : st;
}
