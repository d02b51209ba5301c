// Where a satellite stands in the observer's sky, and the passes over a place.
import { sgp4, sgp4Init, WGS72 } from './sgp4';
import type { Sgp4State } from './sgp4';
import { TWO_PI, fmod, gmst, jdOfMs, msOfJd } from './time';

const DEG = Math.PI / 180;
/** WGS-72 flattening of the observer's ellipsoid. */
const FLAT = 1 / 298.26;
/** The Earth's rotation, radian per second. */
const OMEGA_E = 7.292115e-5;
/** Sample spacing of a prediction, seconds. */
const STEP_S = 30;
/** The observer's height above the ellipsoid in a prediction, km. */
const OBS_ALT = 0.05;

/** Azimuth and elevation in degrees, range in km, range rate in km/s (positive when receding). */
export interface Look {
  readonly az: number;
  readonly el: number;
  readonly range: number;
  readonly rate: number;
}

/** One pass: times in ms since the Unix epoch (UTC), angles in degrees, azimuths clockwise from north. */
export interface Pass {
  readonly rise: number;
  readonly max: number;
  readonly set: number;
  readonly maxEl: number;
  readonly riseAz: number;
  readonly maxAz: number;
  readonly setAz: number;
}

/** The satellite seen from a place (latitude and east longitude in degrees) at a Julian day. */
export function look(st: Sgp4State, jd: number, lat: number, lon: number, altKm: number): Look {
  const { pos, vel } = sgp4(st, (jd - st.epoch) * 1440);
  const phi = lat * DEG;
  const theta = fmod(gmst(jd) + lon * DEG, TWO_PI);
  const sinLat = Math.sin(phi);
  const cosLat = Math.cos(phi);
  const sinTh = Math.sin(theta);
  const cosTh = Math.cos(theta);

  // The observer on the ellipsoid, turning with the Earth.
  const c = 1 / Math.sqrt(1 + FLAT * (FLAT - 2) * sinLat * sinLat);
  const sq = (1 - FLAT) * (1 - FLAT) * c;
  const re = WGS72.XKMPER;
  const achcp = (re * c + altKm) * cosLat;
  const ox = achcp * cosTh;
  const oy = achcp * sinTh;
  const oz = (re * sq + altKm) * sinLat;
  const ovx = -OMEGA_E * oy;
  const ovy = OMEGA_E * ox;

  const rx = pos[0] - ox;
  const ry = pos[1] - oy;
  const rz = pos[2] - oz;
  const vx = vel[0] - ovx;
  const vy = vel[1] - ovy;
  const vz = vel[2];
  const range = Math.sqrt(rx * rx + ry * ry + rz * rz);

  const south = sinLat * cosTh * rx + sinLat * sinTh * ry - cosLat * rz;
  const east = -sinTh * rx + cosTh * ry;
  const zen = cosLat * cosTh * rx + cosLat * sinTh * ry + sinLat * rz;
  const az = fmod(Math.atan2(east, -south), TWO_PI) / DEG;
  const el = Math.asin(zen / range) / DEG;
  const rate = (rx * vx + ry * vy + rz * vz) / range;
  return { az, el, range, rate };
}

/**
 * Passes over a place from `fromMs` for `hours`, sampled every 30 seconds, whose
 * highest elevation is at least `minEl` degrees. A pass still up at the end is left out.
 */
export function passes(
  l1: string,
  l2: string,
  lat: number,
  lon: number,
  fromMs: number,
  hours: number,
  minEl = 0,
): Pass[] {
  const st = sgp4Init(l1, l2);
  if (!st) return [];
  const out: Pass[] = [];
  const step = STEP_S / 86400;
  const end = jdOfMs(fromMs + hours * 3600000);
  let open: { rise: number; max: number; maxEl: number; riseAz: number; maxAz: number; setAz: number } | null = null;
  for (let jd = jdOfMs(fromMs); jd <= end; jd += step) {
    const { az, el } = look(st, jd, lat, lon, OBS_ALT);
    if (el > 0) {
      if (!open) {
        // A pass of one sample sets where it rose.
        open = { rise: jd, max: jd, maxEl: el, riseAz: az, maxAz: az, setAz: az };
      } else {
        if (el > open.maxEl) {
          open.max = jd;
          open.maxEl = el;
          open.maxAz = az;
        }
        open.setAz = az;
      }
    } else if (open) {
      if (open.maxEl >= minEl) {
        out.push({
          rise: msOfJd(open.rise), max: msOfJd(open.max), set: msOfJd(jd),
          maxEl: open.maxEl, riseAz: open.riseAz, maxAz: open.maxAz, setAz: open.setAz,
        });
      }
      open = null;
    }
  }
  return out;
}
