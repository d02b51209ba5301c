// The zones the radio shows beside the user's own (the firmware's zone, the
// nearest repeaters, the old radio's zones): listed with 'k', their channels
// fetched with 'c'. Every reply is checked against what was asked and against
// its own length, and a zone stops at the count the listing gave, so a radio
// that keeps answering cannot keep the read going for ever.
import type { RadioZone, Rec } from '../core';
import { LIM, fail } from '../core';
import { IMG, decodeRec, txt, u16 } from '../image';
import { type Commands, type Progress, quiet } from './area-commands';
import { canZones } from './caps';

export const ZONE_LIST_WRONG = "the radio's zone list came back wrong";

const ENTRY = 22;
const KIND_OWN = 1;
const KIND_MEMORIES = 3;
/** Kinds the radio shows before the user's zones: its own zone and the nearest repeaters. */
const BEFORE = new Set([0, 2]);

interface Listed {
  readonly index: number;
  readonly kind: number;
  readonly shown: boolean;
  readonly tick: boolean;
  readonly count: number;
  readonly name: string;
}

async function listZones(r: Commands): Promise<Listed[]> {
  const out: Listed[] = [];
  let first = 0;
  let total = 1;
  // `first` only grows and the total fits a byte, so this ends.
  while (first < total) {
    const b = await r.cmd('k', Uint8Array.of(first), 2000);
    const k = b[2] ?? 0;
    if (b.length < 3 + ENTRY * k || b[1] !== first) fail(ZONE_LIST_WRONG);
    total = b[0]!;
    if (k === 0) break;
    for (let j = 0; j < k; j++) {
      const o = 3 + ENTRY * j;
      const flags = b[o + 1]!;
      out.push({
        index: first + j,
        kind: b[o]!,
        shown: (flags & 1) !== 0,
        tick: (flags & 2) !== 0,
        count: u16(b, o + 2),
        name: txt(b, o + 4, 18),
      });
    }
    first += k;
  }
  return out;
}

/** A channel as the radio lists it: the old radio's longer names end in bytes 35 and 36. */
function channelOf(b: Uint8Array): Rec {
  const rec = decodeRec(b);
  let name = rec.name;
  const more = txt(b, 35, b[35] ? (b[36] ? 2 : 1) : 0);
  if (more) name += more;
  return { ...rec, name, x: undefined };
}

/** The radio's other zones in listing order, or none when the firmware cannot list them. */
export async function readOtherZones(r: Commands, progress: Progress = quiet): Promise<RadioZone[] | undefined> {
  if (!canZones(r.info)) return undefined;
  const kept = (await listZones(r)).filter((z) => z.shown && z.count > 0 && z.kind !== KIND_OWN && z.kind !== KIND_MEMORIES);
  const want = (z: Listed): number => Math.min(z.count, LIM.recs);
  const all = kept.reduce((n, z) => n + want(z), 0);
  let done = 0;
  const out: RadioZone[] = [];
  for (const z of kept) {
    const wrong = `zone ${z.name}: its channels came back wrong`;
    const chans: Rec[] = [];
    const n = want(z);
    while (chans.length < n) {
      const at = chans.length;
      const b = await r.cmd('c', Uint8Array.of(z.index, at & 0xff, at >>> 8), 2000);
      const k = b[3] ?? 0;
      if (b.length < 4 + IMG.REC * k || b[0] !== z.index || u16(b, 1) !== at) fail(wrong);
      if (k === 0) break;
      const take = Math.min(k, n - at);
      for (let j = 0; j < take; j++) chans.push(channelOf(b.subarray(4 + IMG.REC * j, 4 + IMG.REC * (j + 1))));
      done += take;
      progress(all ? done / all : 1);
    }
    out.push({ kind: z.kind, name: z.name, tick: z.tick, before: BEFORE.has(z.kind), chans });
  }
  progress(1);
  return out;
}
