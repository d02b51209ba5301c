// The channel area's geometry: where each part of the 48 sectors lives, the
// spans the editor does not interpret (carried over from a read), and the
// numbering of records as they are stored.
import { LIM, SECTOR, type EditorState } from '../core';
import { CH_REC } from './record';

/** A span of the area carried over byte for byte: its name in the state's `base`, first byte, first byte past it. */
export interface KeptArea {
  readonly name: string;
  readonly from: number;
  readonly to: number;
}

/** Spans of the area that the editor keeps as read, in this order. */
export const KEEP: readonly KeptArea[] = [
  { name: 'h8', from: 8, to: 16 },
  { name: 'gap', from: 3088, to: 3104 },
  { name: 'tail0', from: 4000, to: 4096 },
  { name: 'tail', from: 172288, to: 188416 },
];

/** Sectors 46 and 47, kept when they hold something other than a names table. */
export const KEEP_TN: KeptArea = { name: 'tn', from: 188416, to: 196608 };

/** Channel area constants. */
export const IMG = {
  SEC: SECTOR,
  SECS: 48,
  SIZE: 48 * SECTOR,
  /** where the member list starts: sector 1, a 2-byte entry for each zone entry */
  MEMB: SECTOR,
  RECS: 12288,
  REC: CH_REC.SIZE,
  RXG_AT: 0xc20,
  TAIL: 172288,
  TGN: 188416,
  KEEP,
  KEEP_TN,
} as const;

/** Bytes of one zone entry in sector 0, and where the first one starts. */
export const ZONE_AT = 16;
export const ZONE_LEN = 24;
/** Bytes of one receive list entry. */
export const RXG_LEN = 56;
/** Entries the member list holds. */
export const MEMB_N = LIM.members;

/** How a state's records are numbered on the radio. */
export interface Layout {
  /** Record identifier to record number. */
  readonly index: ReadonlyMap<string, number>;
  /** Record identifiers by number. */
  readonly ids: readonly string[];
  /** Zone entries in all zones together. */
  readonly entries: number;
}

/**
 * Numbers records in the order zones and members are met, each once: a record
 * in several zones is stored once and the member list points at it from each.
 */
export function layout(st: EditorState): Layout {
  const index = new Map<string, number>();
  const ids: string[] = [];
  let entries = 0;
  for (const z of st.zones) {
    for (const id of z.members) {
      entries++;
      if (!index.has(id)) {
        index.set(id, ids.length);
        ids.push(id);
      }
    }
  }
  return { index, ids, entries };
}
