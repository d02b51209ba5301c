import type { EditorState, Rec, Zone } from '../core';
import { newId, newRec, newState } from '../core';
import type { History } from './history';

const MHZ = 1e6;
const hz = (mhz: number): number => Math.round(mhz * MHZ);

/** A simplex channel (FM, wide, no tones, power 0 unless `p` says otherwise). */
const simplex = (name: string, mhz: number, p: Partial<Rec> = {}): Rec => newRec({ name, rx: hz(mhz), tx: hz(mhz), ...p });
const duplex = (name: string, rx: number, tx: number, p: Partial<Rec> = {}): Rec => newRec({ name, rx: hz(rx), tx: hz(tx), ...p });
const rxOnly = (name: string, mhz: number, p: Partial<Rec> = {}): Rec => newRec({ name, rx: hz(mhz), tx: 0, ...p });

// GMRS channels n = 1 to 22, in whole hertz so that no rounding creeps in.
function gmrs(n: number): Rec {
  if (n <= 7) return newRec({ name: `GMRS ${n}`, rx: 462562500 + 25000 * (n - 1), tx: 462562500 + 25000 * (n - 1) });
  if (n <= 14) {
    const f = 467562500 + 25000 * (n - 8);
    return newRec({ name: `GMRS ${n}`, rx: f, tx: f, wide: false, power: 1 });
  }
  const f = 462550000 + 25000 * (n - 15);
  return newRec({ name: `GMRS ${n}`, rx: f, tx: f });
}

/**
 * The demo: generic calling channels, GMRS, DMR talk groups, the digital modes
 * and a few receive-only channels, on the initial state. Its memories are not
 * marked known, so a write leaves the radio's own alone.
 */
export function demoState(): EditorState {
  const dmr = [
    duplex('WORLDWIDE', 441, 446, { mode: 1, cc: 1, ts: 1, tg: 91, rxg: 1 }),
    duplex('USA', 441, 446, { mode: 1, cc: 1, ts: 2, tg: 3100 }),
    duplex('PARROT', 441, 446, { mode: 1, cc: 1, ts: 2, tg: 9990, group: false }),
    simplex('DMR SIMPLEX', 441, { mode: 1, cc: 1, ts: 1, tg: 99 }),
  ];
  const calling = [
    simplex('2M CALL', 146.52),
    simplex('70CM CALL', 446),
    duplex('DEMO RPT', 146.94, 146.34, { txTone: 1000 }),
    duplex('DEMO RPT UHF', 442.1, 447.1, { rxTone: 1318, txTone: 1318 }),
    rxOnly('APRS', 144.39),
    dmr[0]!,
  ];
  const gmrsZone = [
    ...Array.from({ length: 22 }, (_, i) => gmrs(i + 1)),
    duplex('GMRS RPT 20', 462.675, 467.675, { rxTone: 1413, txTone: 1413 }),
  ];
  const digital = [
    duplex('P25 DEMO', 440.5, 445.5, { mode: 3 }),
    simplex('NXDN DEMO', 440.6, { mode: 2 }),
    simplex('YSF DEMO', 144.8, { mode: 6 }),
    simplex('M17 DEMO', 433.475, { mode: 7 }),
    simplex('D-STAR DEMO', 145.67, { mode: 8 }),
  ];
  const listen = [
    rxOnly('AIR GUARD', 121.5, { mode: 100 }),
    rxOnly('WX 1', 162.55),
    rxOnly('WX 2', 162.4),
    rxOnly('6M SSB', 50.125, { mode: 101 }),
  ];
  const lists: [string, Rec[]][] = [['Calling', calling], ['GMRS', gmrsZone], ['DMR', dmr], ['Digital', digital], ['Listen', listen]];
  const recs: Record<string, Rec> = {};
  const zones: Zone[] = lists.map(([name, list]) => {
    for (const r of list) recs[r.id] = r;
    return { id: newId(), name, members: list.map((r) => r.id) };
  });
  const st = newState();
  return {
    ...st,
    zones,
    recs,
    rxg: st.rxg.map((l, i) => (i === 0 ? { name: 'WORLD', tgs: [91, 3100] } : l)),
    mem: [simplex('2M CALL', 146.52), simplex('70CM CALL', 446), simplex('GMRS 1', 462.5625)],
    memKnown: false,
    own: [{ id: 9990, call: 'PARROT', name: 'Echo test' }],
    tgn: [
      { kind: 1, num: 91, name: 'Worldwide' },
      { kind: 1, num: 93, name: 'N. America' },
      { kind: 1, num: 3100, name: 'USA' },
      { kind: 2, num: 100, name: 'Dispatch' },
      { kind: 2, num: 200, name: 'Fire Tac 1' },
    ],
  };
}

export const EMPTY_LABEL = 'Start empty';
export const EMPTY_MESSAGE = 'Empty editor.';
export const DEMO_LABEL = 'Load the demo';
export const DEMO_MESSAGE = 'Demo channels loaded (generic calling frequencies, GMRS and DMR talk groups).';

/** "Start empty": the initial state as one step; gives the message to show with its Undo button. */
export function startEmpty(h: History): string {
  h.commit(newState(), EMPTY_LABEL);
  return EMPTY_MESSAGE;
}

/**
 * "Load the demo": the demo replaces the whole state as one step; gives the
 * message to show with its Undo button (the view then goes to the first zone).
 */
export function loadDemo(h: History): string {
  h.commit(demoState(), DEMO_LABEL);
  return DEMO_MESSAGE;
}
