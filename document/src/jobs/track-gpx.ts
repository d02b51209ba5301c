// The radio's GPS track area as a GPX 1.1 file: the 8 sectors are one ring of
// 12-byte points, written oldest first, split into segments at the radio's marks.
const SECTOR = 4096;
const PER_SECTOR = 341;
export const TRACK_POINTS = 8 * PER_SECTOR;
const MARK = 0x7fffffff;
/** 2000-01-01T00:00:00Z in milliseconds since 1970. */
const EPOCH = Date.UTC(2000, 0, 1);

export interface TrackPoint {
  /** in units of 1e-5 degree */
  readonly lat: number;
  readonly lon: number;
  /** seconds since 2000-01-01 UTC */
  readonly time: number;
}

const at = (i: number): number => Math.floor(i / PER_SECTOR) * SECTOR + 12 * (i % PER_SECTOR);

function isFree(b: Uint8Array, i: number): boolean {
  const o = at(i);
  for (let k = 0; k < 12; k++) if ((b[o + k] ?? 0xff) !== 0xff) return false;
  return true;
}

const i32 = (b: Uint8Array, o: number): number => ((b[o] ?? 0) | ((b[o + 1] ?? 0) << 8) | ((b[o + 2] ?? 0) << 16) | ((b[o + 3] ?? 0) << 24));
const u32 = (b: Uint8Array, o: number): number => i32(b, o) >>> 0;

/** The track's segments, oldest first; a short or long area is read as far as it goes. */
export function trackSegments(area: Uint8Array): TrackPoint[][] {
  let start = 0;
  for (let i = 0; i < TRACK_POINTS; i++) {
    if (isFree(area, i) && !isFree(area, (i + TRACK_POINTS - 1) % TRACK_POINTS)) {
      start = i;
      break;
    }
  }
  const segs: TrackPoint[][] = [];
  let seg: TrackPoint[] | null = null;
  for (let k = 0; k < TRACK_POINTS; k++) {
    const i = (start + k) % TRACK_POINTS;
    if (isFree(area, i)) continue;
    const o = at(i);
    const lat = i32(area, o);
    if (lat === MARK) {
      seg = null;
      continue;
    }
    const lon = i32(area, o + 4);
    if (Math.abs(lat) > 9_000_000 || Math.abs(lon) > 18_000_000) continue;
    if (!seg) segs.push((seg = []));
    seg.push({ lat, lon, time: u32(area, o + 8) });
  }
  return segs;
}

/** Degrees with exactly 5 decimals, from units of 1e-5 degree, without float noise. */
function deg(units: number): string {
  const sign = units < 0 ? '-' : '';
  const a = Math.abs(units);
  return `${sign}${Math.floor(a / 100000)}.${String(a % 100000).padStart(5, '0')}`;
}

const timeOf = (s: number): string => new Date(EPOCH + s * 1000).toISOString().slice(0, 19) + 'Z';

/** The GPX text of a track area and the number of points in it. */
export function trackGpx(area: Uint8Array): { readonly text: string; readonly points: number } {
  const lines = [
    '<?xml version="1.0" encoding="UTF-8"?>',
    '<gpx version="1.1" creator="Quelta Channel Manager" xmlns="http://www.topografix.com/GPX/1/1">',
    '<trk><name>Quelta DM-32 track</name>',
  ];
  let points = 0;
  for (const seg of trackSegments(area)) {
    lines.push('<trkseg>');
    for (const p of seg) {
      // The schema wants a longitude below 180: the same meridian is -180.
      const lon = p.lon === 18_000_000 ? -18_000_000 : p.lon;
      lines.push(`<trkpt lat="${deg(p.lat)}" lon="${deg(lon)}"><time>${timeOf(p.time)}</time></trkpt>`);
      points++;
    }
    lines.push('</trkseg>');
  }
  lines.push('</trk>', '</gpx>');
  return { text: lines.join('\n') + '\n', points };
}

/** The count of points a track area holds. */
export const trackPoints = (area: Uint8Array): number => trackSegments(area).reduce((n, s) => n + s.length, 0);
