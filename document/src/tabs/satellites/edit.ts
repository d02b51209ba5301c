// A typed value into a satellite's field, or the reason it is refused.
import { ascii, fail, isDcs, parseFreq, parseTone, type Satellite } from '../../core';

export type SatField = 'name' | 'down' | 'up' | 'tone' | 'note';

const inRange = (hz: number): boolean => hz >= 16e6 && hz <= 1300e6;

/** The satellite with `field` set from `text`; fails with the field's reason. */
export function editSat(s: Satellite, field: SatField, text: string): Satellite {
  switch (field) {
    case 'name':
      return { ...s, name: ascii(text.trim(), 15) };
    case 'note':
      return { ...s, note: ascii(text.trim(), 10) };
    case 'down': {
      const down = parseFreq(text);
      if (!inRange(down)) fail('Downlink: 16-1300 MHz');
      return { ...s, down };
    }
    case 'up': {
      if (!text.trim()) return { ...s, up: 0 };
      const up = parseFreq(text);
      if (!inRange(up)) fail('Uplink: 16-1300 MHz, or blank');
      return { ...s, up };
    }
    case 'tone': {
      const tone = parseTone(text);
      if (isDcs(tone)) fail('The SAT app sends a CTCSS tone only');
      return { ...s, tone };
    }
  }
}

/** The satellites at `rows` edited; one refusal refuses all. */
export function editSats(list: readonly Satellite[], rows: ReadonlySet<number>, field: SatField, text: string): Satellite[] {
  return list.map((s, i) => (rows.has(i) ? editSat(s, field, text) : s));
}
