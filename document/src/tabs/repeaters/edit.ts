// A typed value into a repeater's field, or the reason it is refused.
import { ascii, fail, fmtFreq, LIM, parseFreq, parseTone, parseTx, toneText, type Repeater } from '../../core';

export type RptField = 'name' | 'rx' | 'tx' | 'tone' | 'wide' | 'lat' | 'lon';

const LO = 16e6;
const HI = 1300e6;
const inRange = (hz: number): boolean => hz >= LO && hz <= HI;

function degrees(text: string, max: number, refusal: string): number {
  const t = text.trim().replace(',', '.');
  if (!t) return 0;
  const v = /^[+-]?(?:\d+(?:\.\d*)?|\.\d+)$/.test(t) ? Number(t) : NaN;
  if (!(Math.abs(v) <= max)) fail(refusal);
  return v;
}

/** The repeater with `field` set from `value`; fails with the field's reason. */
export function editRpt(r: Repeater, field: RptField, value: string | number | boolean): Repeater {
  const text = String(value);
  switch (field) {
    case 'name':
      return { ...r, name: ascii(text.trim(), LIM.rptName) };
    case 'rx': {
      const rx = parseFreq(text);
      if (!inRange(rx)) fail('Output: 16-1300 MHz');
      // The input keeps its offset: a repeater's split goes with it.
      const tx = r.tx ? r.tx + (rx - r.rx) : 0;
      if (tx !== 0 && !inRange(tx)) fail('Input: 16-1300 MHz, an offset like -0.6, or off');
      return { ...r, rx, tx };
    }
    case 'tx': {
      const tx = parseTx(text, r.rx);
      if (tx !== 0 && !inRange(tx)) fail('Input: 16-1300 MHz, an offset like -0.6, or off');
      return { ...r, tx };
    }
    case 'tone':
      return { ...r, tone: parseTone(text) };
    case 'wide':
      return { ...r, wide: value === true || value === 1 || text === '1' || text.toLowerCase() === 'wide' };
    case 'lat':
      return { ...r, lat: degrees(text, 90, 'Latitude: -90 to 90 (decimal degrees)') };
    case 'lon':
      return { ...r, lon: degrees(text, 180, 'Longitude: -180 to 180 (decimal degrees)') };
  }
}

/** The text an editor opens with. */
export function rptEditText(r: Repeater, field: RptField): string {
  switch (field) {
    case 'name': return r.name;
    case 'rx': return r.rx ? fmtFreq(r.rx) : '';
    case 'tx': return r.tx ? fmtFreq(r.tx) : 'off';
    case 'tone': return toneText(r.tone);
    case 'wide': return r.wide ? '1' : '0';
    case 'lat': return r.lat || r.lon ? String(r.lat) : '';
    case 'lon': return r.lat || r.lon ? String(r.lon) : '';
  }
}

/** Each repeater of `ids` edited; one refusal refuses all. */
export function editRpts(list: readonly Repeater[], ids: ReadonlySet<string>, field: RptField, value: string | number | boolean): Repeater[] {
  return list.map((r) => (ids.has(r.id) ? editRpt(r, field, value) : r));
}
