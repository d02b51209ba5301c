// The radio's repeater area: a header sector "QLRP" and packed records after it.
import { LIM, SECTOR, ascii, fail, type Repeater } from '../core';
import { u16, u32, p16, p32, txt, putTxt } from '../image';
import { RMAX, newRpt } from './record';

/** The header sector: the magic, a 24-bit count (byte 7 zero), and the record size. */
export const RPT_HEAD = Object.freeze({ MAGIC: 0, MAGIC_TEXT: 'QLRP', COUNT: 4, REC_SIZE: 8 });

/** The 32-byte record the editor writes; positions in 0.00001 degree. */
export const RPT32 = Object.freeze({
  SIZE: 32, RX: 0, TX: 4, TONE: 8, LAT: 10, LON: 14, NAME: 18, NAME_W: LIM.rptName, WIDE: 31,
});

/** The 48-byte record some firmware versions hold (read only); bytes 22-23 and 28-39 are not read. */
export const RPT48 = Object.freeze({
  SIZE: 48, NAME: 0, NAME_W: 14, RX: 14, TX: 18, TONE: 24, WIDE: 26, MODE: 27, LAT: 40, LON: 44,
});

const PER_SECTOR = SECTOR / RPT32.SIZE;
const UNIT = 100000; // positions are stored in 0.00001 degree

/** The repeater area as built: header sector, record sectors, and the count. */
export interface RptArea {
  readonly header: Uint8Array;
  readonly sectors: readonly Uint8Array[];
  readonly n: number;
}

const inRange = (hz: number): boolean => hz >= LIM.rxMin && hz <= LIM.rxMax;
const i32 = (b: Uint8Array, o: number): number => u32(b, o) | 0;

/** Builds the repeater area from the list, in list order; refuses values the radio cannot hold. */
export function buildRpt(list: readonly Repeater[]): RptArea {
  if (list.length > RMAX) fail(`the radio holds ${RMAX} repeaters`);
  const run = new Uint8Array(Math.ceil(list.length / PER_SECTOR) * SECTOR);
  const R = RPT32;
  list.forEach((r, i) => {
    const where = (r.name || `repeater ${i + 1}`) + ': ';
    if (!inRange(r.rx)) fail(where + 'output frequency?');
    if (r.tx !== 0 && !inRange(r.tx)) fail(where + 'input frequency?');
    if (!(Math.abs(r.lat) <= 90) || !(Math.abs(r.lon) <= 180)) fail(where + 'position?');
    const o = i * R.SIZE;
    p32(run, o + R.RX, r.rx);
    p32(run, o + R.TX, r.tx);
    p16(run, o + R.TONE, r.tone);
    p32(run, o + R.LAT, Math.round(r.lat * UNIT));
    p32(run, o + R.LON, Math.round(r.lon * UNIT));
    putTxt(run, o + R.NAME, ascii(r.name || 'RPT', R.NAME_W), R.NAME_W);
    run[o + R.WIDE] = r.wide ? 1 : 0;
  });
  const header = new Uint8Array(SECTOR).fill(0xff);
  putTxt(header, RPT_HEAD.MAGIC, RPT_HEAD.MAGIC_TEXT, 4);
  p32(header, RPT_HEAD.COUNT, list.length); // 24-bit count, then byte 7 as 0
  header[RPT_HEAD.REC_SIZE] = R.SIZE;
  const sectors = Array.from({ length: run.length / SECTOR }, (_, s) => run.slice(s * SECTOR, (s + 1) * SECTOR));
  return { header, sectors, n: list.length };
}

// Mode byte of the 48-byte records some firmware versions hold.
const MODE48 = ['FM', 'DMR', 'NXDN', 'P25', 'NXDN', 'FM', 'YSF', 'M17', 'D-STAR'];

function read32(b: Uint8Array, o: number): Repeater {
  const R = RPT32;
  return newRpt({
    rx: u32(b, o + R.RX),
    tx: u32(b, o + R.TX),
    tone: u16(b, o + R.TONE),
    lat: i32(b, o + R.LAT) / UNIT,
    lon: i32(b, o + R.LON) / UNIT,
    name: txt(b, o + R.NAME, R.NAME_W),
    wide: ((b[o + R.WIDE] ?? 0) & 1) === 1,
    mode: 'FM',
  });
}

function read48(b: Uint8Array, o: number): Repeater {
  const R = RPT48;
  const tx = u32(b, o + R.TX);
  const tone = u16(b, o + R.TONE);
  return newRpt({
    name: txt(b, o + R.NAME, R.NAME_W),
    rx: u32(b, o + R.RX),
    tx: tx === 0xffffffff ? 0 : tx,
    tone: tone === 0xffff ? 0 : tone,
    wide: ((b[o + R.WIDE] ?? 0) & 1) === 1,
    mode: MODE48[b[o + R.MODE] ?? 0] ?? 'FM',
    lat: i32(b, o + R.LAT) / UNIT,
    lon: i32(b, o + R.LON) / UNIT,
  });
}

/**
 * The list in the radio's repeater area, or null when the header is not a repeater header
 * (the radio then uses its own built-in list). Records the given sectors do not hold whole are not read.
 */
export function parseRpt(header: Uint8Array, sectors: readonly Uint8Array[]): Repeater[] | null {
  if (txt(header, RPT_HEAD.MAGIC, 4) !== RPT_HEAD.MAGIC_TEXT) return null;
  const size = header[RPT_HEAD.REC_SIZE];
  if (size !== RPT32.SIZE && size !== RPT48.SIZE) return null;
  const count = u32(header, RPT_HEAD.COUNT) & 0xffffff;
  const run = new Uint8Array(sectors.reduce((n, s) => n + s.length, 0));
  let at = 0;
  for (const s of sectors) {
    run.set(s, at);
    at += s.length;
  }
  const n = Math.min(count, Math.floor(run.length / size));
  const read = size === RPT32.SIZE ? read32 : read48;
  return Array.from({ length: n }, (_, i) => read(run, i * size));
}
