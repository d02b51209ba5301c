// The bytes a radio keeps to itself: its privacy keys and power-on PIN are
// never changed by this tool and never stored by it, and a restore keeps them
// (and, when asked, the radio's identity) from the radio.
import { fail } from '../core';
import type { Bytes } from '../image';
import { SL } from '../image';
import { needTable } from './apply';
import { setTable, setVerFrom, X } from './versions';
import type { Range } from './types';

/** Privacy keys before 1.6, and without a known version. */
const KEYS_WIDE: Range = [X + 64, X + 104];
/** From 1.6 on: X + 102 and X + 103 hold the custom APRS frequency. */
const KEYS_16: Range = [X + 64, X + 102];
const PIN: Range = [X + 200, X + 205];
/** Callsign and APRS SSID, DMR ID, NXDN ID: what stays with a radio. */
const IDENT: readonly Range[] = [
  [SL.call, SL.ssid + 1],
  [SL.dmr, SL.dmr + 4],
  [SL.nxid, SL.nxid + 2],
];
/** The radio never takes its block's first and last 4 bytes over the link. */
const EDGE = 4;

/** The privacy keys of a table version; the wider range when the version has no table. */
function keys(version: string | null | undefined): Range {
  return setTable(version) && setVerFrom(version, '1.6') ? KEYS_16 : KEYS_WIDE;
}

const rowByte = (version: string, key: string): Range[] => {
  const r = needTable(version).rows.find((x) => x.key === key);
  return r && r.off >= 0 ? [[r.off, r.off + 1]] : [];
};

/**
 * The ranges a restore keeps from the radio: privacy keys, power-on PIN, the
 * PIN row and the Cable row (another Cable would end the link), and with
 * `ident` the radio's callsign, SSID, DMR ID and NXDN ID.
 */
export function privateRanges(version: string, ident?: boolean): Range[] {
  needTable(version);
  return [keys(version), PIN, ...rowByte(version, 'SET_PIN'), ...rowByte(version, 'SET_PORT'), ...(ident ? IDENT : [])];
}

/** A copy to store: the privacy keys and the power-on PIN zeroed. */
export function blankPrivate(block: Bytes, version?: string | null): Bytes {
  const b = block.slice();
  for (const [s, e] of [keys(version), PIN]) b.fill(0, s, e);
  return b;
}

/** Every maximal run where two blocks differ, leaving out their first and last 4 bytes. */
export function changedRanges(a: Bytes, b: Bytes): Range[] {
  const out: Range[] = [];
  const end = Math.min(a.length, b.length) - EDGE;
  let start = -1;
  for (let i = EDGE; i < end; i++) {
    if (a[i] !== b[i]) {
      if (start < 0) start = i;
    } else if (start >= 0) {
      out.push([start, i]);
      start = -1;
    }
  }
  if (start >= 0) out.push([start, end]);
  return out;
}

/**
 * The block to write when putting a backup back: the backup's bytes with the
 * radio's own first and last 4 bytes and its own bytes in every private range,
 * so a backup's blanked keys and PIN never reach the radio.
 */
export function restoreBlock(radioBlock: Bytes, backupBlock: Bytes, version: string, keepIdent?: boolean): Bytes {
  const { size } = needTable(version);
  if (radioBlock.length !== size || backupBlock.length !== size) {
    fail('settings blocks of ' + radioBlock.length + ' / ' + backupBlock.length + ' bytes: Quelta ' + version + ' has ' + size);
  }
  const out = backupBlock.slice();
  const keep: Range[] = [[0, EDGE], [size - EDGE, size], ...privateRanges(version, keepIdent)];
  for (const [s, e] of keep) out.set(radioBlock.subarray(s, e), s);
  return out;
}
