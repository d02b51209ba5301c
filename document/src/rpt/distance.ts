import type { Position } from '../core';

const R = 6371; // km, the mean Earth radius
const rad = Math.PI / 180;

/** Great-circle distance in km (haversine, on a sphere). */
export function km(a: Position, b: Position): number {
  const dLat = (b.lat - a.lat) * rad;
  const dLon = (b.lon - a.lon) * rad;
  const h = Math.sin(dLat / 2) ** 2 + Math.cos(a.lat * rad) * Math.cos(b.lat * rad) * Math.sin(dLon / 2) ** 2;
  return 2 * R * Math.asin(Math.min(1, Math.sqrt(h)));
}
