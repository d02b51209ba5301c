import { describe, expect, it } from 'vitest';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { TRACK_POINTS, trackGpx, trackSegments } from './track-gpx';

const MARK = 0x7fffffff;
type P = [number, number, number] | 'mark';
/** A track area with points `ps` from point `from` on (wrapping), the rest free. */
function area(ps: readonly P[], from = 0): Uint8Array {
  const b = new Uint8Array(8 * 4096).fill(0xff);
  const v = new DataView(b.buffer);
  ps.forEach((p, k) => {
    const i = (from + k) % TRACK_POINTS;
    const o = Math.floor(i / 341) * 4096 + 12 * (i % 341);
    const [lat, lon, t] = p === 'mark' ? [MARK, 0, 0] : p;
    v.setInt32(o, lat, true);
    v.setInt32(o + 4, lon, true);
    v.setUint32(o + 8, t, true);
  });
  return b;
}
const lats = (b: Uint8Array): number[][] => trackSegments(b).map((s) => s.map((p) => p.lat));

describe('trackSegments', () => {
  it.each<[string, Uint8Array, number[][]]>([
    ['an erased area', area([]), []],
    ['a mark in the middle of a walk', area([[1, 0, 0], [2, 0, 0], 'mark', [3, 0, 0]]), [[1, 2], [3]]],
    ['two marks in a row', area([[1, 0, 0], 'mark', 'mark', [2, 0, 0]]), [[1], [2]]],
    ['points beyond the poles and the date line', area([[9_000_001, 0, 0], [5, 18_000_001, 0], [6, -18_000_000, 0]]), [[6]]],
  ])('%s', (_, b, want) => {
    expect(lats(b)).toEqual(want);
  });

  it('writes a wrapped ring oldest first: after the write position in sector 3, through sector 0 to the newest', () => {
    // The newest points end in sector 3 (at point 1100); the oldest are the last 20 of the ring.
    const ps: P[] = Array.from({ length: 1100 + 20 }, (_, k) => [k + 1, 0, k]);
    const b = area(ps, TRACK_POINTS - 20);
    // Points 1100 to the ring's last 20 are free: the write position is 1100, in sector 3.
    const got = lats(b).flat();
    expect(got.length).toBe(1120);
    expect(got[0]).toBe(1);
    expect(got.at(-1)).toBe(1120);
  });
});

describe('trackGpx', () => {
  it('writes each point with 5 decimals and its UTC time, 180 degrees east as -180', () => {
    const { text, points } = trackGpx(area([[5_251_234, 1_340_500, 0], [-123, 18_000_000, 86_461]]));
    expect(points).toBe(2);
    expect(text.split('\n')).toEqual([
      '<?xml version="1.0" encoding="UTF-8"?>',
      '<gpx version="1.1" creator="Quelta Channel Manager" xmlns="http://www.topografix.com/GPX/1/1">',
      '<trk><name>Quelta DM-32 track</name>',
      '<trkseg>',
      '<trkpt lat="52.51234" lon="13.40500"><time>2000-01-01T00:00:00Z</time></trkpt>',
      '<trkpt lat="-0.00123" lon="-180.00000"><time>2000-01-02T00:01:01Z</time></trkpt>',
      '</trkseg>',
      '</trk>',
      '</gpx>',
      '',
    ]);
  });

  // Beside the checkout, or beside the folder of work trees.
  const XSD = ['../../../../shared', '../../../../../shared'].map((d) => join(import.meta.dirname, d, 'data/gpx/gpx.xsd')).find(existsSync) ?? '';
  const xmllint = spawnSync('xmllint', ['--version']).status === 0;
  it.skipIf(!xmllint || !existsSync(XSD))('gives a file the GPX 1.1 schema accepts', () => {
    const ps: P[] = [[4_800_000, -12_345, 1], 'mark', [-8_999_999, 17_999_999, 2], [0, 18_000_000, 700_000_000]];
    const file = join(mkdtempSync(join(tmpdir(), 'gpx-')), 'track.gpx');
    writeFileSync(file, trackGpx(area(ps, 2000)).text);
    const r = spawnSync('xmllint', ['--noout', '--schema', XSD, file], { encoding: 'utf8' });
    expect(r.stderr).toContain('validates');
    expect(r.status).toBe(0);
  });
});
