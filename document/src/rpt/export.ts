import { fmtFreq, toneText, type Repeater } from '../core';
import { csvText } from '../csv';

const HEADER = ['Name', 'Output MHz', 'Input MHz', 'Tone', 'Latitude', 'Longitude', 'Wide', 'Mode'];

/** The repeater list as CSV, in the layout `repeatersFrom` reads back whole. */
export function exportRpt(list: readonly Repeater[]): string {
  return csvText([
    HEADER,
    ...list.map((r) => [
      r.name,
      fmtFreq(r.rx),
      r.tx ? fmtFreq(r.tx) : '',
      toneText(r.tone),
      r.lat.toFixed(5),
      r.lon.toFixed(5),
      r.wide ? 'W' : 'N',
      r.mode || 'FM',
    ]),
  ]);
}
