import { describe, expect, it } from 'vitest';
import type { Position } from '../core';
import { offsetWords, regionOf, repeaterOffset } from '.';

const GERMANY: Position = { lat: 50, lon: 8 };
const JAPAN: Position = { lat: 35, lon: 139 };
const OHIO: Position = { lat: 40, lon: -83 };

describe('regionOf', () => {
  const cases: [string, Position | undefined, number][] = [
    ['no position', undefined, 2],
    ['0, 0', { lat: 0, lon: 0 }, 2],
    ['a latitude beyond 90', { lat: 91, lon: 8 }, 2],
    ['a longitude beyond 180', { lat: 50, lon: 181 }, 2],
    ['not a number', { lat: NaN, lon: 8 }, 2],
    ['Germany', GERMANY, 1],
    ['Ohio', OHIO, 2],
    ['Japan', JAPAN, 3],
    ['longitude -25 exactly', { lat: 60, lon: -25 }, 1],
    ['longitude -25.1', { lat: 60, lon: -25.1 }, 2],
    ['latitude -40 exactly', { lat: -40, lon: 20 }, 3],
    ['longitude 65 exactly', { lat: 30, lon: 65 }, 1],
    ['longitude 65.1', { lat: 30, lon: 65.1 }, 3],
  ];
  it.each(cases)('puts %s in region %i', (_, where, want) => expect(regionOf(where)).toBe(want));
});

describe('repeaterOffset', () => {
  const cases: [number, Position | undefined, number][] = [
    [146_940_000, undefined, -600_000],
    [147_120_000, undefined, 600_000],
    [146_520_000, undefined, 0],
    [147_000_000, undefined, 600_000],
    [145_500_000, undefined, 0],
    [145_100_000, undefined, -600_000],
    [443_500_000, undefined, 5_000_000],
    [448_000_000, OHIO, -5_000_000],
    [224_500_000, undefined, -1_600_000],
    [145_600_000, GERMANY, -600_000],
    [439_100_000, GERMANY, -7_600_000],
    [146_940_000, GERMANY, 0],
    [145_800_000, GERMANY, 0],
    [146_940_000, JAPAN, 0],
    [439_100_000, JAPAN, 0],
  ];
  it.each(cases)('gives %d Hz at %j the offset %d', (hz, where, want) => expect(repeaterOffset(hz, where)).toBe(want));
});

describe('offsetWords', () => {
  const cases: [number, string][] = [
    [-600_000, '\u2212600 kHz'],
    [600_000, '+600 kHz'],
    [12_500, '+13 kHz'],
    [-1_600_000, '\u22121.6 MHz'],
    [5_000_000, '+5 MHz'],
    [-7_600_000, '\u22127.6 MHz'],
    [1_234_567, '+1.2346 MHz'],
  ];
  it.each(cases)('words %d as %j', (offset, want) => expect(offsetWords(offset)).toBe(want));
});
