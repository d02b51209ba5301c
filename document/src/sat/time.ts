// Julian days and sidereal time, as the radio's SAT app computes them.

export const TWO_PI = 2 * Math.PI;

/** Remainder after truncating division, moved into [0, m) when negative. */
export function fmod(x: number, m: number): number {
  const r = x % m;
  return r < 0 ? r + m : r;
}

/** Julian day of a Gregorian calendar date and UTC time (Meeus). */
export function jdOf(year: number, month: number, day: number, hour = 0, minute = 0, second = 0): number {
  let y = year;
  let m = month;
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const a = Math.floor(y / 100);
  const b = 2 - a + Math.floor(a / 4);
  const frac = (hour + minute / 60 + second / 3600) / 24;
  return Math.floor(365.25 * (y + 4716)) + Math.floor(30.6001 * (m + 1)) + day + b - 1524.5 + frac;
}

/** Julian day of a time in milliseconds since the Unix epoch. */
export const jdOfMs = (ms: number): number => ms / 86400000 + 2440587.5;

/** Milliseconds since the Unix epoch of a Julian day, to the nearest millisecond. */
export const msOfJd = (jd: number): number => Math.round((jd - 2440587.5) * 86400000);

/** Greenwich mean sidereal time in radians, 0 to 2 pi. */
export function gmst(jd: number): number {
  const t = (jd - 2451545.0) / 36525;
  const sec = 67310.54841 + (876600 * 3600 + 8640184.812866) * t + 0.093104 * t * t - 6.2e-6 * t * t * t;
  return fmod(((sec / 240) * Math.PI) / 180, TWO_PI);
}
