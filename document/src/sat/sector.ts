// The radio's satellite sector: a 16-byte header and up to ten 176-byte records.
import { LIM, SECTOR, ascii, fail } from '../core';
import type { Satellite } from '../core';
import { p16, p32, putTxt, txt, u16, u32 } from '../image';
import type { Bytes } from '../image';
import { catNum, tleCheck } from './tle';

/** The satellite sector's layout. */
export const SAT = Object.freeze({
  /** satellites the radio holds */
  MAXSATS: 10,
  /** bytes in one record */
  REC: 176,
  /** bytes in the sector */
  SIZE: SECTOR,
  /** bytes before record 0 */
  HEAD: 16,
  MAGIC: 'QLTL',
  /** record field offsets and widths */
  NAME: 0, NAME_W: 16, NAME_MAX: 15,
  L1: 16, L2: 86, LINE_W: 70, LINE_LEN: 69,
  DOWN: 156, UP: 160, TONE: 164,
  NOTE: 166, NOTE_W: 10,
} as const);

/** The radio's satellite sector for a list; refuses a list the radio could not use. */
export function buildSats(list: readonly Satellite[]): Bytes {
  if (list.length > SAT.MAXSATS) fail(`the radio holds ${SAT.MAXSATS} satellites`);
  list.forEach((s, i) => {
    const who = s.name || `satellite ${i + 1}`;
    const why = tleCheck(s.l1, s.l2);
    if (why) fail(`${who}: ${why}`);
    if (!(s.down >= LIM.rxMin && s.down <= LIM.rxMax)) fail(`${who}: a downlink frequency is needed`);
  });

  const b = new Uint8Array(SAT.SIZE).fill(0xff);
  b.fill(0, 0, SAT.HEAD);
  putTxt(b, 0, SAT.MAGIC, 4);
  b[4] = list.length;
  b[8] = SAT.REC;
  list.forEach((s, i) => {
    const o = SAT.HEAD + SAT.REC * i;
    b.fill(0, o, o + SAT.REC);
    putTxt(b, o + SAT.NAME, ascii(s.name, SAT.NAME_MAX), SAT.NAME_MAX);
    putTxt(b, o + SAT.L1, s.l1, SAT.LINE_LEN);
    putTxt(b, o + SAT.L2, s.l2, SAT.LINE_LEN);
    p32(b, o + SAT.DOWN, s.down);
    p32(b, o + SAT.UP, s.up);
    p16(b, o + SAT.TONE, s.tone);
    putTxt(b, o + SAT.NOTE, ascii(s.note, SAT.NOTE_W), SAT.NOTE_W);
  });
  return b;
}

/** The list in a satellite sector, or undefined when it is not one (the radio then uses its built-in list). */
export function parseSats(sec: Bytes): Satellite[] | undefined {
  if (txt(sec, 0, 4) !== SAT.MAGIC || sec[8] !== SAT.REC) return undefined;
  const n = Math.min(u16(sec, 4), SAT.MAXSATS);
  const out: Satellite[] = [];
  for (let i = 0; i < n; i++) {
    const o = SAT.HEAD + SAT.REC * i;
    const l2 = txt(sec, o + SAT.L2, SAT.LINE_W);
    out.push({
      name: txt(sec, o + SAT.NAME, SAT.NAME_MAX),
      num: catNum(l2),
      l1: txt(sec, o + SAT.L1, SAT.LINE_W),
      l2,
      down: u32(sec, o + SAT.DOWN),
      up: u32(sec, o + SAT.UP),
      tone: u16(sec, o + SAT.TONE),
      note: txt(sec, o + SAT.NOTE, SAT.NOTE_W),
    });
  }
  return out;
}
