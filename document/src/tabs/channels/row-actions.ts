// The table's row actions worked out on the state: add, remove, duplicate,
// move and sort, each within the radio's room and with its message.
import { LIM, counts, newRec } from '../../core';
import type { EditorState } from '../../core';
import {
  insertRecs, memInsert, memMove, memRemove, memSort, moveMembers, removeEverywhere, removeMembers, sortZone,
} from '../../state';
import { plural } from '../../ui';
import { READ_ONLY } from './edit';
import { CHANNELS_FULL, MEMORIES_FULL, type Outcome, type Told, told } from './outcome';
import type { Row, View, ViewSort } from './view';
import { sameView } from './view';

/** Refuses an action that needs a zone view (or the Memories): the radio's zones are read only, All channels has no place. */
export function needZone(view: View, words: string): Told | null {
  if (view.kind === 'ro') return told(READ_ONLY);
  if (view.kind === 'all') return told(`Pick a zone (or Memories) on the left to ${words}.`, '');
  return null;
}

/** The zone's name in messages: "the zone" when it has none. */
export const zoneWords = (st: EditorState, zi: number): string => st.zones[zi]?.name || 'the zone';

/** A new empty channel right after position `after` (at the end without one). */
export function addChannel(st: EditorState, view: View, after: number | undefined): Outcome {
  const no = needZone(view, 'add channels');
  if (no) return no;
  if (view.kind === 'mem') {
    if (st.mem.length >= LIM.memN) return told(MEMORIES_FULL);
    const p = memInsert(st, after === undefined ? undefined : after + 1, [newRec()]);
    return { state: p.state, label: 'Add a memory', select: p.positions };
  }
  if (view.kind !== 'zone') return told(READ_ONLY);
  if (counts(st).recs >= LIM.recs) return told(CHANNELS_FULL);
  const p = insertRecs(st, view.zi, after === undefined ? undefined : after + 1, [newRec()]);
  return { state: p.state, label: 'Add a channel', select: p.positions };
}

/** Removes the rows: from the Memories, from every zone (All channels), or from this zone only. */
export function removeRows(st: EditorState, view: View, rows: readonly Row[]): Outcome | null {
  if (view.kind === 'ro') return told(READ_ONLY);
  if (!rows.length) return null;
  const n = rows.length;
  if (view.kind === 'mem') {
    const words = plural(n, 'memory', 'memories');
    return { state: memRemove(st, rows.map((r) => r.pos)), label: `Remove ${words}`, say: `Removed ${words}.` };
  }
  if (view.kind === 'all') {
    const words = plural(n, 'channel');
    return { state: removeEverywhere(st, rows.map((r) => r.id)), label: `Delete ${words}`, say: `Deleted ${words} from every zone.` };
  }
  const next = removeMembers(st, view.zi, rows.map((r) => r.pos));
  const still = new Set(rows.map((r) => r.id).filter((id) => Object.hasOwn(next.recs, id))).size;
  const words = plural(n, 'channel');
  const rest = still ? ` (${still} still in other zones)` : '';
  return { state: next, label: `Remove ${words}`, say: `Removed ${words} from ${zoneWords(st, view.zi)}${rest}.` };
}

/** Copies of the rows (new identifiers) right after the last of them; the copies are selected. */
export function duplicateRows(st: EditorState, view: View, rows: readonly Row[]): Outcome | null {
  const no = needZone(view, 'duplicate channels');
  if (no) return no;
  if (!rows.length) return null;
  const after = rows[rows.length - 1]!.pos + 1;
  const recs = rows.map((r) => r.rec);
  if (view.kind === 'mem') {
    if (st.mem.length + recs.length > LIM.memN) return told(MEMORIES_FULL);
    const p = memInsert(st, after, recs);
    return { state: p.state, label: 'Duplicate', select: p.positions };
  }
  if (view.kind !== 'zone') return null;
  if (counts(st).recs + recs.length > LIM.recs) return told(CHANNELS_FULL);
  const p = insertRecs(st, view.zi, after, recs);
  return { state: p.state, label: `Duplicate ${plural(recs.length, 'channel')}`, select: p.positions };
}

/** Moves the rows one place up (-1) or down (+1) as a block; they stay selected. Not while a filter hides rows. */
export function moveRows(st: EditorState, view: View, rows: readonly Row[], dir: -1 | 1, filtered: boolean): Outcome | null {
  const no = needZone(view, 'reorder');
  if (no) return no;
  if (filtered) return told('Clear the search to move channels.', '');
  if (!rows.length) return null;
  const positions = rows.map((r) => r.pos);
  const p = view.kind === 'mem' ? memMove(st, positions, dir) : view.kind === 'zone' ? moveMembers(st, view.zi, positions, dir) : null;
  return p ? { state: p.state, label: 'Move', select: p.positions } : null;
}

/** The last sort that reordered records: where, by what, which way, and the state it left. */
export interface LastSort {
  readonly view: View;
  readonly key: string;
  readonly desc: boolean;
  readonly after: EditorState;
}

/** A sort of a zone or the Memories: descending only right after the same sort ascending, with nothing committed since. */
export function sortRecords(st: EditorState, view: View, key: string, title: string, last: LastSort | null): { outcome: Outcome; desc: boolean } {
  if (view.kind === 'ro') return { outcome: told(READ_ONLY), desc: false };
  const desc = !!last && sameView(last.view, view) && last.key === key && !last.desc && last.after === st;
  const next = view.kind === 'mem' ? memSort(st, key, desc) : view.kind === 'zone' ? sortZone(st, view.zi, key, desc) : st;
  const say = `${view.kind === 'mem' ? 'Memories' : 'Zone'} sorted by ${title}${desc ? ' (descending)' : ''}.`;
  // An order that is already so makes no step: the message then offers no Undo of something else.
  return { outcome: { state: next, label: `Sort by ${title}`, say, noUndo: next === st }, desc };
}

/** The All view's own order after a sort by `key`: ascending, then descending when sorted again that way, then ascending. */
export const nextViewSort = (sort: ViewSort | null, key: string): ViewSort =>
  ({ key, desc: !!sort && sort.key === key && !sort.desc });
