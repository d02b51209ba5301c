import { describe, expect, it } from 'vitest';
import { applies, newRec, newState } from '../core';
import type { EditorState, Rec } from '../core';
import * as csv from '.';

const MHZ = 1e6;
const ch = (name: string, rxMhz: number, p: Partial<Rec> = {}): Rec => {
  const rx = Math.round(rxMhz * MHZ);
  return newRec({ name, rx, tx: rx, ...p });
};
const D = (code: string, inverted = false): number => 0x8000 + parseInt(code, 8) + (inverted ? 0x4000 : 0);

/** Every mode, every kind of tone on each side, receive only, splits, lists, squelch, power and skip. */
const CHANNELS: readonly Rec[] = [
  ch('Simplex', 146.52),
  ch('Rpt, "north"', 146.94, { tx: 146.34 * MHZ, txTone: 1000, power: 3, sq: 4, skip: true }),
  ch('TSQL', 442.1, { tx: 447.1 * MHZ, txTone: 1230, rxTone: 1230, wide: false }),
  ch('DCS RN', 145.525, { txTone: D('754', true), rxTone: D('754') }),
  ch('Cross TT', 145.7, { tx: 145.1 * MHZ, txTone: 1000, rxTone: 885 }),
  ch('Cross D-T', 438.5, { tx: 430.9 * MHZ, txTone: D('023', true), rxTone: 885 }),
  ch('Cross -D', 145.725, { rxTone: D('071') }),
  ch('Cross DD', 145.775, { txTone: D('025'), rxTone: D('432', true) }),
  ch('DCS out', 145.8, { txTone: D('023') }),
  ch('WX1', 162.55, { tx: 0, wide: false, power: 1 }),
  ch('ISS', 145.8, { tx: 437.8 * MHZ }),
  ch('Tower AM', 127.65, { mode: 100, sq: 2 }),
  ch('6m USB', 50.125, { mode: 101 }),
  ch('BM 91', 439.4, { mode: 1, tx: 431.8 * MHZ, cc: 3, ts: 2, tg: 91, rxg: 2, power: 2 }),
  ch('Private', 441, { mode: 1, tg: 3101234, group: false, sq: 5 }),
  ch('DMR no TG', 441.1, { mode: 1 }),
  ch('P25', 155.475, { mode: 3 }),
  ch('NXDN', 451.1, { mode: 2 }),
  ch('NXDN96', 451.2, { mode: 4 }),
  ch('dPMR', 446.1, { mode: 5 }),
  ch('YSF', 145.6, { mode: 6, tg: 20 }),
  ch('M17', 433.475, { mode: 7 }),
  ch('D-STAR', 145.67, { mode: 8 }),
  ch('Newer', 145.69, { mode: 1009 }),
  ch('', 446.00625, { wide: false }),
];

const KEYS = ['name', 'rx', 'tx', 'mode', 'wide', 'rxTone', 'txTone', 'cc', 'ts', 'tg', 'group', 'power', 'sq', 'rxg', 'skip'] as const;

/** The fields that mean something for the channel's mode. */
const meant = (r: Rec): Partial<Rec> =>
  Object.fromEntries(KEYS.filter((k) => applies(k, r.mode)).map((k) => [k, r[k]]));

/** The channels read back from a file, each with its zone. */
function readBack(text: string, kind: 'quelta' | 'chirp'): { zone: string; rec: Rec }[] {
  const table = csv.parseCsv(text);
  expect(csv.detect(table.header, false)).toBe(kind);
  const ctx = csv.readContext({ kind, callIsType: kind === 'quelta' });
  const generic = csv.colMap(table.header, csv.CH_COLS);
  const chirp = csv.chirpMap(table.header);
  return table.rows.map((row) => {
    const got = kind === 'quelta' ? csv.genericRow(row, generic, ctx) : csv.chirpRow(row, chirp, ctx);
    if (!got || 'skip' in got) throw new Error(`line ${row.line}: ${got ? got.skip : 'nothing'}`);
    expect(got.notes).toEqual([]);
    return { zone: got.zone, rec: newRec(got.rec) };
  });
}

function state(): EditorState {
  const half = Math.ceil(CHANNELS.length / 2);
  return {
    ...newState(),
    zones: [
      { id: 'z1', name: 'Local, "A"', members: CHANNELS.slice(0, half).map((r) => r.id) },
      { id: 'z2', name: 'Far', members: CHANNELS.slice(half).map((r) => r.id) },
    ],
    recs: Object.fromEntries(CHANNELS.map((r) => [r.id, r])),
  };
}

describe('exports read back by our own readers', () => {
  it('gives the same channels in the same zones from the Quelta CSV, field by field', () => {
    const st = state();
    const back = readBack(csv.exportQuelta(st), 'quelta');
    const want = st.zones.flatMap((z) => z.members.map((id) => ({ zone: z.name, rec: st.recs[id]! })));
    expect(back.map((b) => [b.zone, meant(b.rec)])).toEqual(want.map((w) => [w.zone, meant(w.rec)]));
  });

  it('gives the same channels from the CHIRP CSV, field by field', () => {
    const back = readBack(csv.exportChirp(CHANNELS), 'chirp');
    expect(back.map((b) => meant(b.rec))).toEqual(CHANNELS.map(meant));
  });
});
