// Duplicates: channels the radio would treat exactly like an earlier one of the
// same zone. A channel shared by two zones is no duplicate; the same channel
// placed twice in one zone is.
import type { EditorState, Rec } from '../core';
import { chanSig, fail } from '../core';
import { removeMembers } from '../state';
import { counted } from './counted';

/** A record's signature: equal signatures are the same channel to the radio (the name does not count). */
export const dupKey = (r: Rec): string => chanSig(r);

/** A later record `i` with the same signature as the first record `of`, by index in the list given. */
export interface Repeat {
  readonly i: number;
  readonly of: number;
}

/** A duplicate entry of a zone: `pos` is the later entry's position in the member list, `of` the first's. */
export interface DupEntry {
  readonly zone: number;
  readonly pos: number;
  readonly of: number;
}

/** The records that repeat an earlier one, passing over missing ones and those without a receive frequency. */
export function findDuplicates(records: readonly (Rec | undefined)[]): Repeat[] {
  const first = new Map<string, number>();
  const out: Repeat[] = [];
  records.forEach((r, i) => {
    if (!r || !r.rx) return;
    const key = dupKey(r);
    const of = first.get(key);
    if (of === undefined) first.set(key, i);
    else out.push({ i, of });
  });
  return out;
}

/** The duplicates of every zone, zone by zone in zone order. */
export function zoneDuplicates(st: EditorState): DupEntry[] {
  return st.zones.flatMap((z, zone) => findDuplicates(z.members.map((id) => st.recs[id]))
    .map(({ i, of }) => ({ zone, pos: i, of })));
}

export interface TakenOut {
  /** the very state given when nothing was taken out */
  readonly state: EditorState;
  readonly label: string;
  readonly message: string;
}

/**
 * Takes the entries out of their zones, zone by zone; a record no zone holds
 * any more goes with it. Fails when an entry is no duplicate of `st`, as when
 * the channels changed after the list was made.
 */
export function takeOutDuplicates(st: EditorState, entries: readonly DupEntry[]): TakenOut {
  const found = new Set(zoneDuplicates(st).map((d) => `${d.zone}:${d.pos}`));
  const byZone = new Map<number, number[]>();
  for (const d of entries) {
    if (!found.has(`${d.zone}:${d.pos}`)) fail('The channels changed since the list was made: look for duplicates again.');
    byZone.set(d.zone, [...(byZone.get(d.zone) ?? []), d.pos]);
  }
  let next = st;
  let n = 0;
  for (const [zone, positions] of byZone) {
    next = removeMembers(next, zone, positions);
    n += new Set(positions).size;
  }
  if (!n) return { state: st, label: '', message: '' };
  return {
    state: next,
    label: `Take out ${counted(n, 'duplicate')}`,
    message: `${counted(n, 'duplicate')} taken out of ${counted(byZone.size, 'zone')}.`,
  };
}
