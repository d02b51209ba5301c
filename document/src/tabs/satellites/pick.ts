// Choosing element sets from a file or pasted text, and the built-in satellites.
import { ascii, type Satellite } from '../../core';
import { SAT, SAT_KNOWN, parseTleText, tleEpoch, type FoundTle } from '../../sat';

/** One set per catalogue number: a good one over a damaged one, the later epoch between good ones. */
export function bestSets(text: string): FoundTle[] {
  const by = new Map<number, FoundTle>();
  for (const t of parseTleText(text)) {
    const had = by.get(t.num);
    if (!had || (had.err && !t.err) || (!had.err && !t.err && tleEpoch(t.l1) > tleEpoch(had.l1))) by.set(t.num, t);
  }
  return [...by.values()];
}

/** What using a set does, in the dialog's words. */
export function setAction(t: FoundTle, sats: readonly Satellite[]): string {
  if (t.err) return t.err;
  const mine = sats.filter((s) => s.num === t.num);
  if (mine.length) return 'renews the orbit of ' + mine.map((s) => s.name).join(', ');
  const known = SAT_KNOWN.filter((s) => s.num === t.num);
  if (known.length) return 'adds ' + known.map((s) => s.name).join(', ') + ' with its usual frequencies';
  return 'adds it: fill in the downlink';
}

/** A built-in entry as the radio keeps it: its note in 10 characters and its name in 15. */
const fitted = (k: Satellite): Satellite => ({ ...k, name: ascii(k.name, 15), note: ascii(k.note, 10).trimEnd() });

/** Ticked at first: a good set for a satellite in the list or the built-in table. */
export const tickedAtFirst = (t: FoundTle, sats: readonly Satellite[]): boolean =>
  !t.err && (sats.some((s) => s.num === t.num) || SAT_KNOWN.some((s) => s.num === t.num));

export interface SetsUsed {
  readonly sats: readonly Satellite[];
  readonly renewed: number;
  readonly added: number;
  readonly notAdded: number;
}

/** The list with the ticked sets used: orbits renewed, satellites added while there is room. */
export function useSets(sats: readonly Satellite[], ticked: readonly FoundTle[]): SetsUsed {
  let list = [...sats];
  let renewed = 0;
  let added = 0;
  let notAdded = 0;
  for (const t of ticked) {
    if (t.err) continue;
    if (list.some((s) => s.num === t.num)) {
      list = list.map((s) => (s.num === t.num ? (renewed++, { ...s, l1: t.l1, l2: t.l2 }) : s));
      continue;
    }
    const known = SAT_KNOWN.filter((s) => s.num === t.num);
    const fresh: Satellite[] = known.length
      ? known.map((k) => ({ ...fitted(k), l1: t.l1, l2: t.l2 }))
      : [{ name: ascii(t.name || `SAT ${t.num}`, 15), num: t.num, l1: t.l1, l2: t.l2, down: 0, up: 0, tone: 0, note: '' }];
    for (const s of fresh) {
      if (list.length < SAT.MAXSATS) {
        list.push(s);
        added++;
      } else notAdded++;
    }
  }
  return { sats: list, renewed, added, notAdded };
}

/** The toast of a use, or null when nothing changed (then `nothing` says why). */
export function usedToast(u: SetsUsed): string {
  const parts: string[] = [];
  if (u.renewed) parts.push(`${u.renewed} ${u.renewed === 1 ? 'orbit' : 'orbits'} renewed`);
  if (u.added) parts.push(`${u.added} ${u.added === 1 ? 'satellite' : 'satellites'} added`);
  if (u.notAdded) parts.push(`${u.notAdded} not added (the radio holds ${SAT.MAXSATS})`);
  return parts.join(', ') + '.';
}

/** The built-in satellites not yet in the list (by name, ignoring case), while there is room. */
export function addUsual(sats: readonly Satellite[]): { sats: readonly Satellite[]; added: number; full: boolean } {
  const have = new Set(sats.map((s) => s.name.toLowerCase()));
  const list = [...sats];
  let full = false;
  let added = 0;
  for (const k of SAT_KNOWN) {
    if (have.has(k.name.toLowerCase())) continue;
    if (list.length >= SAT.MAXSATS) {
      full = true;
      continue;
    }
    list.push(fitted(k));
    added++;
  }
  return { sats: list, added, full };
}
