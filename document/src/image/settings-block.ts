// The settings block of layout 5: the radio's identity (callsign, IDs, codes)
// and its 64 FM Memories. Everything is changed in a copy of a block read from
// the radio, and every byte not being changed stays as the radio had it.
import { IDENT_DEFAULT, IDENT_MAX, LIM, ascii, fail, fmtFreq, inMemBands, newRec } from '../core';
import type { Identity, Rec } from '../core';
import type { Bytes } from './bytes';
import { p16, p32, putTxt, u16, u32 } from './bytes';

/** Named offsets of the settings block, layout 5. */
export const SL = Object.freeze({
  /** known layouts and their sizes; nothing reads or writes any other */
  layouts: Object.freeze({ 5: 2120 }) as Readonly<Record<number, number>>,
  size: 2120,
  /** the first Settings row; 0xFF here means the block was never saved */
  v: 4,
  mem: 40,
  memsz: 28,
  nmem: 64,
  call: 1832,
  ssid: 1842,
  dmr: 1844,
  nxid: 1856,
  nxtg: 1858,
  ran: 1860,
  /** the extra area: further rows and values */
  x: 1861,
});

/** P25 NAC and talk group, both big-endian. */
const P25_NAC = 24;
const P25_TG = 26;
/** What the radio runs with while the four P25 bytes are zero or the block was never saved. */
const P25_NAC_DEF = IDENT_DEFAULT.p25Nac;
const P25_TG_DEF = IDENT_DEFAULT.p25Tg;
const CALL_BYTES = 10;
const NXDN_MAX = IDENT_MAX.nxdnId;
const RAN_MAX = IDENT_MAX.nxdnRan;
const SSID_MAX = IDENT_MAX.ssid;
const NAC_MAX = IDENT_MAX.p25Nac;
const MEM_NAME = 12;
/** Offsets within one Memory record. */
const M = { rx: 12, tx: 16, rxTone: 20, txTone: 22, wide: 24, used: 25 } as const;

/** What `parseSettings` gives: the identity and the Memories in slot order, packed. */
export interface SettingsRead {
  readonly ident: Identity;
  readonly mem: readonly Rec[];
}

const byte = (b: Bytes, o: number): number => b[o] ?? 0;
const be16 = (b: Bytes, o: number): number => (byte(b, o) << 8) | byte(b, o + 1);

/** Capitals, A to Z and 0 to 9 only, at most 9: the one form a callsign takes. */
const cleanCall = (s: string): string => s.toUpperCase().replace(/[^A-Z0-9]/g, '').slice(0, LIM.call);

/** The stored callsign: up to the first zero byte; small ASCII letters read as capitals. */
function readCall(b: Bytes): string {
  let s = '';
  for (let i = 0; i < CALL_BYTES; i++) {
    let v = byte(b, SL.call + i);
    if (v === 0) break;
    if (v >= 0x61 && v <= 0x7a) v -= 0x20;
    if ((v >= 0x41 && v <= 0x5a) || (v >= 0x30 && v <= 0x39)) s += String.fromCharCode(v);
  }
  return s.slice(0, LIM.call);
}

function readMemory(b: Bytes, o: number): Rec {
  let raw = '';
  for (let i = 0; i < MEM_NAME; i++) {
    const v = byte(b, o + i);
    if (v === 0) break;
    raw += String.fromCharCode(v & 0x7f);
  }
  return newRec({
    name: ascii(raw, LIM.memName),
    rx: u32(b, o + M.rx),
    tx: u32(b, o + M.tx),
    rxTone: u16(b, o + M.rxTone),
    txTone: u16(b, o + M.txTone),
    wide: byte(b, o + M.wide) !== 0,
  });
}

/**
 * The identity and Memories of a settings block. Never throws: a short block
 * reads as zeros and out-of-range values read as their fallbacks.
 */
