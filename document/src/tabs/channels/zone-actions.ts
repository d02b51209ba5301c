// The zone list's actions and copying between zones, worked out on the state:
// each within the radio's room, one step, with its message.
import { LIM, ascii, copyRec, counts } from '../../core';
import type { EditorState, Rec } from '../../core';
import {
  addZone, deleteZone, duplicateZone, insertRecs, linkRecs, memFit, memInsert, moveZone, removeMembers, renameZone, setZoneChm,
  uniqueZoneName, zoneChm,
} from '../../state';
import { plural } from '../../ui';
import { CHANNELS_FULL, MEMORIES_FULL, type Outcome, ZONES_FULL, told } from './outcome';
import { isFmLike } from './patch';
import { zoneWords } from './row-actions';
import type { Row, View } from './view';

const names = (st: EditorState): string[] => st.zones.map((z) => z.name);
const shown = (name: string): string => name || 'Zone';

/** A step that also says which zone to show afterwards. */
export type ZoneStep = Outcome & { readonly show?: View };

/** "+": a zone named uniquely from "New zone" right after the zone on view (at the end without one). */
export function newZone(st: EditorState, view: View): ZoneStep {
  if (st.zones.length >= LIM.zones) return told(ZONES_FULL);
  const at = view.kind === 'zone' ? view.zi + 1 : st.zones.length;
  return { state: addZone(st, uniqueZoneName(names(st), 'New zone'), at), label: 'New zone', show: { kind: 'zone', zi: at } };
}

/** A rename, cleaned: a step only when the name differs. */
export function renameTo(st: EditorState, zi: number, text: string): ZoneStep | null {
  const z = st.zones[zi];
  const name = ascii(text.trim(), LIM.zoneName);
  if (!z || name === z.name) return null;
  return { state: renameZone(st, zi, name), label: 'Rename zone' };
}

/** A copy of the zone with copies of its channels, right after it; the copy is shown. */
export function duplicateZoneAt(st: EditorState, zi: number): ZoneStep | null {
  const z = st.zones[zi];
  if (!z) return null;
  if (st.zones.length >= LIM.zones) return told(ZONES_FULL);
  if (counts(st).recs + z.members.length > LIM.recs) return told('Not enough room for a copy (4,000 channels).');
  return { state: duplicateZone(st, zi), label: 'Duplicate zone', show: { kind: 'zone', zi: zi + 1 } };
}

/** Moves the zone one place; nothing at the ends. The zone stays on view. */
export function moveZoneBy(st: EditorState, zi: number, dir: -1 | 1): ZoneStep | null {
  const to = zi + dir;
  if (!st.zones[zi] || to < 0 || to >= st.zones.length) return null;
  return { state: moveZone(st, zi, to), label: 'Move zone', show: { kind: 'zone', zi: to } };
}

/** A dragged zone dropped before `target`: it goes just before it; a drop that leaves it in place does nothing. */
export function dropZone(st: EditorState, from: number, target: number): ZoneStep | null {
  const to = target > from ? target - 1 : target;
  if (!st.zones[from] || to === from || to < 0 || to >= st.zones.length) return null;
  return { state: moveZone(st, from, to), label: 'Move zone', show: { kind: 'zone', zi: to } };
}

/** Deletes the zone and the channels only it held; with no zone left an empty "Channels" comes in the same step. */
export function deleteZoneAt(st: EditorState, zi: number): ZoneStep | null {
  const z = st.zones[zi];
  if (!z) return null;
  let next = deleteZone(st, zi);
  const only = new Set(z.members.filter((id) => !Object.hasOwn(next.recs, id))).size;
  if (!next.zones.length) next = addZone(next, 'Channels');
  const name = shown(z.name);
  return {
    state: next, label: `Delete zone ${name}`,
    say: `Deleted zone ${name}${only ? ` and ${only} only it held` : ''}.`,
    show: { kind: 'zone', zi: Math.min(zi, next.zones.length - 1) },
  };
}

/** Sets or clears the zone's channel-mode flag. */
export function setChannelMode(st: EditorState, zi: number, on: boolean): ZoneStep | null {
  const z = st.zones[zi];
  if (!z || zoneChm(z) === on) return null;
  return { state: setZoneChm(st, zi, on), label: `Channel mode ${on ? 'on' : 'off'}: ${z.name || 'zone'}` };
}

/** Copies of a radio zone's channels as a new zone of the user's, at the end; it is shown. */
export function copyAsMine(st: EditorState, ri: number): ZoneStep | null {
  const rz = st.roz[ri];
  if (!rz) return null;
  const c = counts(st);
  const n = rz.chans.length;
  if (st.zones.length >= LIM.zones) return told(ZONES_FULL);
  if (c.recs + n > LIM.recs) return told('Not enough room for a copy (4,000 channels).');
  if (c.members + n > LIM.members) return told('Not enough room for a copy (4,096 zone entries).');
  const name = uniqueZoneName(names(st), ascii(rz.name, LIM.zoneName).trim() || 'Zone');
  const withZone = addZone(st, name);
  const zi = withZone.zones.length - 1;
  const p = insertRecs(withZone, zi, undefined, rz.chans.map((r) => copyRec(r, { name: r.name.slice(0, LIM.chName) })));
  return {
    state: p.state, label: `Copy ${rz.name} as a zone of yours`,
    say: `Copied ${name} as a zone of yours (${plural(n, 'channel')}). It goes to the radio with your other zones.`, look: 'ok',
    show: { kind: 'zone', zi },
  };
}

/** What the zone picker does with the channels. */
export type CopyMoveKind = 'copy' | 'move' | 'share';

