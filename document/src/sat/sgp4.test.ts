import { describe, it, expect } from 'vitest';
// satellite.js serves only as an independent reference here; the document never uses it.
import { twoline2satrec, sgp4 as refSgp4, gstime, jday } from 'satellite.js';
import { SAT_KNOWN, gmst, jdOf, jdOfMs, sgp4, sgp4Init, tleCheck, tleEpoch, tleSum } from '.';

const sum = (s: string): string => s + tleSum(s);

/** Near-Earth sets: the built-in ones and made-up orbits that reach the model's other branches. */
export const SETS: [string, string, string][] = [
  ...SAT_KNOWN.filter((_, i) => i !== 1).map((s): [string, string, string] => [s.name, s.l1, s.l2]),
  // perigee about 185 km: the simplified drag terms
  ['low perigee', sum('1 99001U 26001A   26339.50000000  .00050000  00000-0  25000-3 0  999'),
    sum('2 99001  51.6000 120.0000 0012000  90.0000 270.0000 16.30000000    1')],
  // perigee about 150 km: the atmosphere's s follows the perigee
  ['very low perigee', sum('1 99002U 26001A   26339.50000000  .00050000  00000-0  10000-3 0  999'),
    sum('2 99002  51.6000 120.0000 0005000  90.0000 270.0000 16.45000000    1')],
  ['eccentric', sum('1 99003U 26001A   26339.50000000  .00000100  00000-0  10000-4 0  999'),
    sum('2 99003  63.0000 200.0000 1200000 270.0000  10.0000 11.50000000    1')],
  // eccentricity at most 1e-4: no J3 term and no mean anomaly drag
  ['circular', sum('1 99004U 26001A   26339.50000000  .00000100  00000-0 -10000-4 0  999'),
    sum('2 99004  98.0000 200.0000 0000500  70.0000  10.0000 14.50000000    1')],
];

describe('the propagator', () => {
  it.each(SETS)('agrees with the reference model for %s over two days', (_name, l1, l2) => {
    const st = sgp4Init(l1, l2);
    const ref = twoline2satrec(l1, l2);
    expect(st).toBeDefined();
    if (!st) return;
    let worst = 0;
    let worstV = 0;
    for (let t = -120; t <= 2 * 1440; t += 7) {
      const a = sgp4(st, t);
      const b = refSgp4(ref, t);
      expect(b).toBeTruthy();
      if (!b) return;
      const { position: p, velocity: v } = b;
      worst = Math.max(worst, Math.hypot(a.pos[0] - p.x, a.pos[1] - p.y, a.pos[2] - p.z));
      worstV = Math.max(worstV, Math.hypot(a.vel[0] - v.x, a.vel[1] - v.y, a.vel[2] - v.z));
    }
    expect(worst).toBeLessThan(1);
    expect(worstV).toBeLessThan(1e-3);
  });

  it('takes the simplified drag terms below 220 km perigee only', () => {
    expect(SETS.map(([name, l1, l2]) => [name, sgp4Init(l1, l2)?.simple])).toEqual(
      SETS.map(([name]) => [name, name.includes('low perigee')]),
    );
  });

  it('has no propagator for a geostationary orbit', () => {
    const l1 = sum('1 28884U 05041A   26339.50000000 -.00000150  00000-0  00000-0 0  999');
    const l2 = sum('2 28884   0.0150 278.1000 0002500 120.0000 300.0000  1.00271000 7654');
    expect(sgp4Init(l1, l2)).toBeUndefined();
    expect(sgp4Init('', '')).toBeUndefined();
  });

  const revs: [string, boolean][] = [[' 6.40000000', true], [' 6.39999999', false]];
  it.each(revs)('at mean motion %s takes the orbit: %s, as the element set check does', (mm, near) => {
    const l1 = sum('1 28884U 05041A   26339.50000000 -.00000150  00000-0  00000-0 0  999');
    const l2 = sum('2 28884  63.0000 278.1000 0002500 120.0000 300.0000 ' + mm + ' 7654');
    expect(sgp4Init(l1, l2) !== undefined).toBe(near);
    expect(tleCheck(l1, l2) === '').toBe(near);
  });

  it('sets its epoch from the year and the day field', () => {
    const [, l1, l2] = SETS[0] ?? ['', '', ''];
    const st = sgp4Init(l1, l2);
    expect(st?.epoch).toBeCloseTo(jdOfMs(tleEpoch(l1)), 8);
    expect(st?.epoch).toBeCloseTo(twoline2satrec(l1, l2).jdsatepoch, 8);
  });
});

describe('time', () => {
  const days: [[number, number, number, number, number, number], number][] = [
    [[2000, 1, 1, 12, 0, 0], 2451545.0],
    [[1957, 10, 4, 19, 26, 24], 2436116.31],
    [[1987, 1, 27, 0, 0, 0], 2446822.5],
    [[1988, 6, 19, 12, 0, 0], 2447332.0],
    [[1600, 1, 1, 0, 0, 0], 2305447.5],
    [[2026, 12, 5, 6, 30, 0], jday(2026, 12, 5, 6, 30, 0)],
  ];
  it.each(days)('gives the Julian day of %j', (date, jd) => {
    expect(jdOf(...date)).toBeCloseTo(jd, 6);
  });

  it('reads milliseconds since the Unix epoch', () => {
    expect(jdOfMs(0)).toBe(2440587.5);
    expect(jdOfMs(Date.UTC(2000, 0, 1, 12))).toBe(2451545.0);
  });

  it('gives the sidereal time the reference gives', () => {
    // 1992 August 20, 12:14 UT1: 152.578787810 degrees
    expect((gmst(jdOf(1992, 8, 20, 12, 14, 0)) * 180) / Math.PI).toBeCloseTo(152.57878781, 5);
    for (const jd of [2400000.5, 2451545.0, 2461380.25, 2470000.9]) {
      expect(gmst(jd)).toBeCloseTo(gstime(jd), 10);
      expect(gmst(jd)).toBeGreaterThanOrEqual(0);
      expect(gmst(jd)).toBeLessThan(2 * Math.PI);
    }
  });
});
