import { describe, it, expect } from 'vitest';
// satellite.js serves only as an independent reference here; the document never uses it.
import { twoline2satrec, sgp4 as refSgp4, gstime, eciToEcf, ecfToLookAngles } from 'satellite.js';
import type { SatRec } from 'satellite.js';
import { SAT_KNOWN, jdOfMs, look, passes, sgp4Init, tleCheck, tleSum } from '.';
import type { Pass } from '.';

const DEG = Math.PI / 180;
const FROM = Date.UTC(2026, 11, 5, 0, 0, 0);
const PLACES: [string, number, number][] = [
  ['London', 51.5, -0.12],
  ['Sydney', -33.87, 151.21],
  ['Quito', -0.18, -78.47],
  ['Tromso', 69.65, 18.96],
];
const ISS = SAT_KNOWN[0] as (typeof SAT_KNOWN)[number];
const sum = (s: string): string => s + tleSum(s);

/** Elevation (degrees) from the reference model's position and its own Earth frame. */
function refEl(rec: SatRec, jd: number, lat: number, lon: number): number {
  const pv = refSgp4(rec, (jd - rec.jdsatepoch) * 1440);
  if (!pv) return NaN;
  const ecf = eciToEcf(pv.position, gstime(jd));
  return ecfToLookAngles({ latitude: lat * DEG, longitude: lon * DEG, height: 0.05 }, ecf).elevation / DEG;
}

/** The same 30-second sampling as `passes`, on the reference model's elevations. */
function refPasses(l1: string, l2: string, lat: number, lon: number, hours: number): { rise: number; max: number; set: number }[] {
  const rec = twoline2satrec(l1, l2);
  const out: { rise: number; max: number; set: number }[] = [];
  let open: { rise: number; max: number; el: number } | undefined;
  for (let i = 0; i <= hours * 120; i++) {
    const ms = FROM + i * 30000;
    const el = refEl(rec, jdOfMs(ms), lat, lon);
    if (el > 0) {
      if (!open) open = { rise: ms, max: ms, el };
      else if (el > open.el) open = { ...open, max: ms, el };
    } else if (open) {
      out.push({ rise: open.rise, max: open.max, set: ms });
      open = undefined;
    }
  }
  return out;
}

describe('look angles', () => {
  it('agree with the reference model and its Earth frame', () => {
    const st = sgp4Init(ISS.l1, ISS.l2);
    const rec = twoline2satrec(ISS.l1, ISS.l2);
    if (!st) throw new Error('no propagator');
    for (let i = 0; i < 200; i++) {
      const jd = jdOfMs(FROM + i * 431000);
      const mine = look(st, jd, 51.5, -0.12, 0.05);
      const pv = refSgp4(rec, (jd - rec.jdsatepoch) * 1440);
      if (!pv) throw new Error('reference failed');
      const ref = ecfToLookAngles({ latitude: 51.5 * DEG, longitude: -0.12 * DEG, height: 0.05 }, eciToEcf(pv.position, gstime(jd)));
      expect(mine.el).toBeCloseTo(ref.elevation / DEG, 2);
      expect(mine.range).toBeCloseTo(ref.rangeSat, 1);
      if (mine.el > -80) {
        const dAz = Math.abs(((mine.az - ref.azimuth / DEG + 540) % 360) - 180);
        expect(dAz).toBeLessThan(0.1);
      }
      expect(mine.az).toBeGreaterThanOrEqual(0);
      expect(mine.az).toBeLessThan(360);
    }
  });

  it('give the rate of change of the range, positive when receding', () => {
    const st = sgp4Init(ISS.l1, ISS.l2);
    if (!st) throw new Error('no propagator');
    for (let i = 0; i < 50; i++) {
      const jd = jdOfMs(FROM + i * 613000);
      const h = 1 / 86400;
      const slope = (look(st, jd + h, 10, 20, 0).range - look(st, jd - h, 10, 20, 0).range) / 2;
      expect(look(st, jd, 10, 20, 0).rate).toBeCloseTo(slope, 3);
    }
  });
});

