// The coming passes over the user's position, worked out again only when the position, the
// element lines or the five-minute slot change; and the words the table shows for them.
import type { Position, Satellite } from '../../core';
import { passes, tleCheck, tleEpoch, type Pass } from '../../sat';

/** A pass with the satellite it belongs to. */
export interface SatPass extends Pass {
  readonly sat: number;
  readonly name: string;
}

export const MIN_EL = 10;
export const HOURS = 24;
const SLOT_MS = 300000;
const DAY_MS = 86400000;

/** Every sound satellite's passes above 10 degrees in the next 24 hours, by rise time. */
export function passesOver(sats: readonly Satellite[], where: Position | undefined, now: number): SatPass[] {
  if (!where) return [];
  const out: SatPass[] = [];
  sats.forEach((s, sat) => {
    if (!s.l1 || tleCheck(s.l1, s.l2)) return;
    for (const p of passes(s.l1, s.l2, where.lat, where.lon, now, HOURS, MIN_EL)) out.push({ ...p, sat, name: s.name });
  });
  return out.sort((a, b) => a.rise - b.rise || a.sat - b.sat);
}

/** What the passes were worked out for. */
export const passKey = (sats: readonly Satellite[], where: Position | undefined, now: number): string =>
  [where ? `${where.lat},${where.lon}` : '-', Math.floor(now / SLOT_MS), ...sats.map((s) => s.l1 + s.l2)].join('|');

/** A cache of the passes: the same key gives the same list, without working it out again. */
export function passCache(work: typeof passesOver = passesOver): (sats: readonly Satellite[], where: Position | undefined, now: number) => readonly SatPass[] {
  let key = '';
  let list: readonly SatPass[] = [];
  return (sats, where, now) => {
    const k = passKey(sats, where, now);
    if (k !== key) {
      key = k;
      list = work(sats, where, now);
    }
    return list;
  };
}

const POINTS = ['N', 'NE', 'E', 'SE', 'S', 'SW', 'W', 'NW'];

/** The azimuth's nearest of eight compass points. */
export function compass(az: number): string {
  const a = ((az % 360) + 360) % 360;
  return POINTS[Math.round(a / 45) % 8] as string;
}

/** The Elements cell: the epoch's date (UTC) and its age, and whether it is older than 30 days. */
export function ageOf(l1: string, now: number): { text: string; old: boolean } {
  const epoch = tleEpoch(l1);
  const days = Math.floor((now - epoch) / DAY_MS);
  const date = new Date(epoch).toISOString().slice(0, 10);
  return { text: `${date} (${days < 1 ? 'today' : `${days} d`})`, old: now - epoch > 30 * DAY_MS };
}

const WHEN = new Intl.DateTimeFormat(undefined, { weekday: 'short', hour: '2-digit', minute: '2-digit' });

/** A pass's rise as a short weekday with hours and minutes (local time) and its highest point. */
export const passText = (p: Pass): string => `${WHEN.format(new Date(p.rise))}, ${Math.round(p.maxEl)}°`;
