/**
 * The radio's limits. Every count and length check elsewhere refers to this
 * table by key, so a limit is changed in one place. Lengths count characters of
 * text already cleaned by `ascii`, so they equal bytes on the radio.
 */
export const LIM = Object.freeze({
  /** zones the radio holds */
  zones: 128,
  /** distinct channel records in all zones */
  recs: 4000,
  /** zone entries in all zones together */
  members: 4096,
  chName: 14,
  zoneName: 16,
  /** receive (RX group) lists */
  rxgLists: 16,
  rxgName: 8,
  /** talk groups in one receive list */
  rxgN: 12,
  /** memories: the settings block's FM channels */
  memN: 64,
  memName: 11,
  /** own callsign length */
  call: 9,
  /** callsign length in the DMR ID database */
  idCall: 7,
  /** name length in the DMR ID database */
  idName: 14,
  /** highest DMR talk group or ID (24 bits) */
  tgMax: 16777215,
  /** lowest receive and transmit frequency, Hz */
  rxMin: 16000000,
  /** highest receive and transmit frequency, Hz */
  rxMax: 1300000000,
  /** highest receive frequency without the radio's wide receive setting, Hz */
  rxNormalMax: 740000000,
  /** DMR ID database entries: floor((0xF78000 - 0x800000 - 4096) / 24) */
  idMax: 326144,
  /** talk group names the radio holds */
  tgnN: 511,
  tgnName: 12,
  /** repeater name length */
  rptName: 13,
} as const);

/** The bands the Memories take, Hz: 136-174 and 400-480 MHz. */
export const MEM_BANDS: readonly (readonly [lo: number, hi: number])[] = Object.freeze([
  Object.freeze([136_000_000, 174_000_000] as const),
  Object.freeze([400_000_000, 480_000_000] as const),
]);

/** Whether a frequency lies in a band the Memories take. */
export const inMemBands = (hz: number): boolean => MEM_BANDS.some(([lo, hi]) => hz >= lo && hz <= hi);

export type Limits = typeof LIM;
