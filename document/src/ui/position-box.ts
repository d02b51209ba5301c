// The "Your position" box the Repeaters and Satellites tabs both show: typed in or taken
// from the radio's GPS fix, never asked of the browser.
import type { EditorState, Position } from '../core';
import { messageOf, with_ } from '../core';
import { el, fill } from './el';
import { toast } from './toast';
import { commit, cur } from './session';
import { has, onProvide, run } from './command-registry';
import type { Removals } from './removals';
import { commandTip } from './command-button';

export const POSITION_RANGE = 'Latitude -90 to 90, longitude -180 to 180 (decimal degrees).';

/** Both boxes read: a position, or why not (`empty` when a box is still empty). */
export type PositionRead = { readonly at: Position } | { readonly bad: 'empty' | 'range' };

const DECIMAL = /^[+-]?(?:\d+(?:\.\d*)?|\.\d+)$/;
const number = (s: string): number => {
  const t = s.trim().replace(',', '.');
  return DECIMAL.test(t) ? Number(t) : NaN;
};
const round = (v: number, places: number): number => Math.round(v * 10 ** places) / 10 ** places;

/** The two boxes' texts as a position to five decimals. */
export function readPosition(latText: string, lonText: string): PositionRead {
  const lat = number(latText);
  const lon = number(lonText);
  if (Math.abs(lat) <= 90 && Math.abs(lon) <= 180) return { at: { lat: round(lat, 5) || 0, lon: round(lon, 5) || 0 } };
  return { bad: latText.trim() && lonText.trim() ? 'range' : 'empty' };
}

export interface PositionBox {
  readonly el: HTMLElement;
  /** Draws the state's position, unless the focus is inside the box. */
  update(st: EditorState): void;
}

const SET_NOTE = 'Kept in this browser and in project files; never sent anywhere.';
const UNSET_NOTE = 'Decimal degrees, south and west negative. Only used here: distances and passes.';

const same = (a: Position | undefined, b: Position | undefined): boolean => a?.lat === b?.lat && a?.lon === b?.lon;

/** The box; its registrations go into `own`. */
export function positionBox(own: Removals): PositionBox {
  const lat = el('input', { class: 'inp pos-inp', type: 'text', placeholder: '40.7128', 'aria-label': 'Latitude', inputMode: 'decimal' });
  const lon = el('input', { class: 'inp pos-inp', type: 'text', placeholder: '-74.0060', 'aria-label': 'Longitude', inputMode: 'decimal' });
  const note = el('span', { class: 'pos-note' });
  const gps = el('button', { class: 'btn ghost', type: 'button', onclick: () => void fromGps() }, "From the radio's GPS");
  const clear = el('button', { class: 'btn ghost', type: 'button', onclick: () => put(undefined, 'Clear your position') }, 'Clear');
  const box = el('div', { class: 'pos-box', role: 'group', 'aria-label': 'Your position' },
    el('span', { class: 'pos-title' }, 'Your position'),
    el('label', { class: 'pos-field' }, 'Latitude', lat),
    el('label', { class: 'pos-field' }, 'Longitude', lon),
    gps, clear, note);

  const put = (at: Position | undefined, label: string): void => {
    const st = cur();
    if (!same(st.where, at)) commit(with_(st, { where: at }), label);
  };
  const typed = (): void => {
    const r = readPosition(lat.value, lon.value);
    if ('at' in r) put(r.at, 'Set your position');
    else if (r.bad === 'range') toast(POSITION_RANGE, 'bad');
  };
  lat.addEventListener('change', typed);
  lon.addEventListener('change', typed);

  async function fromGps(): Promise<void> {
    try {
      const fix = await run('gpsFix');
      if (fix === undefined) return;
      if (!fix) {
        toast('The radio has no GPS fix now (outdoors, GPS on).', 'bad');
        return;
      }
      put({ lat: Math.round(fix.lat * 1000) / 1000, lon: Math.round(fix.lon * 1000) / 1000 }, 'Position from the radio');
      toast(`Position from the radio's GPS (${fix.sats} satellites).`, 'ok');
    } catch (e) {
      toast(messageOf(e), 'bad');
    }
  }
  const drawGps = (): void => {
    gps.disabled = !has('gpsFix');
    gps.title = commandTip('gpsFix', "take your position from the radio's GPS fix");
  };
  own.add(onProvide(drawGps));
  drawGps();

  let drawn: Position | undefined | null = null;
  return {
    el: box,
    update(st) {
      if (document.activeElement === lat || document.activeElement === lon || (drawn !== null && same(drawn, st.where))) return;
      drawn = st.where;
      lat.value = st.where ? String(st.where.lat) : '';
      lon.value = st.where ? String(st.where.lon) : '';
      clear.hidden = !st.where;
      fill(note, st.where ? SET_NOTE : UNSET_NOTE);
    },
  };
}