/** Copies of the channels as they go into a zone: as FM from the Memories, names cut to 14 from a radio zone. */
function copiesFor(view: View, rows: readonly Row[]): Rec[] {
  if (view.kind === 'mem') return rows.map((r) => copyRec(r.rec, { mode: 0 }));
  if (view.kind === 'ro') return rows.map((r) => copyRec(r.rec, { name: r.rec.name.slice(0, LIM.chName) }));
  return rows.map((r) => copyRec(r.rec));
}

/** The refusal of a zone picker before it opens: nothing selected, or a move or share out of the Memories or a radio zone. */
export function pickerRefusal(view: View, rows: readonly Row[], kind: CopyMoveKind): Outcome | null {
  if (!rows.length) return told('Select channels first.', '');
  if (kind === 'copy') return null;
  if (view.kind === 'mem') return told('Memories can be copied to a zone.', '');
  if (view.kind === 'ro') return told('The radio\'s own zones can be copied from, not changed.', '');
  if (view.kind === 'all' && kind === 'move') return told('Pick a zone on the left to move channels out of it.', '');
  return null;
}

/** The zone picker's title: "Copy 3 channels to", "Move ... to", "Also put ... in". */
export function pickerTitle(kind: CopyMoveKind, n: number): string {
  const words = plural(n, 'channel');
  return kind === 'copy' ? `Copy ${words} to` : kind === 'move' ? `Move ${words} to` : `Also put ${words} in`;
}

/** The picker's "New zone...": a zone named uniquely from "New zone" at the end, its own step. */
export function pickerNewZone(st: EditorState): Outcome {
  if (st.zones.length >= LIM.zones) return told(ZONES_FULL);
  return { state: addZone(st, uniqueZoneName(names(st), 'New zone')), label: 'New zone' };
}

/** The channels of the view copied, moved or shared into zone `zi` through the picker or the "Copy / move" menu. */
export function copyMoveTo(st: EditorState, view: View, rows: readonly Row[], kind: CopyMoveKind, zi: number): Outcome | null {
  const refused = pickerRefusal(view, rows, kind);
  if (refused) return refused;
  const z = st.zones[zi];
  if (!z) return null;
  const name = zoneWords(st, zi);
  const words = plural(rows.length, 'channel');
  if (kind === 'copy') {
    if (counts(st).recs + rows.length > LIM.recs) return told(CHANNELS_FULL);
    const p = insertRecs(st, zi, undefined, copiesFor(view, rows));
    return { state: p.state, label: `Copy to ${z.name || 'Zone'}`, say: `Copied ${words} to ${name}.` };
  }
  if (kind === 'move' && view.kind === 'zone' && view.zi === zi) return null;
  const linked = linkRecs(st, zi, undefined, rows.map((r) => r.id));
  if (kind === 'share') {
    return {
      state: linked.state, label: `Also in ${z.name || 'Zone'}`, say: `Shared ${words} with ${name}.`,
      also: linked.left ? `${linked.left} already in ${name}.` : undefined,
      noUndo: linked.state === st,
    };
  }
  if (view.kind !== 'zone') return null;
  const next = removeMembers(linked.state, view.zi, rows.map((r) => r.pos));
  return { state: next, label: `Move to ${z.name || 'Zone'}`, say: `Moved ${words} to ${name}.` };
}

/** "Copy to Memories": the FM channels, as many as there is room for, fitted to Memories at the end. */
export function copyToMemories(st: EditorState, rows: readonly Row[]): Outcome {
  if (!rows.length) return told('Select channels first.', '');
  const fm = rows.filter((r) => isFmLike(r.rec));
  if (!fm.length) return told('Memories are FM channels: none of these is FM.');
  const room = LIM.memN - st.mem.length;
  if (room <= 0) return told(MEMORIES_FULL);
  const take = fm.slice(0, room);
  const p = memInsert(st, undefined, take.map((r) => memFit(r.rec)));
  const left = rows.length - take.length;
  return {
    state: p.state, label: 'Copy to Memories',
    say: `Copied ${plural(take.length, 'channel')} to Memories${left ? ` (${left} not FM or no room)` : ''}.`,
  };
}

/** How rows dropped on a zone go there: copied, shared or moved, by where they come from and the keys held. */
export function dropKind(view: View, ctrl: boolean, alt: boolean): CopyMoveKind {
  if (view.kind === 'mem' || view.kind === 'ro' || ctrl) return 'copy';
  if (alt || view.kind === 'all') return 'share';
  return 'move';
}

/** Rows dragged from the table dropped onto zone `zi`. */
export function dropRows(st: EditorState, view: View, rows: readonly Row[], zi: number, kind: CopyMoveKind): Outcome | null {
  const z = st.zones[zi];
  if (!z || !rows.length) return null;
  const name = zoneWords(st, zi);
  if (kind === 'copy') {
    if (counts(st).recs + rows.length > LIM.recs) return told(CHANNELS_FULL);
    const p = insertRecs(st, zi, undefined, copiesFor(view, rows));
    return { state: p.state, label: `Copy to ${z.name || 'Zone'}`, say: `Copied ${plural(rows.length, 'channel')} to ${name}.` };
  }
  if (kind === 'share') {
    const linked = linkRecs(st, zi, undefined, rows.map((r) => r.id));
    const added = rows.length - linked.left;
    return { state: linked.state, label: `Also in ${z.name || 'Zone'}`, say: `Shared ${plural(added, 'channel')} with ${name}.`, noUndo: !added };
  }
  if (view.kind !== 'zone' || view.zi === zi) return null;
  const linked = linkRecs(st, zi, undefined, rows.map((r) => r.id));
  const next = removeMembers(linked.state, view.zi, rows.map((r) => r.pos));
  return { state: next, label: `Move to ${z.name || 'Zone'}`, say: `Moved ${plural(rows.length, 'channel')} to ${name} (Ctrl copies, Alt shares).` };
}
