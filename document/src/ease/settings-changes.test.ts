import { describe, expect, it } from 'vitest';
import { newRec } from '../core';
import type { Identity, Rec } from '../core';
import { SL, patchSettings } from '../image';
import { SETDATA } from '../settings';
import { settingsChanges } from '.';

const ID: Identity = {
  known: true, call: 'DL1ABC', ssid: 7, dmrId: 2621234, nxdnId: 100, nxdnTg: 200, nxdnRan: 3,
  p25Off: false, p25Nac: 0x293, p25Tg: 1,
};
const mem = (name: string, mhz: number, p: Partial<Rec> = {}): Rec =>
  newRec({ name, rx: Math.round(mhz * 1e6), tx: Math.round(mhz * 1e6), ...p });
const M1 = mem('CALL', 145.5);
const M2 = mem('RPT', 145.6, { tx: 145.0e6 });
const M3 = mem('UHF', 433.5);

/** A block the radio has saved, with this identity and these Memories. */
function block(ident: Partial<Identity> = {}, mems: readonly Rec[] = [M1, M2]): Uint8Array {
  const b = new Uint8Array(SL.size);
  b[SL.v] = 0;
  return patchSettings(b, { ...ID, ...ident }, mems);
}

const row = (key: string) => {
  const r = SETDATA['1.3']!.rows.find((x) => x.key === key);
  if (!r) throw new Error(key);
  return r;
};

describe('settingsChanges', () => {
  it('finds nothing between equal blocks', () => {
    expect(settingsChanges(block(), block(), '1.3')).toEqual({ memories: undefined, ident: [], rows: [], same: true });
  });

  it('words a change of only the P25 NAC in upper-case hexadecimal', () => {
    const c = settingsChanges(block({ p25Nac: 0x293 }), block({ p25Nac: 0x2a0 }), '1.3');
    expect(c).toEqual({ memories: undefined, ident: ['P25 NAC: 293 \u2192 2A0'], rows: [], same: false });
  });

  it('words identity values in their order, a missing callsign and an ID of 0 as "none"', () => {
    const c = settingsChanges(block({ call: '', dmrId: 0, nxdnRan: 3 }), block({ call: 'K1ABC', dmrId: 3101234, nxdnRan: 9 }), '1.3');
    expect(c.ident).toEqual(['Callsign: none \u2192 K1ABC', 'DMR ID: none \u2192 3101234', 'NXDN RAN: 3 \u2192 9']);
  });

  const memCases: [string, readonly Rec[], readonly Rec[], object | undefined][] = [
    ['the same Memories', [M1, M2], [mem('CALL', 145.5), mem('RPT', 145.6, { tx: 145.0e6 })], undefined],
    ['a Memory added', [M1, M2], [M1, M2, M3], { before: 2, after: 3, added: 1, removed: 0 }],
    ['a Memory gone', [M1, M2], [M2], { before: 2, after: 1, added: 0, removed: 1 }],
    ['the order changed', [M1, M2], [M2, M1], { before: 2, after: 2, added: 0, removed: 0 }],
    ['a tone changed', [M1, M2], [M1, { ...M2, txTone: 885 }], { before: 2, after: 2, added: 1, removed: 1 }],
    ['a Memory doubled', [M1], [M1, M1], { before: 1, after: 2, added: 1, removed: 0 }],
  ];
  it.each(memCases)('counts the Memories: %s', (_, a, b, want) => {
    const c = settingsChanges(block({}, a), block({}, b), '1.3');
    expect(c.memories).toEqual(want);
    expect(c.same).toBe(want === undefined);
  });

  it('words a settings row by its value labels, and by the number past its values', () => {
    const a = block();
    const b = a.slice();
    const power = row('SET_POWER');
    const tot = row('SET_TOT');
    a[power.off] = 0;
    b[power.off] = 2;
    b[tot.off] = 40;
    const c = settingsChanges(a, b, '1.3');
    expect(c.rows).toEqual(['TX power: Low \u2192 High', `${tot.name}: Off \u2192 40`]);
    expect(c.same).toBe(false);
  });

  it('finds the rows table by table or firmware version, and lists no rows without one', () => {
    const a = block();
    const b = a.slice();
    b[row('SET_POWER').off] = 2;
    expect(settingsChanges(a, b, '1.1').rows).toEqual([]);
    expect(settingsChanges(a, b, '1.4.1').rows).toEqual(['TX power: Low \u2192 High']);
    expect(settingsChanges(a, b, undefined).same).toBe(true);
  });
});
