// One channel record of the area: 40 bytes. Bits the editor does not interpret
// travel in the record's `x` so that a read and a write leave them as they were.
import { LIM, MODE, ascii, newRec } from '../core';
import type { Rec } from '../core';
import type { Bytes } from './bytes';
import { p16, p32, putTxt, txt, u16, u32 } from './bytes';

/** The 40-byte channel record, every byte accounted for. */
export const CH_REC = Object.freeze({
  /** zero-padded ASCII */
  NAME: 0,
  NAME_W: LIM.chName,
  /** receive and transmit frequency, Hz, 32 bits */
  RX: 14,
  TX: 18,
  /** tone values, 16 bits */
  RX_TONE: 22,
  TX_TONE: 24,
  /** bit 0 wide, 1 group call, 2-3 band (1 AM, 2 SSB on an FM record), 4-5 power, 6 skip, 7 kept */
  FLAGS: 26,
  /** the radio's mode byte */
  MODE: 27,
  /** bits 0-3 colour code, 4 slot 2, 5-7 kept */
  DIGITAL: 28,
  SQ: 29,
  /** talk group or ID, 32 bits */
  TG: 30,
  RXG: 34,
  /** bytes the editor does not interpret, kept as read */
  KEPT: 35,
  KEPT_W: 5,
  SIZE: 40,
});

/** The mode byte for an editor mode: AM and SSB are FM records marked in the flags' band bits. */
function modeByte(mode: number): number {
  if (mode === MODE.AM || mode === MODE.SSB) return 0;
  if (mode >= MODE.OTHER) return (mode - MODE.OTHER) & 0xff;
  return mode & 0xff;
}

const clamp = (v: number, hi: number): number => (v > 0 ? Math.min(hi, Math.trunc(v)) : 0);

/** Writes record `r` as its 40 bytes at offset `o` of `img`. */
export function encodeRec(img: Bytes, o: number, r: Rec): void {
  const R = CH_REC;
  img.fill(0, o, o + R.SIZE);
  const x = r.x;
  if (x) for (let i = 0; i < R.KEPT_W; i++) img[o + R.KEPT + i] = (x.s35[i] ?? 0) & 0xff;
  putTxt(img, o + R.NAME, ascii(r.name, R.NAME_W), R.NAME_W);
  p32(img, o + R.RX, r.rx);
  p32(img, o + R.TX, r.tx);
  p16(img, o + R.RX_TONE, r.rxTone);
  p16(img, o + R.TX_TONE, r.txTone);
  const band = r.mode === MODE.AM ? 1 : r.mode === MODE.SSB ? 2 : 0;
  img[o + R.FLAGS] =
    (r.wide ? 1 : 0) |
    (r.group !== false ? 2 : 0) |
    (band << 2) |
    ((r.power & 3) << 4) |
    (r.skip ? 0x40 : 0) |
    (x ? x.f26 & 0x80 : 0);
  img[o + R.MODE] = modeByte(r.mode);
  img[o + R.DIGITAL] = (r.cc & 0x0f) | (r.ts === 2 ? 0x10 : 0) | (x ? x.f28 & 0xe0 : 0);
  img[o + R.SQ] = clamp(r.sq, 10);
  p32(img, o + R.TG, r.tg);
  img[o + R.RXG] = clamp(r.rxg, 16);
}

/** Reads 40 record bytes into a new record; values the editor cannot hold read as their defaults. */
export function decodeRec(b: Bytes): Rec {
  const R = CH_REC;
  const f = b[R.FLAGS] ?? 0;
  const d = b[R.MODE] ?? 0;
  const c = b[R.DIGITAL] ?? 0;
  const erased = f === 0xff;
  let mode: number;
  if (d > MODE.RADIO_MAX) mode = MODE.OTHER + d;
  else if (erased || d !== 0) mode = d;
  else {
    const band = (f >> 2) & 3;
    mode = band === 1 ? MODE.AM : band === 2 ? MODE.SSB : 0;
  }
  let tx = u32(b, R.TX);
  if (tx === 0xffffffff || (tx !== 0 && (tx < LIM.rxMin || tx > LIM.rxMax))) tx = 0;
  const tone = (v: number): number => (v === 0xffff ? 0 : v);
  const tg = u32(b, R.TG);
  const sq = b[R.SQ] ?? 0;
  const rxg = b[R.RXG] ?? 0;
  const f26 = erased ? 0 : f & 0x80;
  const f28 = c === 0xff ? 0 : c & 0xe0;
  const s35 = Array.from(b.subarray(R.KEPT, R.KEPT + R.KEPT_W));
  while (s35.length < R.KEPT_W) s35.push(0);
  const keep = f26 !== 0 || f28 !== 0 || s35.some((v) => v !== 0);
  return newRec({
    name: txt(b, R.NAME, R.NAME_W),
    rx: u32(b, R.RX),
    tx,
    mode,
    wide: (f & 1) !== 0,
    group: (f & 2) !== 0,
    rxTone: tone(u16(b, R.RX_TONE)),
    txTone: tone(u16(b, R.TX_TONE)),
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
