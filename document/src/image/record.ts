// One channel record of the area: 40 bytes. Bits the editor does not interpret
// travel in the record's `x` so that a read and a write leave them as they were.
import { LIM, ascii, newRec } from '../core';
import type { Rec } from '../core';
import type { Bytes } from './bytes';
import { p16, p32, putTxt, txt, u16, u32 } from './bytes';
import { IMG } from './area';

const AM = 100;
const SSB = 101;
const OTHER = 1000;

/** The mode byte for an editor mode: AM and SSB are FM records marked in byte 26. */
function modeByte(mode: number): number {
  if (mode === AM || mode === SSB) return 0;
  if (mode >= OTHER) return (mode - OTHER) & 0xff;
  return mode & 0xff;
}

const clamp = (v: number, hi: number): number => (v > 0 ? Math.min(hi, Math.trunc(v)) : 0);

/** Writes record `r` as its 40 bytes at offset `o` of `img`. */
export function encodeRec(img: Bytes, o: number, r: Rec): void {
  img.fill(0, o, o + IMG.REC);
  const x = r.x;
  if (x) for (let i = 0; i < 5; i++) img[o + 35 + i] = (x.s35[i] ?? 0) & 0xff;
  putTxt(img, o, ascii(r.name, LIM.chName), LIM.chName);
  p32(img, o + 14, r.rx);
  p32(img, o + 18, r.tx);
  p16(img, o + 22, r.rxTone);
  p16(img, o + 24, r.txTone);
  const band = r.mode === AM ? 1 : r.mode === SSB ? 2 : 0;
  img[o + 26] =
    (r.wide ? 1 : 0) |
    (r.group !== false ? 2 : 0) |
    (band << 2) |
    ((r.power & 3) << 4) |
    (r.skip ? 0x40 : 0) |
    (x ? x.f26 & 0x80 : 0);
  img[o + 27] = modeByte(r.mode);
  img[o + 28] = (r.cc & 0x0f) | (r.ts === 2 ? 0x10 : 0) | (x ? x.f28 & 0xe0 : 0);
  img[o + 29] = clamp(r.sq, 10);
  p32(img, o + 30, r.tg);
  img[o + 34] = clamp(r.rxg, 16);
}

/** Reads 40 record bytes into a new record; values the editor cannot hold read as their defaults. */
export function decodeRec(b: Bytes): Rec {
  const f = b[26] ?? 0;
  const d = b[27] ?? 0;
  const c = b[28] ?? 0;
  const erased = f === 0xff;
  let mode: number;
  if (d > 8) mode = OTHER + d;
  else if (erased || d !== 0) mode = d;
  else {
    const band = (f >> 2) & 3;
    mode = band === 1 ? AM : band === 2 ? SSB : 0;
  }
  let tx = u32(b, 18);
  if (tx === 0xffffffff || (tx !== 0 && (tx < LIM.rxMin || tx > LIM.rxMax))) tx = 0;
  const tone = (v: number): number => (v === 0xffff ? 0 : v);
  const tg = u32(b, 30);
  const sq = b[29] ?? 0;
  const rxg = b[34] ?? 0;
  const f26 = erased ? 0 : f & 0x80;
  const f28 = c === 0xff ? 0 : c & 0xe0;
  const s35 = Array.from(b.subarray(35, 40));
  while (s35.length < 5) s35.push(0);
  const keep = f26 !== 0 || f28 !== 0 || s35.some((v) => v !== 0);
  return newRec({
    name: txt(b, 0, LIM.chName),
    rx: u32(b, 14),
    tx,
    mode,
    wide: (f & 1) !== 0,
    group: (f & 2) !== 0,
    rxTone: tone(u16(b, 22)),
    txTone: tone(u16(b, 24)),
    power: erased ? 0 : (f >> 4) & 3,
    skip: erased ? false : (f & 0x40) !== 0,
    cc: c & 0x0f,
    ts: c & 0x10 ? 2 : 1,
    sq: sq <= 10 ? sq : 0,
    tg: tg === 0xffffffff ? 0 : tg,
    rxg: rxg <= 16 ? rxg : 0,
    ...(keep ? { x: { f26, f28, s35 } } : {}),
  });
}
