import { describe, it, expect } from 'vitest';
import { newRec } from '../core';
import { parseSettings, patchSettings } from '../image';
import { applySettings } from './apply';
import { blankPrivate, changedRanges, privateRanges, restoreBlock } from './private';
import { rng as random } from '../../../tests/support/random';


function noise(seed: number, size = 2120): Uint8Array {
  const rnd = random(seed);
  const b = Uint8Array.from({ length: size }, () => 1 + Math.floor(rnd() * 255)); // never 0, so zeros show
  b[4] = 1;
  return b;
}

const zeroed = (b: Uint8Array): number[] => [...b.keys()].filter((i) => b[i] === 0);
const span = (s: number, e: number): number[] => Array.from({ length: e - s }, (_, i) => s + i);

describe('privateRanges', () => {
  it.each([
    ['1.6', [[1925, 1963], [2061, 2066], [2051, 2052], [1916, 1917]]],
    ['1.5', [[1925, 1965], [2061, 2066], [2051, 2052], [1916, 1917]]],
    ['1.2', [[1925, 1965], [2061, 2066], [2051, 2052], [1916, 1917]]],
  ])('%s: keys, PIN, the PIN row and the Cable row', (v, ranges) => {
    expect(privateRanges(v)).toEqual(ranges);
  });

  it('adds the identity that stays with a radio, each range past its last byte', () => {
    expect(privateRanges('1.6', true).slice(4)).toEqual([[1832, 1843], [1844, 1848], [1856, 1858]]);
  });

  it('needs a table', () => {
    expect(() => privateRanges('2.0')).toThrow('no Settings table for Quelta 2.0');
  });
});

describe('blankPrivate', () => {
  it.each<[string | undefined, number[]]>([
    ['1.6', [...span(1925, 1963), ...span(2061, 2066)]],
    ['1.5', [...span(1925, 1965), ...span(2061, 2066)]],
    [undefined, [...span(1925, 1965), ...span(2061, 2066)]],
    ['1.7', [...span(1925, 1965), ...span(2061, 2066)]],
  ])('for %s zeroes exactly the keys and the PIN of a copy', (v, bytes) => {
    const b = noise(1);
    const out = blankPrivate(b, v);
    expect(zeroed(out)).toEqual(bytes);
    expect(zeroed(b)).toEqual([]);
  });

  it('keeps the custom APRS frequency that 1.6 holds beside its keys', () => {
    const b = applySettings(noise(2), '1.6', {}, { aprsc: 144630 });
    expect([...blankPrivate(b, '1.6').subarray(1963, 1965)]).toEqual([0x77, 0x02]);
  });
});

describe('restoreBlock', () => {
  it('puts the backup over the radio but for its edges and private bytes', () => {
    const radio = noise(3);
    const backup = blankPrivate(noise(4), '1.6');
    const out = restoreBlock(radio, backup, '1.6', false);
    const fromRadio = [...span(0, 4), ...span(2116, 2120), ...span(1925, 1963), ...span(2061, 2066), 2051, 1916].sort((a, b) => a - b);
    expect([...out.keys()].filter((i) => out[i] !== backup[i])).toEqual(fromRadio.filter((i) => radio[i] !== backup[i]));
    for (const i of fromRadio) expect(out[i]).toBe(radio[i]);
    expect(zeroed(out)).toEqual([]); // no blanked byte reaches the radio
  });

  it('keeps the radio\'s identity when asked', () => {
    const radio = noise(5);
    const out = restoreBlock(radio, noise(6), '1.5', true);
    for (const i of [...span(1832, 1843), ...span(1844, 1848), ...span(1856, 1858)]) expect(out[i]).toBe(radio[i]);
    expect(out[1843]).not.toBe(radio[1843]);
  });

  it.each([
    [2120, 2000, 'settings blocks of 2120 / 2000 bytes: Quelta 1.6 has 2120'],
    [2119, 2120, 'settings blocks of 2119 / 2120 bytes: Quelta 1.6 has 2120'],
  ])('refuses blocks of %i and %i bytes', (a, b, msg) => {
    expect(() => restoreBlock(noise(1, a), noise(2, b), '1.6', false)).toThrow(msg);
  });

  it('needs a table', () => {
    expect(() => restoreBlock(noise(1), noise(2), '1.1', false)).toThrow('no Settings table for Quelta 1.1');
  });
});

describe('changedRanges', () => {
  it('finds nothing between equal blocks, nor in the first and last 4 bytes', () => {
    const a = noise(7);
    const b = a.slice();
    expect(changedRanges(a, b)).toEqual([]);
    b.fill(0, 2116);
    b.fill(0, 0, 4);
    expect(changedRanges(a, b)).toEqual([]);
  });

  it('gives each run of differences as [first, last + 1), in order', () => {
    const a = noise(8);
    const b = a.slice();
    for (const i of [4, 10, 11, 12, 20, 2115]) b[i] = 0;
    expect(changedRanges(a, b)).toEqual([[4, 5], [10, 13], [20, 21], [2115, 2116]]);
  });

  it('compares up to the shorter block', () => {
    const a = noise(9);
    const b = a.slice(0, 100);
    b[95] = 0;
    b[96] = 0;
    expect(changedRanges(a, b)).toEqual([[95, 96]]);
    expect(changedRanges(new Uint8Array(3), new Uint8Array(5).fill(1))).toEqual([]);
  });
});

describe('the private bytes through a whole settings write', () => {
  it.each([
    ['a saved block', noise(10)],
    ['a never-saved block', new Uint8Array(2120).fill(0xff)],
  ])('on %s stay as the radio had them, and a stored copy has them zero', (_, radio) => {
    const { ident } = parseSettings(radio);
    const mem = [newRec({ name: 'CALL', rx: 145500000, tx: 145500000 })];
    const patched = patchSettings(radio, { ...ident, call: 'DL1ABC', dmrId: 2621234 }, mem);
    const out = applySettings(patched, '1.6', { SET_BRIGHT: 1, SET_ROAM: 2, SET_TRIM: 27 }, { aprsc: 144630, coffs: -600000 });
    const keysAndPin = [...span(1925, 1963), ...span(2061, 2066)];
    for (const i of keysAndPin) expect(out[i]).toBe(radio[i]);
    const stored = blankPrivate(out, '1.6');
    for (const i of keysAndPin) expect(stored[i]).toBe(0);
    expect(restoreBlock(radio, stored, '1.6', false).subarray(1925, 1963)).toEqual(radio.subarray(1925, 1963));
  });
});
