import { describe, expect, it } from 'vitest';
import { newRpt } from '../../rpt';
import { editRpt, editRpts } from './edit';

const r = newRpt({ name: 'W2ABC', rx: 146940000, tx: 146340000, lat: 40, lon: -74 });

describe('editing a repeater', () => {
  it.each([
    ['rx', '147.0', { rx: 147000000, tx: 146400000 }],
    ['tx', '+0.6', { tx: 147540000 }],
    ['tx', '', { tx: 146940000 }],
    ['tx', 'off', { tx: 0 }],
    ['tx', '146.34', { tx: 146340000 }],
    ['name', '  Über Long Name Here ', { name: 'Uber Long Nam' }],
    ['tone', 'D023N', { tone: 0x8000 + 0o23 }],
    ['lat', '', { lat: 0 }],
    ['lat', '-33,5', { lat: -33.5 }],
    ['lon', '151.2', { lon: 151.2 }],
    ['wide', 0, { wide: false }],
  ] as const)('%s %j', (field, value, want) => {
    expect(editRpt(r, field, value)).toMatchObject(want);
  });

  it.each([
    ['rx', '1400', 'Output: 16-1300 MHz'],
    ['rx', 'abc', 'Output: 16-1300 MHz'],
    ['tx', '-200', 'Input: 16-1300 MHz, an offset like -0.6, or off'],
    ['tx', '5', 'Input: 16-1300 MHz, an offset like -0.6, or off'],
    ['lat', '91', 'Latitude: -90 to 90 (decimal degrees)'],
    ['lon', 'x', 'Longitude: -180 to 180 (decimal degrees)'],
    ['tone', '12', 'tone "12": use 88.5, D023N or D023I'],
  ] as const)('refuses %s %j', (field, value, msg) => {
    expect(() => editRpt(r, field, value)).toThrow(msg);
  });

  it('refuses every row when one refuses', () => {
    const low = newRpt({ rx: 50000000, tx: 16100000 });
    expect(() => editRpts([r, low], new Set([r.id, low.id]), 'tx', '-34')).not.toThrow();
    expect(() => editRpts([r, low], new Set([r.id, low.id]), 'tx', '-35')).toThrow('Input');
  });

  it('refuses an output whose kept offset would take the input out of range', () => {
    expect(() => editRpt(r, 'rx', '16.5')).toThrow('Input');
  });
});
