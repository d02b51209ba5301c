import type { EditorState, Rec, Zone } from '../core';
import { LIM, ascii, copyRec, gc, newId, with_ } from '../core';
import { uniqueZoneName } from './zone-name';

const FF = 0xff;

const zoneAt = (st: EditorState, zi: number): Zone | undefined =>
  Number.isInteger(zi) ? st.zones[zi] : undefined;

/** The state with zone `zi` replaced; the very state when the zone did not change. */
export function withZone(st: EditorState, zi: number, z: Zone): EditorState {
  if (st.zones[zi] === z) return st;
  return with_(st, { zones: with_(st.zones, { [zi]: z }) });
}

/** The indexes of the zones that hold the record, ascending. */
export function zonesOfRec(st: EditorState, id: string): number[] {
  const out: number[] = [];
  st.zones.forEach((z, i) => {
    if (z.members.includes(id)) out.push(i);
  });
  return out;
}

/** A new empty zone, inserted before index `at` or at the end. */
export function addZone(st: EditorState, name: string, at?: number): EditorState {
  const z: Zone = { id: newId(), name: ascii(name, LIM.zoneName), members: [] };
  const n = st.zones.length;
  const i = at === undefined || !Number.isFinite(at) || at > n ? n : Math.max(0, Math.floor(at));
  return with_(st, { zones: [...st.zones.slice(0, i), z, ...st.zones.slice(i)] });
}

export function renameZone(st: EditorState, zi: number, name: string): EditorState {
  const z = zoneAt(st, zi);
  if (!z) return st;
  return withZone(st, zi, with_(z, { name: ascii(name, LIM.zoneName) }));
}

/**
 * The zone's channel-mode flag: bit 0 of its first spare byte. A zone without
 * spare bytes, or whose first one was never written (0xFF), has it clear.
 */
export function zoneChm(z: Zone): boolean {
  const b = z.x?.[0];
  return b !== undefined && b !== FF && (b & 1) === 1;
}

/**
 * Sets or clears the channel-mode flag. A byte never written (0xFF) becomes 0
 * first, so clearing a flag once set leaves 00, not FF; the other bits and
 * bytes stay as read.
 */
export function setZoneChm(st: EditorState, zi: number, on: boolean): EditorState {
  const z = zoneAt(st, zi);
  if (!z || zoneChm(z) === on) return st;
  const x = z.x ? z.x.slice() : [FF, FF, FF, FF];
  const b = x[0] === undefined || x[0] === FF ? 0 : x[0];
  x[0] = on ? b | 1 : b & ~1 & FF;
  return withZone(st, zi, with_(z, { x }));
}

/** Removes the zone and the records no other zone holds. The last zone may go: the caller adds "Channels". */
export function deleteZone(st: EditorState, zi: number): EditorState {
  if (!zoneAt(st, zi)) return st;
  return gc(with_(st, { zones: st.zones.filter((_, i) => i !== zi) }));
}

/** Takes the zone out and puts it back at index `to`. */
export function moveZone(st: EditorState, zi: number, to: number): EditorState {
  const z = zoneAt(st, zi);
  if (!z || !Number.isInteger(to) || to < 0 || to >= st.zones.length || to === zi) return st;
  const zones = st.zones.filter((_, i) => i !== zi);
  zones.splice(to, 0, z);
  return with_(st, { zones });
}

/**
 * The name of a copy: the source's name without a trailing number, then a
 * space and the first number from 2 that no zone has (the source's own name
 * is taken, so a copy is always numbered).
 */
export function copyName(st: EditorState, name: string): string {
  return uniqueZoneName(st.zones.map((z) => z.name), name.replace(/ \d+$/, ''), true);
}

/**
 * A copy of the zone right after it: every record copied (new identifiers,
 * preserved bits copied, not shared with the source), its spare bytes copied.
 */
export function duplicateZone(st: EditorState, zi: number): EditorState {
  const z = zoneAt(st, zi);
  if (!z) return st;
  const copies = new Map<string, Rec>();
  const members: string[] = [];
  for (const id of z.members) {
    const r = st.recs[id];
    if (!r) continue;
    let c = copies.get(id);
    if (!c) {
      c = copyRec(r);
      copies.set(id, c);
    }
    members.push(c.id);
  }
  const recs = { ...st.recs };
  for (const c of copies.values()) recs[c.id] = c;
  const copy: Zone = { id: newId(), name: copyName(st, z.name), members, ...(z.x ? { x: z.x.slice() } : {}) };
  const zones = [...st.zones.slice(0, zi + 1), copy, ...st.zones.slice(zi + 1)];
  return with_(st, { zones, recs });
}