describe('passes', () => {
  const cases = PLACES.flatMap(([place, lat, lon]) =>
    SAT_KNOWN.filter((_, i) => i !== 1).map((s): [string, string, number, number, string, string] => [s.name, place, lat, lon, s.l1, s.l2]),
  );
  it.each(cases)('of %s over %s lie within one sample of the reference', (_name, _place, lat, lon, l1, l2) => {
    const mine = passes(l1, l2, lat, lon, FROM, 24);
    const ref = refPasses(l1, l2, lat, lon, 24);
    expect(mine.length).toBe(ref.length);
    mine.forEach((p, i) => {
      const r = ref[i];
      if (!r) throw new Error('missing reference pass');
      for (const k of ['rise', 'max', 'set'] as const) expect(Math.abs(p[k] - r[k])).toBeLessThanOrEqual(30000);
    });
  });

  it('rise at the first sample above the horizon and set at the first one at or below it', () => {
    const st = sgp4Init(ISS.l1, ISS.l2);
    if (!st) throw new Error('no propagator');
    const at = (ms: number) => look(st, jdOfMs(ms), 51.5, -0.12, 0.05);
    const list = passes(ISS.l1, ISS.l2, 51.5, -0.12, FROM, 24);
    expect(list.length).toBeGreaterThan(0);
    for (const p of list) {
      expect([at(p.rise - 30000).el <= 0, at(p.rise).el > 0, at(p.set - 30000).el > 0, at(p.set).el <= 0]).toEqual([true, true, true, true]);
      expect(p.maxEl).toBeCloseTo(at(p.max).el, 3);
      // the azimuths are where it rose, stood highest and was last seen up, not where it had set
      expect(p.riseAz).toBeCloseTo(at(p.rise).az, 2);
      expect(p.maxAz).toBeCloseTo(at(p.max).az, 2);
      expect(p.setAz).toBeCloseTo(at(p.set - 30000).az, 2);
      expect(at(p.max - 30000).el).toBeLessThanOrEqual(p.maxEl);
      expect(at(p.max + 30000).el).toBeLessThanOrEqual(p.maxEl);
    }
  });

  it('are in time order, each rising before its highest point and set', () => {
    const list = passes(ISS.l1, ISS.l2, 51.5, -0.12, FROM, 72);
    expect(list.length).toBeGreaterThan(5);
    list.forEach((p, i) => {
      expect(p.rise).toBeLessThanOrEqual(p.max);
      expect(p.max).toBeLessThan(p.set);
      if (i > 0) expect(p.rise).toBeGreaterThan(list[i - 1]?.set ?? 0);
    });
  });

  it('keep only passes reaching the lowest elevation asked for', () => {
    const all = passes(ISS.l1, ISS.l2, 51.5, -0.12, FROM, 72);
    const low = all.filter((p) => p.maxEl < 10);
    expect(low.length).toBeGreaterThan(0);
    expect(passes(ISS.l1, ISS.l2, 51.5, -0.12, FROM, 72, 10)).toEqual(all.filter((p) => p.maxEl >= 10));
    const one = low[0] as Pass;
    expect(passes(ISS.l1, ISS.l2, 51.5, -0.12, FROM, 72, one.maxEl)).toContainEqual(one);
  });

  it('leave out a pass still above the horizon at the end of the window', () => {
    const first = passes(ISS.l1, ISS.l2, 51.5, -0.12, FROM, 24)[0] as Pass;
    const hours = (first.max - FROM) / 3600000;
    expect(passes(ISS.l1, ISS.l2, 51.5, -0.12, FROM, hours)).toEqual([]);
    expect(passes(ISS.l1, ISS.l2, 51.5, -0.12, FROM, (first.set + 1000 - FROM) / 3600000)).toEqual([first]);
  });

  it('set a pass of a single sample where it rose', () => {
    // a graze found by search: one sample at 0.04 degrees
    const list = passes(ISS.l1, ISS.l2, 43.09, 10, FROM, 24);
    const graze = list.find((p) => p.set - p.rise <= 30001);
    expect(graze).toBeDefined();
    expect(graze?.maxEl).toBeLessThan(0.1);
    expect(graze?.setAz).toBe(graze?.riseAz);
    expect(graze?.maxAz).toBe(graze?.riseAz);
    expect(graze?.max).toBe(graze?.rise);
  });

  it('predict nothing for a high orbit', () => {
    const l1 = sum('1 28884U 05041A   26339.50000000 -.00000150  00000-0  00000-0 0  999');
    const l2 = sum('2 28884   0.0150 278.1000 0002500 120.0000 300.0000  1.00271000 7654');
    expect(tleCheck(l1, l2)).toMatch(/^a high orbit/);
    expect(passes(l1, l2, 0, -60, FROM, 24)).toEqual([]);
  });
});
