// Values the radio keeps in the extra area beside the rows: MDC ID, trunking
// plans, custom offset and talk group and a few more. Offsets are from X.
import { fail } from '../core';
import type { Bytes } from '../image';
import { X } from './versions';

/**
 * How the bytes hold the number: little-endian unsigned or signed (two's
 * complement), big-endian unsigned, or the custom APRS frequency's kHz above
 * 144000 plus one.
 */
export type ExtraForm = 'unsigned' | 'signed' | 'unsigned-be' | 'aprs-khz';

export interface ExtraEntry {
  readonly key: string;
  readonly label: string;
  /** offset in the settings block */
  readonly off: number;
  readonly bytes: 1 | 2 | 4;
  readonly form: ExtraForm;
  readonly min: number;
  readonly max: number;
  /** named choices, stored as their index */
  readonly values?: readonly string[];
  readonly hint?: string;
  /** the first table version that has the value */
  readonly from?: string;
}

// prettier-ignore
export const EXTRA: readonly ExtraEntry[] = Object.freeze([
  { key: 'mdc', label: 'My MDC ID', off: X + 0, bytes: 2, form: 'unsigned-be', min: 0, max: 65535, hint: '1-65535, sent as 4 hex digits' },
  { key: 't3b', label: 'DMR Tier III base (Hz)', off: X + 104, bytes: 4, form: 'unsigned', min: 0, max: 1300000000, hint: '0: none' },
  { key: 't3f', label: 'First LPCN', off: X + 108, bytes: 2, form: 'unsigned', min: 0, max: 4094 },
  { key: 't3s', label: 'Tier III spacing', off: X + 110, bytes: 1, form: 'unsigned', min: 0, max: 7,
    values: ['5 kHz', '6.25 kHz', '10 kHz', '12.5 kHz', '15 kHz', '20 kHz', '25 kHz', '30 kHz'] },
  { key: 't3o', label: 'Tier III RX offset (kHz)', off: X + 111, bytes: 2, form: 'signed', min: -32768, max: 32767 },
  { key: 'nxb', label: 'NXDN Type-C base (Hz)', off: X + 114, bytes: 4, form: 'unsigned', min: 0, max: 1300000000, hint: '0: none' },
  { key: 'nxs', label: 'NXDN spacing (Hz)', off: X + 118, bytes: 2, form: 'unsigned', min: 0, max: 65535 },
  { key: 'can', label: 'M17 CAN', off: X + 120, bytes: 1, form: 'unsigned', min: 0, max: 15 },
  { key: 'dsinv', label: 'D-STAR TX polarity', off: X + 121, bytes: 1, form: 'unsigned', min: 0, max: 1, values: ['Normal', 'Inverted'] },
  { key: 'coffs', label: 'Custom offset (Hz)', off: X + 126, bytes: 4, form: 'signed', min: -100000000, max: 100000000, hint: 'for Offset = Custom' },
  { key: 'ctg', label: 'Custom talk group', off: X + 130, bytes: 4, form: 'unsigned', min: 0, max: 16777215, hint: 'for Talkgroup = Custom' },
  { key: 'ctz', label: 'UTC offset (minutes)', off: X + 137, bytes: 2, form: 'signed', min: -840, max: 840, hint: 'for Time zone = UTC offset', from: '1.3' },
  { key: 'aprsc', label: 'Custom APRS frequency (kHz)', off: X + 102, bytes: 2, form: 'aprs-khz', min: 144000, max: 148000,
    hint: '144000-148000 (144630 = 144.630 MHz), for APRS = Custom. 0: none yet', from: '1.6' },
] satisfies ExtraEntry[]);

/** The custom APRS frequency is kept as kHz above this, plus one; 0 means none yet. */
const APRS_BASE = 144000;

const bigEndian = (e: ExtraEntry): boolean => e.form === 'unsigned-be';

function readRaw(e: ExtraEntry, b: Bytes): number {
  let v = 0;
  for (let i = 0; i < e.bytes; i++) {
    const k = bigEndian(e) ? i : e.bytes - 1 - i;
    v = v * 256 + (b[e.off + k] ?? 0);
  }
  if (e.form === 'signed' && v >= 2 ** (8 * e.bytes - 1)) v -= 2 ** (8 * e.bytes);
  return v;
}

/** The value as shown, from its bytes; erased or unset forms read as 0. */
export function readExtra(e: ExtraEntry, block: Bytes): number {
  const v = readRaw(e, block);
  switch (e.key) {
    case 'coffs': return v === -1 ? 0 : v;
    case 'ctg': return v === 0xffffffff ? 0 : v;
    case 'can': return v & 0x0f;
    case 'dsinv': return v & 1;
    case 'aprsc': return v >= 1 && v <= e.max - APRS_BASE + 1 ? APRS_BASE + v - 1 : 0;
    default: return v;
  }
}

/** Writes `v` into `block` in place, or fails with the value's range. */
export function writeExtra(e: ExtraEntry, block: Bytes, v: number): void {
  if (!Number.isInteger(v) || v < e.min || v > e.max) fail(e.label + ': ' + e.min + '-' + e.max);
  let s = e.form === 'aprs-khz' ? v - APRS_BASE + 1 : v;
  if (s < 0) s += 2 ** (8 * e.bytes);
  for (let i = 0; i < e.bytes; i++) {
    const k = bigEndian(e) ? e.bytes - 1 - i : i;
    block[e.off + k] = s % 256;
    s = Math.floor(s / 256);
  }
}
