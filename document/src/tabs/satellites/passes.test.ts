import { describe, expect, it } from 'vitest';
import { tleEpoch } from '../../sat';
import { ISS } from './sats.fixture';
import { ageOf, compass, passCache, passesOver } from './passes';

const NYC = { lat: 40.7128, lon: -74.006 };
const EPOCH = tleEpoch(ISS.l1);

describe('compass points', () => {
  it.each([[0, 'N'], [22.4, 'N'], [22.5, 'NE'], [90, 'E'], [337.4, 'NW'], [337.5, 'N'], [350, 'N'], [-45, 'NW'], [720 + 180, 'S']])('%s degrees is %s', (az, want) => {
    expect(compass(az)).toBe(want);
  });
});

describe('the age of elements', () => {
  it.each([
    [0.5, '2026-12-05 (today)', false],
    [45, '2026-12-05 (45 d)', true],
    [30, '2026-12-05 (30 d)', false],
  ])('%s days', (days, text, old) => {
    expect(ageOf(ISS.l1, EPOCH + days * 86400000)).toEqual({ text, old });
  });
});

describe('passes', () => {
  it('are found above 10 degrees in order of rise, and none without a position', () => {
    const list = passesOver([ISS, { ...ISS, name: 'none', l1: '', l2: '' }], NYC, EPOCH);
    expect(list.length).toBeGreaterThan(0);
    expect(list.every((p) => p.maxEl >= 10 && p.sat === 0 && p.set > p.rise)).toBe(true);
    expect(list.map((p) => p.rise)).toEqual([...list.map((p) => p.rise)].sort((a, b) => a - b));
    expect(passesOver([ISS], undefined, EPOCH)).toEqual([]);
  });

  it('are worked out again only when the position, the elements or the five-minute slot change', () => {
    let runs = 0;
    const get = passCache(() => (runs++, []));
    const sats = [ISS];
    get(sats, NYC, 0);
    get([...sats], NYC, 299_999);
    expect(runs).toBe(1);
    get(sats, NYC, 300_000);
    get(sats, { lat: 1, lon: 2 }, 300_000);
    get([{ ...ISS, l2: ISS.l2.replace('5', '6') }], { lat: 1, lon: 2 }, 300_000);
    expect(runs).toBe(4);
  });
});
