// A test page: the whole editor with the Tools dialogs, a stand-in for the
// Channels tab's zone on show and its "show this zone", and ready states to
// load, so a test can drive the packs, the duplicates and the printed sheet.
import { start, commit, cur, useOnShow, provide } from '../../../document/src/ui';
import { PAGES } from '../../../document/src/tabs';
import { startTools } from '../../../document/src/dialogs';
import { sheetBody, sheetZones } from '../../../document/src/ease';
import { newRec, newState, with_ } from '../../../document/src/core';
import type { EditorState, Rec, Zone } from '../../../document/src/core';
import { demoState } from '../../../document/src/state';
import { largestState } from '../../../bench/states';

start(document, PAGES);
startTools();

let onShow: number | undefined;
useOnShow(() => onShow);
const shownZones: number[] = [];
provide('showZone', (zi) => { shownZones.push(zi); });

const fm = (name: string, mhz: number, p: Partial<Rec> = {}): Rec => newRec({ name, rx: Math.round(mhz * 1e6), tx: Math.round(mhz * 1e6), ...p });

function stateOf(zones: [string, Rec[]][], more: Partial<EditorState> = {}): EditorState {
  const recs: Record<string, Rec> = {};
  const zs: Zone[] = zones.map(([name, list], i) => {
    for (const r of list) recs[r.id] = r;
    return { id: `z${i}`, name, members: list.map((r) => r.id) };
  });
  return with_(newState(), { zones: zs, recs, ...more });
}

/** `n` zones "Zone 1" ...; the fourth is named with markup and holds one channel named so. */
const zones = (n: number): EditorState => stateOf(Array.from({ length: n }, (_, i): [string, Rec[]] =>
  i === 3 ? ['A&B <x>', [fm('A&B <x>', 146.52)]] : [`Zone ${i + 1}`, [fm(`CH ${i + 1}`, 145 + i / 100), fm(`CH ${i + 1}B`, 430 + i / 100)]]));

const STATES: Record<string, () => EditorState> = {
  largest: largestState,
  zones12: () => zones(12),
  zones13: () => zones(13),
  germany: () => with_(demoState(), { where: { lat: 50, lon: 8 } }),
  // 3,990 channels in one zone, and an empty one.
  many: () => stateOf([['Many', Array.from({ length: 3990 }, (_, i) => fm(`CH ${i}`, 400 + i * 0.0125))], ['Empty', []]]),
  weather: () => stateOf([['Calling', [fm('2M CALL', 146.52)]],
    ['NOAA WX', Array.from({ length: 7 }, (_, i) => fm(`NOAA ${i + 1}`, [162.55, 162.4, 162.475, 162.425, 162.45, 162.5, 162.525][i]!, { tx: 0 }))]]),
  dups: () => {
    const shared = fm('SHARED', 146.52);
    return stateOf([
      ['Calling', [shared, fm('2M CALL', 146.52), fm('', 146.52), fm('70CM', 446), fm('70CM B', 446, { wide: false })]],
      ['', [shared, fm('OTHER', 145.5), fm('OTHER 2', 145.5)]],
      ['Clean', [fm('ONE', 144.8)]],
    ]);
  },
};

Object.assign(window, {
  tools: {
    load: (name: string) => commit(STATES[name]!(), `Load ${name}`),
    show: (zi: number | undefined) => { onShow = zi; },
    shownZones: () => shownZones,
    zoneNames: () => cur().zones.map((z) => z.name),
    names: (zi: number) => (cur().zones[zi]?.members ?? []).map((id) => cur().recs[id]?.name ?? ''),
    channels: () => Object.keys(cur().recs).length,
    sheetHtml: (title: string, indexes: number[], made: string) => sheetBody(title, sheetZones(cur(), indexes), made),
  },
});
