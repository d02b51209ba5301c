import { describe, it, expect } from 'vitest';
import { km } from './distance';
import { seeded } from '../../../tests/support/random';

const CITY = {
  london: { lat: 51.5074, lon: -0.1278 },
  paris: { lat: 48.8566, lon: 2.3522 },
  newYork: { lat: 40.7128, lon: -74.006 },
  losAngeles: { lat: 34.0522, lon: -118.2437 },
  sydney: { lat: -33.8688, lon: 151.2093 },
  melbourne: { lat: -37.8136, lon: 144.9631 },
};

/** The central angle from the cross and dot products of unit vectors: a formula independent of haversine. */
function reference(a: { lat: number; lon: number }, b: { lat: number; lon: number }): number {
  const v = (p: { lat: number; lon: number }): number[] => {
    const la = (p.lat * Math.PI) / 180;
    const lo = (p.lon * Math.PI) / 180;
    return [Math.cos(la) * Math.cos(lo), Math.cos(la) * Math.sin(lo), Math.sin(la)];
  };
  const [x1, y1, z1] = v(a) as [number, number, number];
  const [x2, y2, z2] = v(b) as [number, number, number];
  const cross = Math.hypot(y1 * z2 - z1 * y2, z1 * x2 - x1 * z2, x1 * y2 - y1 * x2);
  return 6371 * Math.atan2(cross, x1 * x2 + y1 * y2 + z1 * z2);
}

describe('km', () => {
  // Published great-circle distances, rounded to the kilometre.
  const pairs: [keyof typeof CITY, keyof typeof CITY, number][] = [
    ['london', 'paris', 344],
    ['newYork', 'losAngeles', 3944],
    ['sydney', 'melbourne', 713],
    ['london', 'newYork', 5570],
  ];
  it.each(pairs)('%s to %s is about %i km', (a, b, want) => {
    expect(Math.abs(km(CITY[a], CITY[b]) - want) / want).toBeLessThan(0.005);
    expect(km(CITY[b], CITY[a])).toBeCloseTo(km(CITY[a], CITY[b]), 9);
  });

  it('is 0 from a place to itself and half the circumference to the far side', () => {
    expect(km(CITY.paris, CITY.paris)).toBe(0);
    expect(km({ lat: 10, lon: 20 }, { lat: -10, lon: -160 })).toBeCloseTo(Math.PI * 6371, 2);
  });

  it('agrees with an independent formula everywhere', () => {
    seeded(103, (r) => {
      for (let k = 0; k < 1000; k++) {
        const a = { lat: (r() - 0.5) * 180, lon: (r() - 0.5) * 360 };
        const b = r() < 0.3 ? { lat: a.lat + (r() - 0.5) * 0.01, lon: a.lon + (r() - 0.5) * 0.01 } : { lat: (r() - 0.5) * 180, lon: (r() - 0.5) * 360 };
        const want = reference(a, b);
        expect(Math.abs(km(a, b) - want)).toBeLessThanOrEqual(Math.max(want * 0.005, 1e-6));
      }
    });
  });
});
