// The radio's repeater area: a header sector "QLRP" and packed records after it.
import { LIM, ascii, fail, type Repeater } from '../core';
import { u16, u32, p16, p32, txt, putTxt } from '../image';
import { RMAX, newRpt } from './record';

const SECTOR = 4096;
const SIZE = 32;
const PER_SECTOR = SECTOR / SIZE;
const MAGIC = 'QLRP';
const NAME = 13;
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
  list.forEach((r, i) => {
    const where = (r.name || `repeater ${i + 1}`) + ': ';
    if (!inRange(r.rx)) fail(where + 'output frequency?');
    if (r.tx !== 0 && !inRange(r.tx)) fail(where + 'input frequency?');
    if (!(Math.abs(r.lat) <= 90) || !(Math.abs(r.lon) <= 180)) fail(where + 'position?');
    const o = i * SIZE;
    p32(run, o, r.rx);
    p32(run, o + 4, r.tx);
    p16(run, o + 8, r.tone);
    p32(run, o + 10, Math.round(r.lat * UNIT));
    p32(run, o + 14, Math.round(r.lon * UNIT));
    putTxt(run, o + 18, ascii(r.name || 'RPT', NAME), NAME);
    run[o + 31] = r.wide ? 1 : 0;
  });
  const header = new Uint8Array(SECTOR).fill(0xff);
  putTxt(header, 0, MAGIC, 4);
  p32(header, 4, list.length); // 24-bit count, then byte 7 as 0
  header[8] = SIZE;
  const sectors = Array.from({ length: run.length / SECTOR }, (_, s) => run.slice(s * SECTOR, (s + 1) * SECTOR));
  return { header, sectors, n: list.length };
}

// Mode byte of the 48-byte records some firmware versions hold.
const MODE48 = ['FM', 'DMR', 'NXDN', 'P25', 'NXDN', 'FM', 'YSF', 'M17', 'D-STAR'];

function read32(b: Uint8Array, o: number): Repeater {
  return newRpt({
    rx: u32(b, o),
    tx: u32(b, o + 4),
    tone: u16(b, o + 8),
    lat: i32(b, o + 10) / UNIT,
    lon: i32(b, o + 14) / UNIT,
    name: txt(b, o + 18, NAME),
    wide: ((b[o + 31] ?? 0) & 1) === 1,
    mode: 'FM',
  });
}

function read48(b: Uint8Array, o: number): Repeater {
  const tx = u32(b, o + 18);
  const tone = u16(b, o + 24);
  return newRpt({
    name: txt(b, o, 14),
    rx: u32(b, o + 14),
    tx: tx === 0xffffffff ? 0 : tx,
    tone: tone === 0xffff ? 0 : tone,
    wide: ((b[o + 26] ?? 0) & 1) === 1,
    mode: MODE48[b[o + 27] ?? 0] ?? 'FM',
    lat: i32(b, o + 40) / UNIT,
    lon: i32(b, o + 44) / UNIT,
  });
}

/**
 * The list in the radio's repeater area, or null when the header is not a repeater header
 * (the radio then uses its own built-in list). Records the given sectors do not hold whole are not read.
 */
export function parseRpt(header: Uint8Array, sectors: readonly Uint8Array[]): Repeater[] | null {
  if (txt(header, 0, 4) !== MAGIC) return null;
  const size = header[8];
  if (size !== 32 && size !== 48) return null;
  const count = u32(header, 4) & 0xffffff;
  const run = new Uint8Array(sectors.reduce((n, s) => n + s.length, 0));
  let at = 0;
  for (const s of sectors) {
    run.set(s, at);
    at += s.length;
  }
  const n = Math.min(count, Math.floor(run.length / size));
  const read = size === 32 ? read32 : read48;
  return Array.from({ length: n }, (_, i) => read(run, i * size));
}
