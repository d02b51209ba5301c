// The talk group names table in sectors 46 and 47: "QLTN", a count, then
// 16-byte records sorted by key (kind in the top byte, number below it).
import { LIM, TGN_KINDS, ascii, fail, tgnKey } from '../core';
import type { TalkGroupName } from '../core';
import type { Bytes } from './bytes';
import { p16, p32, putTxt, txt, u16, u32 } from './bytes';

const LEN = 8192;
const HEAD = 16;
const ROW = 16;
const KIND = 16777216;

const isMagic = (b: Bytes): boolean =>
  b[0] === 0x51 && b[1] === 0x4c && b[2] === 0x54 && b[3] === 0x4e && b[6] === ROW && b[7] === 0;

/** The 8192-byte names table for `list`. */
export function buildTgn(list: readonly TalkGroupName[]): Bytes {
  if (list.length > LIM.tgnN) fail(`${list.length.toLocaleString()} talk group names: the radio holds ${LIM.tgnN}.`);
  const b = new Uint8Array(LEN).fill(0xff);
  putTxt(b, 0, 'QLTN', 4);
  p16(b, 4, list.length);
  b[6] = ROW;
  b[7] = 0;
  b.fill(0, 8, HEAD);
  const sorted = [...list].sort((a, c) => tgnKey(a) - tgnKey(c));
  sorted.forEach((t, i) => {
    const o = HEAD + ROW * i;
    b.fill(0, o, o + ROW);
    p32(b, o, tgnKey(t));
    putTxt(b, o + 4, ascii(t.name, LIM.tgnName), LIM.tgnName);
  });
  return b;
}

/** What a names table holds. */
export interface TgnTable {
  readonly tgn: readonly TalkGroupName[];
  readonly notes: readonly string[];
}

/** Reads a names table; none when the bytes do not hold one. Rows it cannot use are left out with a note. */
export function parseTgn(b: Bytes): TgnTable | undefined {
  if (!isMagic(b)) return undefined;
  const notes: string[] = [];
  let n = u16(b, 4);
  if (n > LIM.tgnN) {
    notes.push(`names table says ${n.toLocaleString()} names: ${LIM.tgnN} read`);
    n = LIM.tgnN;
  }
  const tgn: TalkGroupName[] = [];
  for (let i = 0; i < n; i++) {
    const o = HEAD + ROW * i;
    const key = u32(b, o);
    const kind = Math.floor(key / KIND);
    const num = key % KIND;
    const name = txt(b, o + 4, LIM.tgnName);
    const k = TGN_KINDS.find((t) => t.v === kind);
    if (!k || num < 1 || num > k.max || name === '') {
      notes.push(`talk group name ${i + 1}: not understood, left out`);
      continue;
    }
    tgn.push({ kind, num, name });
  }
  return { tgn, notes };
}
