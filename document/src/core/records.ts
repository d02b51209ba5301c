import type { Hz } from './freq';
import type { ModeValue } from './modes';
import type { Tone } from './tones';
import { newId } from './ids';

/**
 * Bits of a radio channel record that the editor does not interpret, carried
 * through unchanged. A record has none when all three are zero or when it did
 * not come from the radio.
 */
export interface Preserved {
  /** bit 7 of the flags byte (26): 0 or 0x80 */
  readonly f26: number;
  /** bits 5-7 of the colour-code byte (28), masked with 0xE0 */
  readonly f28: number;
  /** bytes 35 to 39 as read: five values 0-255 */
  readonly s35: readonly number[];
}

/** A channel record; memories are channel records too (only some fields apply to them). */
export interface Rec {
  /** identifier, unique within the run; never stored */
  readonly id: string;
  /** cleaned by `ascii`: at most 14 characters (11 for a memory) */
  readonly name: string;
  /** receive frequency; 0 none */
  readonly rx: Hz;
  /** transmit frequency; 0 receive only, equal to `rx` simplex */
  readonly tx: Hz;
  readonly mode: ModeValue;
  /** 25 kHz when true, 12.5 kHz when false; analog modes only */
  readonly wide: boolean;
  /** tone or code listened for */
  readonly rxTone: Tone;
  /** tone or code sent */
  readonly txTone: Tone;
  /** DMR colour code, 0-15 */
  readonly cc: number;
  /** DMR time slot, 1 or 2 */
  readonly ts: number;
  /** DMR talk group or private call ID (1-16777215, 0 none); on YSF the DG-ID (1-99, 0 the radio's own) */
  readonly tg: number;
  /** DMR group call when true, private call when false */
  readonly group: boolean;
  /** 0 the radio's own setting, 1 low, 2 mid, 3 high */
  readonly power: number;
  /** 0 the radio's own setting; n from 1 to 10 is squelch level n - 1 */
  readonly sq: number;
  /** receive list: 0 none, k the k-th entry of the state's `rxg` */
  readonly rxg: number;
  /** skipped in scans */
  readonly skip: boolean;
  readonly x?: Preserved | undefined;
}

/** A zone: its channels, by record identifier, in the radio's order. */
export interface Zone {
  readonly id: string;
  /** at most 16 characters; an empty name is shown and written as "Zone" */
  readonly name: string;
  /** record identifiers; one record may stand in several zones (a shared record) */
  readonly members: readonly string[];
  /** the zone entry's four spare bytes as read (byte 0 bit 0: channel-mode flag); none when new or read as all 0xFF */
  readonly x?: readonly number[] | undefined;
}

/** A DMR receive (RX group) list. */
export interface RxList {
  /** at most 8 characters */
  readonly name: string;
  /** at most 12 talk groups, each 1-16777215 */
  readonly tgs: readonly number[];
}

/** A talk group name: `kind` 1 DMR, 2 P25, 3 NXDN. */
export interface TalkGroupName {
  readonly kind: number;
  readonly num: number;
  /** 1 to 12 characters of printable ASCII */
  readonly name: string;
}

/** One of the user's own contacts, merged into the radio's DMR ID database. */
export interface Contact {
  /** DMR ID, 1-16777215; 0 only while a new contact's ID is not filled in */
  readonly id: number;
  /** at most 7 characters */
  readonly call: string;
  /** at most 14 characters */
  readonly name: string;
}

/** Callsign, IDs and codes kept in the radio's settings block. */
export interface Identity {
  /** came from the radio, a project or an edit */
  readonly known: boolean;
  /** A to Z and 0 to 9, at most 9 characters */
  readonly call: string;
  /** APRS SSID, 0-15 */
  readonly ssid: number;
  /** 0-16777215 */
  readonly dmrId: number;
  /** 0-65519 */
  readonly nxdnId: number;
  /** 0-65519 */
  readonly nxdnTg: number;
  /** 0-63 */
  readonly nxdnRan: number;
  /** the block has never been saved */
  readonly p25Off: boolean;
  /** 12 bits */
  readonly p25Nac: number;
  readonly p25Tg: number;
}

/** The user's position in decimal degrees, north and east positive. */
export interface Position {
  readonly lat: number;
  readonly lon: number;
}

/** The start-up picture: the radio's picture bytes as standard Base64 text, and a name. */
export interface BootPicture {
  readonly data: string;
  readonly name: string;
}

/** An entry of the repeater list. */
export interface Repeater {
  /** identity within the editor: "r" and a running number */
  readonly id: string;
  /** up to 13 printable characters on the radio */
  readonly name: string;
  /** the repeater's output: what the radio receives */
  readonly rx: Hz;
  /** the repeater's input: what the radio sends; 0 none */
  readonly tx: Hz;
  /** one tone, used both to send and to listen */
  readonly tone: Tone;
  /** degrees, north positive; 0 with `lon` 0 means no position */
  readonly lat: number;
  /** degrees, east positive */
  readonly lon: number;
  /** 25 kHz (true) or 12.5 kHz */
  readonly wide: boolean;
  /** the mode as the directory gave it ("FM", "DMR", "Digital" ...); not on the radio */
  readonly mode: string;
}

/** An entry of the satellite list. */
export interface Satellite {
  /** up to 15 printable characters on the radio */
  readonly name: string;
  /** catalogue number, from columns 3-7 of line 2 */
  readonly num: number;
  /** the two element lines, 69 characters each */
  readonly l1: string;
  readonly l2: string;
  /** downlink: what the radio receives; required */
  readonly down: Hz;
  /** uplink: what the radio sends; 0 none */
  readonly up: Hz;
  /** tone sent on the uplink; 0 none */
  readonly tone: Tone;
  /** up to 10 printable characters */
  readonly note: string;
}

/** One of the radio's own zones that are not the user's: read-only, never written or saved. */
export interface RadioZone {
  /** the radio's zone kind number */
  readonly kind: number;
  readonly name: string;
  readonly tick: boolean;
  /** listed before the user's zones */
  readonly before: boolean;
  /** channel records without `x` */
  readonly chans: readonly Rec[];
}

const REC_DEFAULTS: Omit<Rec, 'id'> = {
  name: '', rx: 0, tx: 0, mode: 0, wide: true, rxTone: 0, txTone: 0,
  cc: 1, ts: 1, tg: 0, group: true, power: 0, sq: 0, rxg: 0, skip: false, x: undefined,
};

/**
 * A channel record with the defaults overlaid by `p`. Fields given as undefined
 * count as not given, and only record fields are taken, so a row object from an
 * import can be passed as it is; an empty or missing `id` gets a new identifier.
 */
export function newRec(p: Partial<Rec> = {}): Rec {
  const r: Record<string, unknown> = { id: p.id || newId() };
  const given = p as Record<string, unknown>;
  for (const [k, v] of Object.entries(REC_DEFAULTS)) r[k] = given[k] === undefined ? v : given[k];
  return r as unknown as Rec;
}

const copyBits = (x: Preserved | undefined): Preserved | undefined =>
  x ? { f26: x.f26, f28: x.f28, s35: x.s35.slice() } : undefined;

/** A copy of `r` with `p` overlaid, a new identifier and its own copy of the preserved bits. */
export function copyRec(r: Rec, p: Partial<Rec> = {}): Rec {
  const x = 'x' in p ? p.x : r.x;
  return { ...r, ...p, id: newId(), x: copyBits(x) };
}
