// The product's own channel CSV: every field of every channel, one line per
// zone entry, so that reading it back gives the same channels in the same zones.
// Row copy puts the same lines on the clipboard.
import { fail, fmtFreq, modeInfo, toneText } from '../core';
import type { EditorState, Rec } from '../core';
import { csvText } from './write';

export const QUELTA_HEADER: readonly string[] = [
  'Zone', 'Name', 'RX MHz', 'TX MHz', 'Mode', 'Wide', 'RX tone', 'TX tone',
  'TG / ID', 'Call', 'CC', 'TS', 'RX list', 'SQ', 'Power', 'Scan skip',
];

export const MEM_HEADER: readonly string[] = QUELTA_HEADER.slice(0, 8);

const POWER = ['', 'Low', 'Mid', 'High'];

/** Empty for simplex, "0" for receive only, else the transmit frequency. */
const txCell = (r: Rec): string => (r.tx === r.rx ? '' : r.tx ? fmtFreq(r.tx) : '0');

/** The fields of one channel under a zone's name, every column whatever the mode. */
export function queltaLine(zone: string, r: Rec): string[] {
  return [
    zone,
    r.name,
    fmtFreq(r.rx),
    txCell(r),
    modeInfo(r.mode).csv,
    r.wide ? 'W' : 'N',
    toneText(r.rxTone),
    toneText(r.txTone),
    r.tg ? String(r.tg) : '',
    r.group ? 'Group' : 'Private',
    String(r.cc),
    String(r.ts),
    String(r.rxg || 0),
    r.sq ? String(r.sq - 1) : '',
    POWER[r.power] ?? '',
    r.skip ? 'S' : '',
  ];
}

/** The channels of every zone in order, or of one zone when `zoneIndex` is given. */
export function exportQuelta(st: EditorState, zoneIndex?: number): string {
  let zones = st.zones;
  if (zoneIndex !== undefined) {
    const z = st.zones[zoneIndex];
    if (!z) fail('That zone is not there any more.');
    zones = [z];
  }
  const lines: (readonly string[])[] = [QUELTA_HEADER];
  for (const z of zones) {
    // An unnamed zone goes to the radio as "Zone"; the file says the same.
    const name = z.name || 'Zone';
    for (const id of z.members) {
      const r = st.recs[id];
      if (r) lines.push(queltaLine(name, r));
    }
  }
  return csvText(lines);
}

/** The Memories in the same layout's first eight columns, each under the zone "Memories". */
export function exportMemQuelta(st: EditorState): string {
  return csvText([
    MEM_HEADER,
    ...st.mem.map((m) => ['Memories', m.name, fmtFreq(m.rx), txCell(m), 'FM', m.wide ? 'W' : 'N', toneText(m.rxTone), toneText(m.txTone)]),
  ]);
}
