// Reads a channel area into zones, records, receive lists and names. Nothing
// here throws on bad bytes: what cannot be used is skipped with a note, and
// the spans the editor does not interpret are kept to be written back.
import { LIM, newId } from '../core';
import type { Rec, RxList, TalkGroupName, Zone } from '../core';
import type { Bytes } from './bytes';
import { hex, txt, u16, u32 } from './bytes';
import { IMG, KEEP, KEEP_TN, MEMB_N, RXG_LEN, ZONE_AT, ZONE_LEN } from './area';
import { decodeRec } from './record';
import { parseTgn } from './tgn-table';

/** Gives `length` bytes of the area from `offset`. */
export type AreaReader = (offset: number, length: number) => Bytes;

/** What a read channel area holds. */
export interface ImageRead {
  /** The area began with "QLC1". */
  readonly found: boolean;
  readonly zones: readonly Zone[];
  readonly recs: Readonly<Record<string, Rec>>;
  readonly rxg: readonly RxList[];
  /** Kept spans as hexadecimal text, or none when they were all erased. */
  readonly base: Readonly<Record<string, string>> | undefined;
  readonly tgn: readonly TalkGroupName[];
  /** Sectors 46 and 47 as hexadecimal text when they hold something other than a names table. */
  readonly tn: string | undefined;
  readonly notes: readonly string[];
}

/** Exactly `n` bytes from `o`; whatever the source lacks reads as erased flash. */
function readerOf(src: Bytes | AreaReader): AreaReader {
  const get: AreaReader = typeof src === 'function' ? src : (o, n) => src.subarray(o, o + n);
  return (o, n) => {
    const b = get(o, n);
    if (b.length === n) return b;
    const out = new Uint8Array(n).fill(0xff);
    out.set(b.subarray(0, n));
    return out;
  };
}

const erased = (b: Bytes): boolean => b.every((v) => v === 0xff);

const emptyLists = (): RxList[] => Array.from({ length: LIM.rxgLists }, () => ({ name: '', tgs: [] }));

/** Reads a whole channel area image, or the area through a reader of its bytes. */
export function parseImage(src: Bytes | AreaReader): ImageRead {
  const read = readerOf(src);
  const notes: string[] = [];

  const tnBytes = read(IMG.TGN, KEEP_TN.to - KEEP_TN.from);
  const table = parseTgn(tnBytes);
  const tgn = table ? table.tgn : [];
  if (table) notes.push(...table.notes);
  const tn = !table && !erased(tnBytes) ? hex(tnBytes) : undefined;

  const head = read(0, IMG.SEC);
  if (txt(head, 0, 4) !== 'QLC1') {
    return { found: false, zones: [], recs: {}, rxg: emptyLists(), base: undefined, tgn, tn, notes };
  }

  let nz = u16(head, 4);
  if (nz > LIM.zones) {
    notes.push(`header says ${nz.toLocaleString()} zones: ${LIM.zones} read`);
    nz = LIM.zones;
  }
  const memb = read(IMG.MEMB, 2 * MEMB_N);
  const recs: Record<string, Rec> = {};
  const byNum = new Map<number, string>();
  const zones: Zone[] = [];
  for (let zi = 0; zi < nz; zi++) {
    const o = ZONE_AT + ZONE_LEN * zi;
    const name = txt(head, o, LIM.zoneName) || 'Zone';
    const spare = Array.from(head.subarray(o + 20, o + 24));
    const x = spare.every((v) => v === 0xff) ? undefined : spare;
    const first = u16(head, o + 16);
    const count = u16(head, o + 18);
    const members: string[] = [];
    // An empty zone after a full member list starts at 4096: that is how it is written, not damage.
    if (first + count > MEMB_N) {
      notes.push(`zone "${name}": its member list is out of range, read as empty`);
    } else {
      for (let i = 0; i < count; i++) {
        const n = u16(memb, 2 * (first + i));
        const at = `zone "${name}" #${i + 1}`;
        if (n >= LIM.recs) {
          notes.push(`${at}: record ${n} out of range, skipped`);
          continue;
        }
        let id = byNum.get(n);
        if (id === undefined) {
          const b = read(IMG.RECS + IMG.REC * n, IMG.REC);
          if (u32(b, 14) === 0xffffffff) {
            notes.push(`${at}: points at a free record, skipped`);
            continue;
          }
          const r = decodeRec(b);
          id = r.id;
          recs[id] = r;
          byNum.set(n, id);
        }
        members.push(id);
      }
    }
    zones.push({ id: newId(), name, members, ...(x ? { x } : {}) });
  }

  const rxg: RxList[] = [];
  for (let k = 0; k < LIM.rxgLists; k++) {
    const o = IMG.RXG_AT + RXG_LEN * k;
    const tgs: number[] = [];
    for (let j = 0; j < LIM.rxgN; j++) {
      const t = u32(head, o + 8 + 4 * j);
      if (t !== 0 && t !== 0xffffffff && t < 0x1000000) tgs.push(t);
    }
    rxg.push({ name: txt(head, o, LIM.rxgName), tgs });
  }

  const kept: Record<string, string> = {};
  let keep = tn !== undefined;
  for (const a of KEEP) {
    const b = read(a.from, a.to - a.from);
    if (!erased(b)) keep = true;
    kept[a.name] = hex(b);
  }
  if (tn !== undefined) kept[KEEP_TN.name] = tn;
  return { found: true, zones, recs, rxg, base: keep ? kept : undefined, tgn, tn, notes };
}