export function parseSettings(block: Bytes): SettingsRead {
  const nxdnId = u16(block, SL.nxid);
  const nxdnTg = u16(block, SL.nxtg);
  const ran = byte(block, SL.ran);
  const p25Off = byte(block, SL.v) === 0xff;
  const nac = be16(block, P25_NAC);
  const tg = be16(block, P25_TG);
  const p25Set = !p25Off && (nac !== 0 || tg !== 0);
  const ident: Identity = {
    known: true,
    call: readCall(block),
    ssid: Math.min(byte(block, SL.ssid), SSID_MAX),
    dmrId: u32(block, SL.dmr) & 0xffffff,
    nxdnId: nxdnId > NXDN_MAX ? 0 : nxdnId,
    nxdnTg: nxdnTg > NXDN_MAX ? 0 : nxdnTg,
    nxdnRan: ran > RAN_MAX ? 0 : ran,
    p25Off,
    p25Nac: p25Set ? nac & NAC_MAX : P25_NAC_DEF,
    p25Tg: p25Set ? tg : P25_TG_DEF,
  };
  const mem: Rec[] = [];
  for (let slot = 0; slot < SL.nmem; slot++) {
    const o = SL.mem + SL.memsz * slot;
    const used = byte(block, o + M.used);
    // 0xFF is erased flash: a free slot, not a Memory at 4294.967295 MHz.
    if (used === 0 || used === 0xff) continue;
    mem.push(readMemory(block, o));
  }
  return { ident, mem };
}

/** A number field of the identity: not a number counts as 0; refused unless whole and 0 to `max`. */
function whole(v: unknown, max: number, name: string): number {
  const n = v === null || v === undefined ? 0 : Number(v);
  const x = Number.isNaN(n) ? 0 : n;
  if (!Number.isInteger(x) || x < 0 || x > max) fail(name + ' out of range');
  return x;
}

function putIdentity(b: Bytes, ident: Identity): void {
  const ssid = whole(ident.ssid, SSID_MAX, 'SSID');
  const dmr = whole(ident.dmrId, IDENT_MAX.dmrId, 'DMR ID');
  const nxid = whole(ident.nxdnId, NXDN_MAX, 'NXDN ID');
  const nxtg = whole(ident.nxdnTg, NXDN_MAX, 'NXDN talk group');
  const ran = whole(ident.nxdnRan, RAN_MAX, 'NXDN RAN');
  b.fill(0, SL.call, SL.call + CALL_BYTES);
  putTxt(b, SL.call, cleanCall(String(ident.call ?? '')), LIM.call);
  b[SL.ssid] = ssid;
  p32(b, SL.dmr, dmr);
  p16(b, SL.nxid, nxid);
  p16(b, SL.nxtg, nxtg);
  b[SL.ran] = ran;
  // The radio takes the P25 values only once the block has been saved.
  if (b[SL.v] === 0xff) return;
  const nac = whole(ident.p25Nac, NAC_MAX, 'P25 NAC');
  const tg = whole(ident.p25Tg, IDENT_MAX.p25Tg, 'P25 talk group');
  const zero = b[P25_NAC] === 0 && b[P25_NAC + 1] === 0 && b[P25_TG] === 0 && b[P25_TG + 1] === 0;
  if (zero && nac === P25_NAC_DEF && tg === P25_TG_DEF) return; // zero bytes already mean these
  b[P25_NAC] = nac >> 8;
  b[P25_NAC + 1] = nac & 0xff;
  b[P25_TG] = tg >> 8;
  b[P25_TG + 1] = tg & 0xff;
}

const freqText = (hz: number): string => (hz ? fmtFreq(hz) : '?');

function putMemories(b: Bytes, mem: readonly Rec[]): void {
  if (mem.length > SL.nmem) fail('more than 64 memories');
  b.fill(0, SL.mem, SL.mem + SL.memsz * SL.nmem);
  mem.forEach((m, k) => {
    const i = k + 1;
    if (!inMemBands(m.rx)) fail('memory ' + i + ': RX ' + freqText(m.rx) + ' MHz is outside 136-174 / 400-480');
    if (m.tx && !inMemBands(m.tx)) fail('memory ' + i + ': TX ' + freqText(m.tx) + ' MHz is outside 136-174 / 400-480');
    const o = SL.mem + SL.memsz * k;
    putTxt(b, o, ascii(m.name, LIM.memName) || 'CH' + i, LIM.memName);
    p32(b, o + M.rx, m.rx);
    p32(b, o + M.tx, m.tx);
    p16(b, o + M.rxTone, m.rxTone);
    p16(b, o + M.txTone, m.txTone);
    b[o + M.wide] = m.wide ? 1 : 0;
    b[o + M.used] = 1;
  });
}

/**
 * A copy of `block` with the identity and the Memories put in; either may be
 * none, which leaves its bytes alone. Fails with a sentence for the user and
 * never changes `block`.
 */
export function patchSettings(block: Bytes, ident: Identity | null | undefined, mem: readonly Rec[] | null | undefined): Bytes {
  if (block.length !== SL.size) fail('settings block of ' + block.length + ' bytes: this tool knows layout 5 (2120)');
  const b = block.slice();
  if (ident) putIdentity(b, ident);
  if (mem) putMemories(b, mem);
  return b;
}
