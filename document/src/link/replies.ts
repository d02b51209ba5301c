// The payloads of the greeting ('I'), the holdings ('N') and the live status ('S').
// Short replies read their missing bytes as 0; nothing here fails.
import { txt, u16, u32 } from '../image';

/** What the radio said about itself when it was greeted. */
export interface Info {
  readonly name: string;
  /** the first "1.2" or "1.4.1" in the name, or "" */
  readonly version: string;
  readonly settingsSize: number;
  readonly layout: number;
  readonly flashId: number;
  /** the Cable setting in use, numbered as its settings row */
  readonly cable: number;
  readonly ids: number;
  readonly rpt: number;
  readonly zones: number;
  readonly channels: boolean;
  readonly reads: boolean;
  readonly zonesAll: boolean;
  readonly hash: boolean;
}

/** What the radio holds ('N'). */
export interface Holdings {
  readonly ids: number;
  /** repeaters in a list written over the cable; 0 while the firmware's own list is used */
  readonly rpt: number;
  readonly sats: number;
  /** the satellites come from a list written over the cable */
  readonly satWeb: boolean;
  readonly boot: boolean;
  readonly zones: number;
  readonly channels: boolean;
}

/** The radio's live status ('S'). */
export interface Status {
  readonly hz: number;
  readonly mode: number;
  readonly rx: boolean;
  readonly tx: boolean;
  readonly scan: boolean;
  readonly am: boolean;
  readonly level: number;
  readonly dbm: number;
  readonly src: number;
  readonly tg: number;
  readonly name: string;
  readonly call: string;
  readonly mv: number;
  readonly pct: number;
  readonly fix: boolean;
  readonly sats: number;
  readonly lat: number;
  readonly lon: number;
  readonly sq: number;
  readonly wide: boolean;
  readonly txHz: number;
}

export const STATUS_BYTES = 64;

const byte = (b: Uint8Array, o: number): number => b[o] ?? 0;
const s16 = (b: Uint8Array, o: number): number => (u16(b, o) << 16) >> 16;
const s32 = (b: Uint8Array, o: number): number => u32(b, o) | 0;

/** The firmware version in a radio's name: digits, point, digits, and maybe a point and digits more. */
export const versionIn = (name: string): string => /\d+\.\d+(?:\.\d+)?/.exec(name)?.[0] ?? '';

/** The identity part of the greeting. */
export type Greeting = Pick<Info, 'name' | 'version' | 'settingsSize' | 'layout' | 'flashId' | 'cable'>;

export function readGreeting(b: Uint8Array): Greeting {
  const name = txt(b, 0, Math.min(24, b.length));
  return {
    name,
    version: versionIn(name),
    settingsSize: u16(b, 24),
    layout: byte(b, 26),
    flashId: b.length >= 32 ? u32(b, 28) : 0,
    cable: b.length > 32 ? byte(b, 32) : 0,
  };
}

/** The capabilities part of the greeting; none when 'N' got no answer. */
export type Capabilities = Pick<Info, 'ids' | 'rpt' | 'zones' | 'channels' | 'reads' | 'zonesAll' | 'hash'>;

export const NO_CAPABILITIES: Capabilities = Object.freeze({
  ids: 0, rpt: 0, zones: 0, channels: false, reads: false, zonesAll: false, hash: false,
});

export function readCapabilities(b: Uint8Array): Capabilities {
  const bits = b.length > 13 ? byte(b, 13) : 0;
  return {
    ids: u32(b, 0),
    rpt: s32(b, 4),
    zones: byte(b, 11),
    channels: b.length > 12 && byte(b, 12) === 1,
    reads: (bits & 1) !== 0,
    zonesAll: (bits & 2) !== 0,
    hash: (bits & 4) !== 0,
  };
}

export function readHoldings(b: Uint8Array): Holdings {
  return {
    ids: u32(b, 0),
    rpt: s32(b, 4),
    sats: byte(b, 8),
    satWeb: byte(b, 9) !== 0,
    boot: byte(b, 10) !== 0,
    zones: byte(b, 11),
    channels: byte(b, 12) === 1,
  };
}

export function readStatus(b: Uint8Array): Status {
  const f = byte(b, 5);
  return {
    hz: u32(b, 0),
    mode: byte(b, 4),
    rx: (f & 1) !== 0,
    tx: (f & 2) !== 0,
    scan: (f & 4) !== 0,
    am: (f & 8) !== 0,
    level: byte(b, 6),
    dbm: s16(b, 7),
    src: u32(b, 9),
    tg: u32(b, 13),
    name: txt(b, 17, 16),
    call: txt(b, 33, 7),
    mv: u16(b, 40),
    pct: byte(b, 42),
    fix: byte(b, 43) !== 0,
    sats: byte(b, 44),
    lat: s32(b, 45) / 100000,
    lon: s32(b, 49) / 100000,
    sq: byte(b, 53),
    wide: byte(b, 54) !== 0,
    txHz: u32(b, 55),
  };
}
