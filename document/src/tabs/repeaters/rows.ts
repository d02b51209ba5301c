// The table's rows: every repeater with its place and distance, filtered as the toolbar asks;
// and the whole-list sort a header click makes.
import { fmtFreq, type Position, type Repeater } from '../../core';
import { BANDS, bandOf, km } from '../../rpt';

/** The toolbar's filter: search text, band ('' any, a band name or "Other"), mode, distance (0 any). */
export interface RptFilter {
  readonly q: string;
  readonly band: string;
  readonly mode: '' | 'fm' | 'other';
  readonly within: number;
}

export const NO_FILTER: RptFilter = { q: '', band: '', mode: '', within: 0 };

/** A row of the table: the repeater, its place in the list, its distance (NaN without). */
export interface RptRow {
  readonly r: Repeater;
  readonly i: number;
  readonly d: number;
}

export const hasPos = (r: { readonly lat: number; readonly lon: number }): boolean => r.lat !== 0 || r.lon !== 0;

/** Distance from the user's position, NaN when either has none. */
export const distanceOf = (where: Position | undefined, r: Repeater): number => (where && hasPos(r) ? km(where, r) : NaN);

export const isFm = (r: Repeater): boolean => !r.mode || r.mode.toUpperCase() === 'FM';

/** The rows the filter keeps, in list order. */
export function rptRows(list: readonly Repeater[], where: Position | undefined, f: RptFilter): RptRow[] {
  const q = f.q.trim().toLowerCase();
  const within = where && f.within > 0 ? f.within : 0;
  const out: RptRow[] = [];
  for (let i = 0; i < list.length; i++) {
    const r = list[i] as Repeater;
    if (q && !r.name.toLowerCase().includes(q) && !fmtFreq(r.rx).includes(q)) continue;
    if (f.band && bandOf(r.rx) !== f.band) continue;
    if (f.mode === 'fm' && !isFm(r)) continue;
    if (f.mode === 'other' && isFm(r)) continue;
    const d = distanceOf(where, r);
    if (within && !(d <= within)) continue;
    out.push({ r, i, d });
  }
  return out;
}

/** The bands that occur in the list, in the bands' own order, then "Other" when it occurs. */
export function bandsIn(list: readonly Repeater[]): string[] {
  const seen = new Set(list.map((r) => bandOf(r.rx)));
  const out = BANDS.map((b) => b.name).filter((n) => seen.has(n));
  if (seen.has('Other')) out.push('Other');
  return out;
}

/** The sortable columns. */
export type RptSortKey = 'name' | 'rx' | 'tx' | 'off' | 'tone' | 'wide' | 'lat' | 'lon' | 'km' | 'band' | 'mode';

const FAR = 1e9;

/** The whole list in the order of a column, stably; descending when asked. */
export function sortRpt(list: readonly Repeater[], key: RptSortKey, desc: boolean, where: Position | undefined): Repeater[] {
  const keyOf = (r: Repeater): number | string => {
    switch (key) {
      case 'name': return r.name.toUpperCase();
      case 'band': return bandOf(r.rx).toUpperCase();
      case 'mode': return (r.mode || '').toUpperCase();
      case 'off': return r.tx - r.rx;
      case 'wide': return r.wide ? 1 : 0;
      case 'km': { const d = distanceOf(where, r); return Number.isNaN(d) ? FAR : d; }
      default: return r[key];
    }
  };
  const keyed = list.map((r, i) => ({ r, i, k: keyOf(r) }));
  const sign = desc ? -1 : 1;
  keyed.sort((a, b) => (a.k < b.k ? -sign : a.k > b.k ? sign : a.i - b.i));
  return keyed.map((x) => x.r);
}

/** Rows ordered by distance, rows without one last, otherwise in their order. */
export function nearestFirst(rows: readonly RptRow[]): RptRow[] {
  const d = (x: RptRow): number => (Number.isNaN(x.d) ? Infinity : x.d);
  return rows.map((x, k) => ({ x, k })).sort((a, b) => d(a.x) - d(b.x) || a.k - b.k).map((y) => y.x);
}

/** What "To a zone..." takes: the selected rows, the nearest shown ones, or all shown. */
export type Which = 'sel' | 'near' | 'all';

/** Which repeaters, in the order their channels take. */
export function pickRows(which: Which, shown: readonly RptRow[], selected: readonly RptRow[], nearest: number, hasWhere: boolean): readonly RptRow[] {
  if (which === 'sel') return selected;
  if (which === 'near') return nearestFirst(shown).slice(0, nearest);
  return hasWhere ? nearestFirst(shown) : shown;
}
