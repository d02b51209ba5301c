// What a write would change in the channel area, zone by zone and channel by
// channel, in words the write dialog can show before anything is sent.
import { chanSig } from '../core';
import type { Rec } from '../core';
import type { ImageRead } from '../image';

/** A zone as read from an image: its name and its channels in entry order. */
export interface ZoneChans {
  readonly name: string;
  readonly chans: readonly Rec[];
}

/** A zone on one side only: its name and channel count. */
export interface ZoneCount {
  readonly name: string;
  readonly n: number;
}

/** A zone on both sides whose channels differ. */
export interface ZoneChange {
  readonly name: string;
  /** names of the channels that are new */
  readonly added: readonly string[];
  /** names of the channels that go */
  readonly removed: readonly string[];
  /** one text per channel that stays but differs */
  readonly changed: readonly string[];
  /** only the order of the channels differs */
  readonly moved: boolean;
}

export interface ChannelChanges {
  readonly zonesAdded: readonly ZoneCount[];
  readonly zonesRemoved: readonly ZoneCount[];
  readonly zones: readonly ZoneChange[];
  /** nothing at all differs */
  readonly same: boolean;
}

const NO_NAME = '(no name)';

/**
 * The channel's full key: two channels with equal keys are the same in every
 * respect the change list shows (name, what the radio tunes, power, squelch,
 * receive list and scan skip).
 */
export const chKey = (r: Rec): string =>
  JSON.stringify([r.name, chanSig(r), r.power, r.sq, r.rxg, r.skip ? 1 : 0]);

/** The zones of a read image with their channels; entries whose record is missing are dropped. */
export function zoneList(read: ImageRead): ZoneChans[] {
  if (!read.found) return [];
  return read.zones.map((z) => ({
    name: z.name,
    chans: z.members.flatMap((id) => {
      const r = read.recs[id];
      return r ? [r] : [];
    }),
  }));
}

const label = (name: string): string => name || NO_NAME;
const sameName = (a: string, b: string): boolean => a.toLowerCase() === b.toLowerCase();

/** Indexes by value, each list ascending, with how far it has been used up. */
function queues(values: readonly string[]): Map<string, { at: number; list: number[] }> {
  const m = new Map<string, { at: number; list: number[] }>();
  values.forEach((v, i) => {
    const q = m.get(v);
    if (q) q.list.push(i);
    else m.set(v, { at: 0, list: [i] });
  });
  return m;
}

/** The first index of the queue not yet taken, or -1; taken ones at its front are passed for good. */
function firstFree(q: { at: number; list: number[] } | undefined, taken: readonly boolean[]): number {
  if (!q) return -1;
  while (q.at < q.list.length && taken[q.list[q.at]!]) q.at++;
  return q.at < q.list.length ? q.list[q.at++]! : -1;
}

function sameChannels(a: readonly string[], b: readonly string[]): boolean {
  return a.length === b.length && a.every((k, i) => k === b[i]);
}

/** Pairs the channels of one zone on both sides; none when the two are equal in the same order. */
function zoneChange(name: string, olds: readonly Rec[], news: readonly Rec[]): ZoneChange | undefined {
  const oldKeys = olds.map(chKey);
  const newKeys = news.map(chKey);
  if (sameChannels(oldKeys, newKeys)) return undefined;

  const taken = new Array<boolean>(olds.length).fill(false);
  const pairOf = new Array<number>(news.length).fill(-1);
  // A changed pair's text, by the new channel's place, so the list reads in the new order.
  const changedAt = new Map<number, string>();
  const pair = (o: number, n: number, text?: string): void => {
    taken[o] = true;
    pairOf[n] = o;
    if (text !== undefined) changedAt.set(n, text);
  };

  // The first two passes look old channels up by key and by name, each queue in
  // old order, so a zone of thousands of channels is paired in linear time.
  const byKey = queues(oldKeys);
  news.forEach((_, n) => {
    const o = firstFree(byKey.get(newKeys[n]!), taken);
    if (o >= 0) pair(o, n);
  });
  const byName = queues(olds.map((r) => r.name.toLowerCase()));
  news.forEach((r, n) => {
    if (pairOf[n]! >= 0) return;
    const o = firstFree(byName.get(r.name.toLowerCase()), taken);
    if (o >= 0) pair(o, n, label(r.name));
  });
  news.forEach((r, n) => {
    if (pairOf[n]! >= 0 || n >= olds.length || taken[n]) return;
    const was = olds[n]!.name;
    pair(n, n, r.name === was ? label(r.name) : `${label(r.name)} (was ${label(was)})`);
  });

  const added = news.flatMap((r, n) => (pairOf[n]! < 0 ? [label(r.name)] : []));
  const removed = olds.flatMap((r, o) => (taken[o] ? [] : [label(r.name)]));
  const changed = [...changedAt.entries()].sort((a, b) => a[0] - b[0]).map(([, t]) => t);
  return { name, added, removed, changed, moved: !added.length && !removed.length && !changed.length };
}

/** The changes from what the radio has (`old`) to what would be written (`next`). */
export function channelChanges(old: readonly ZoneChans[], next: readonly ZoneChans[]): ChannelChanges {
  const matched = new Array<boolean>(old.length).fill(false);
  const zonesAdded: ZoneCount[] = [];
  const zones: ZoneChange[] = [];
  for (const z of next) {
    const o = old.findIndex((oz, i) => !matched[i] && sameName(oz.name, z.name));
    if (o < 0) {
      zonesAdded.push({ name: z.name, n: z.chans.length });
      continue;
    }
    matched[o] = true;
    const change = zoneChange(z.name, old[o]!.chans, z.chans);
    if (change) zones.push(change);
  }
  const zonesRemoved = old.flatMap((z, i) => (matched[i] ? [] : [{ name: z.name, n: z.chans.length }]));
  return { zonesAdded, zonesRemoved, zones, same: !zonesAdded.length && !zonesRemoved.length && !zones.length };
}
