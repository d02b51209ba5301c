// Adding channel packs: each into a new zone of its own, or all at the end of
// one zone, leaving out what that zone already has. One change, one undo step.
import type { EditorState } from '../core';
import { LIM, chanSig, counts, fail } from '../core';
import { addZone, insertRecs, uniqueZoneName } from '../state';
import { counted, grouped } from './counted';
import { type Pack, packOf, packRecs } from './packs';

/** Where the packs go: a new zone for each, or the end of the zone of this index. */
export type PacksInto = 'new' | number;

export interface PacksAdded {
  /** the state with the packs; the very state given when nothing was inserted */
  readonly state: EditorState;
  /** the undo step's name */
  readonly label: string;
  /** the first zone that received channels; -1 when none did */
  readonly first: number;
  /** what was done, for the user */
  readonly message: string;
}

export const TOO_MANY_CHANNELS = 'That makes more than 4,000 channels.';
export const TOO_MANY_ZONES = `The radio holds ${LIM.zones} zones.`;
export const ALL_THERE = 'Those channels are all in the zone already.';
export const NO_SUCH_ZONE = 'That zone is no longer there.';

const labelOf = (packs: readonly Pack[]): string =>
  packs.length === 1 ? `Add the ${packs[0]!.title} pack` : `Add ${counted(packs.length, 'channel pack')}`;

/**
 * Adds the packs of `ids` (in that order; ids no pack has are passed over).
 * Fails, before anything changes, when the channels or the new zones would be
 * more than the radio holds; the channel count takes every pack channel, also
 * those a zone already has.
 */
export function addPacks(st: EditorState, ids: readonly string[], into: PacksInto): PacksAdded {
  const packs = ids.flatMap((id) => packOf(id) ?? []);
  if (!packs.length) return { state: st, label: '', first: -1, message: '' };
  const adding = packs.reduce((n, p) => n + p.chans.length, 0);
  if (counts(st).recs + adding > LIM.recs) fail(TOO_MANY_CHANNELS);
  const label = labelOf(packs);

  if (into === 'new') {
    if (st.zones.length + packs.length > LIM.zones) fail(TOO_MANY_ZONES);
    let next = st;
    const parts: string[] = [];
    for (const p of packs) {
      const name = uniqueZoneName(next.zones.map((z) => z.name), p.zone);
      const zi = next.zones.length;
      next = insertRecs(addZone(next, name), zi, undefined, packRecs(p.id)).state;
      parts.push(`${name} (${grouped(p.chans.length)})`);
    }
    return { state: next, label, first: st.zones.length, message: `Added ${parts.join(', ')}.` };
  }

  const zone = st.zones[into];
  if (!zone) fail(NO_SUCH_ZONE);
  // What the zone holds grows with each pack, so two packs sharing a channel put it in once.
  const held = new Set<string>();
  for (const id of zone.members) {
    const r = st.recs[id];
    if (r) held.add(chanSig(r));
  }
  let next = st;
  let left = 0;
  const parts: string[] = [];
  for (const p of packs) {
    const fresh = packRecs(p.id).filter((r) => {
      const sig = chanSig(r);
      if (held.has(sig)) return false;
      held.add(sig);
      return true;
    });
    left += p.chans.length - fresh.length;
    next = insertRecs(next, into, undefined, fresh).state;
    parts.push(`${p.title} (${grouped(fresh.length)})`);
  }
  if (next === st) return { state: st, label, first: -1, message: ALL_THERE };
  const more = left ? `; ${grouped(left)} the zone already had left out` : '';
  return { state: next, label, first: into, message: `Added ${parts.join(', ')}${more}.` };
}
