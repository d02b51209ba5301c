// The checks run after every change and before a write: what the radio cannot
// hold or would not read back as meant (errors), and what is legal but often
// not meant (warnings). One pass over each list, with maps for the comparisons.
// The state is never changed in place, so each part's problems are kept by the
// part's identity and a change works out again only the parts it made anew.
import type { EditorState, Rec, RxList, Satellite, Zone } from '../core';
import { IDENT_NUMBERS, LIM, applies, chanSig, counts, inMemBands, isDcs, toneStandard, toneText, tgnProblems } from '../core';
import { RMAX } from '../rpt';
import { SAT, tleCheck, tleEpoch } from '../sat';

/** The radio part whose write a problem stops. */
export type WritePart = 'ch' | 'set' | 'rpt' | 'sat';

/** A problem: how bad, what it says, which write it stops, and where it points. */
export interface Problem {
  readonly level: 'error' | 'warn';
  readonly msg: string;
  /** none for the talk group name problems */
  readonly part?: WritePart;
  /** "zones" for the totals */
  readonly area?: 'zones';
  /** zone index, with `pos` the entry's position in it */
  readonly zone?: number;
  readonly pos?: number;
  /** record identifier */
  readonly rec?: string;
  /** the field of the record, repeater or satellite */
  readonly field?: string;
  /** a memory (with `pos`), or the memory count */
  readonly mem?: boolean;
  /** receive list index */
  readonly rxg?: number;
  /** talk group name row, -1 for the count */
  readonly tgn?: number;
  /** identity key */
  readonly ident?: string;
  /** repeater index, -1 for the count */
  readonly rpt?: number;
  /** satellite index, -1 for the count */
  readonly sat?: number;
}

const DAY = 86400000;
const inRadio = (hz: number): boolean => hz >= LIM.rxMin && hz <= LIM.rxMax;
const count = (n: number): string => n.toLocaleString();
const sameKey = (name: string): string => name.trim().toLowerCase();
const whole = (v: number, lo: number, hi: number): boolean => Number.isInteger(v) && v >= lo && v <= hi;

// Text that cleaning to `max` characters leaves as it is: printable ASCII
// within the length. The same answer as comparing with the cleaned text, since
// cleaning changes every other character, without its work on every name.
const PRINTABLE = /^[\x20-\x7e]*$/;
const clean = (s: string, max = Infinity): boolean => s.length <= max && PRINTABLE.test(s);

/** The name, ASCII, empty-name and tone checks that channels and memories share. */
function nameAndTones(r: Rec, at: Omit<Problem, 'level' | 'msg' | 'field'>, out: Problem[], noName: string, tones: boolean): void {
  if (!clean(r.name)) out.push({ level: 'error', msg: 'Name: letters, digits and signs only (ASCII).', ...at, field: 'name' });
  if (!r.name.trim()) out.push({ level: 'warn', msg: noName, ...at, field: 'name' });
  if (tones && !toneStandard(r.rxTone)) {
    out.push({ level: 'warn', msg: `RX tone ${toneText(r.rxTone)} is not a standard one.`, ...at, field: 'rxTone' });
  }
  if (tones && !toneStandard(r.txTone)) {
    out.push({ level: 'warn', msg: `TX tone ${toneText(r.txTone)} is not a standard one.`, ...at, field: 'txTone' });
  }
}

/** A record's own problems as last worked out: where the walk first met it, and with which receive lists. */
interface RecordSeen {
  readonly zone: number;
  readonly pos: number;
  readonly rxg: readonly RxList[];
  readonly found: readonly Problem[];
}
const recordsSeen = new WeakMap<Rec, RecordSeen>();

/** A channel record's own checks, pointing at the entry where the walk first met it. */
function recordChecks(st: EditorState, r: Rec, zone: number, pos: number, out: Problem[]): void {
  const seen = recordsSeen.get(r);
  if (seen && seen.zone === zone && seen.pos === pos && seen.rxg === st.rxg) {
    for (const p of seen.found) out.push(p);
    return;
  }
  const found: Problem[] = [];
  recordProblems(st, r, zone, pos, found);
  recordsSeen.set(r, { zone, pos, rxg: st.rxg, found });
  for (const p of found) out.push(p);
}

function recordProblems(st: EditorState, r: Rec, zone: number, pos: number, out: Problem[]): void {
  const at = { part: 'ch', zone, pos, rec: r.id } as const;
  const m = r.mode;
  if (!r.rx) out.push({ level: 'error', msg: 'No RX frequency.', ...at, field: 'rx' });
  else if (!inRadio(r.rx)) out.push({ level: 'error', msg: 'RX frequency outside 16-1300 MHz.', ...at, field: 'rx' });
  else if (r.rx > LIM.rxNormalMax) {
    out.push({ level: 'warn', msg: 'Above 740 MHz: the radio needs its wide receive setting.', ...at, field: 'rx' });
  }
  if (applies('tx', m) && r.tx !== 0 && !inRadio(r.tx)) {
    out.push({ level: 'error', msg: 'TX frequency outside 16-1300 MHz.', ...at, field: 'tx' });
  }
  if (r.name.length > LIM.chName) out.push({ level: 'error', msg: 'Name longer than 14 characters.', ...at, field: 'name' });
  if (m === 6 && r.tg > 99) {
    out.push({ level: 'error', msg: "DG-ID 1-99 (empty: the radio's, from Reflectors or as heard).", ...at, field: 'tg' });
  }
  if (m === 1) {
    if (r.tg === 0) out.push({ level: 'warn', msg: 'No talk group: the radio calls 9.', ...at, field: 'tg' });
    else if (r.tg > LIM.tgMax) out.push({ level: 'error', msg: 'Talk group or ID above 16777215.', ...at, field: 'tg' });
    if (r.cc > 15) out.push({ level: 'error', msg: 'Color code 0-15.', ...at, field: 'cc' });
    if (r.rxg && !st.rxg[r.rxg - 1]?.tgs.length) {
      out.push({ level: 'warn', msg: `Receive list ${r.rxg} is empty: every group plays.`, ...at, field: 'rxg' });
    }
  }
  nameAndTones(r, at, out, 'No name (the radio shows "Channel").', applies('rxTone', m));
}

function zoneChecks(st: EditorState, out: Problem[]): void {
  const names = new Set<string>();
  st.zones.forEach((z, zone) => {
    const key = sameKey(z.name);
    if (!key) out.push({ level: 'warn', msg: 'Zone without a name (the radio shows "Zone").', part: 'ch', zone });
    else if (names.has(key)) out.push({ level: 'warn', msg: `Two zones are called "${z.name}".`, part: 'ch', zone });
    names.add(key);
    if (!clean(z.name, LIM.zoneName)) {
      out.push({ level: 'error', msg: 'Zone name: up to 16 letters, digits and signs (ASCII).', part: 'ch', zone });
    }
  });
}

/** The first two distinct records that carry a name in one zone, with their first positions. */
interface NameSeen {
  id: string;
  pos: number;
  id2?: string;
  pos2?: number;
}

/**
 * The entries of one zone with one receive frequency. Signatures begin with the
 * receive frequency, so only entries that share it can share a signature: the
 * signatures are worked out only for those, which in most zones is none.
 */
interface SameRx {
  readonly pos: number;
  readonly r: Rec;
  sigs?: Map<string, number>;
}

/** One zone's walk: the record each entry met (none when missing), and its problems. */
interface ZoneWalk {
  readonly recs: readonly (Rec | undefined)[];
  readonly found: readonly Problem[];
}

/**
 * Walks zone `zone`'s entries: a missing record, a record's own checks where
 * `first` says the walk meets it first, and the comparisons between entries.
 */
function walkZone(st: EditorState, zone: number, first: (pos: number, id: string) => boolean): ZoneWalk {
  const out: Problem[] = [];
  const members = st.zones[zone]?.members ?? [];
  const recs: (Rec | undefined)[] = new Array(members.length);
  const byRx = new Map<number, SameRx>();
  const names = new Map<string, NameSeen>();
  members.forEach((id, pos) => {
    const r = Object.hasOwn(st.recs, id) ? st.recs[id] : undefined;
    recs[pos] = r;
    if (!r) {
      out.push({ level: 'error', msg: 'Missing channel record.', part: 'ch', zone, pos });
      return;
    }
    if (first(pos, id)) recordChecks(st, r, zone, pos, out);
    const group = r.rx ? byRx.get(r.rx) : undefined;
    if (r.rx && !group) byRx.set(r.rx, { pos, r });
    if (group) {
      const sigs = (group.sigs ??= new Map([[chanSig(group.r), group.pos]]));
      const sig = chanSig(r);
      const seen = sigs.get(sig);
      if (seen === undefined) sigs.set(sig, pos);
      else out.push({ level: 'warn', msg: `Same as channel ${seen + 1} in this zone.`, part: 'ch', zone, pos, rec: id, field: 'rx' });
    }
    const key = sameKey(r.name);
    if (!key) return;
    const seen = names.get(key);
    if (!seen) {
      names.set(key, { id, pos });
      return;
    }
    // The same record standing twice is not a second name; the earliest other record is.
    const other = seen.id !== id ? seen.pos : seen.id2 !== undefined && seen.id2 !== id ? seen.pos2 : undefined;
    if (seen.id !== id && seen.id2 === undefined) {
      seen.id2 = id;
      seen.pos2 = pos;
    }
    if (other !== undefined) {
      out.push({ level: 'warn', msg: `Name also used by channel ${other + 1}.`, part: 'ch', zone, pos, rec: id, field: 'name' });
    }
  });
  return { recs, found: out };
}

/** The entries' problems as last worked out for a zone list: each zone's walk, and where records were met first. */
interface EntriesSeen {
  readonly rxg: readonly RxList[];
  readonly walks: readonly ZoneWalk[];
  /** by zone, the positions where the walk meets a record first */
  readonly firsts: readonly ReadonlySet<number>[];
}
const entriesSeen = new WeakMap<object, EntriesSeen>();

const sameRecs = (st: EditorState, z: Zone, recs: readonly (Rec | undefined)[]): boolean =>
  z.members.every((id, pos) => (Object.hasOwn(st.recs, id) ? st.recs[id] : undefined) === recs[pos]);

function entryChecks(st: EditorState, out: Problem[]): void {
  const seen = entriesSeen.get(st.zones);
  let walks: ZoneWalk[];
  let firsts: ReadonlySet<number>[];
  if (seen && seen.rxg === st.rxg) {
    // The same zones: only a zone one of whose records is another object is walked again,
    // and its records are met first where they were before.
    firsts = seen.firsts.slice();
    walks = st.zones.map((z, zone) => {
      const was = seen.walks[zone];
      const at = seen.firsts[zone];
      if (was && sameRecs(st, z, was.recs)) return was;
      return walkZone(st, zone, (pos) => at?.has(pos) ?? false);
    });
  } else {
    const met = new Set<string>();
    firsts = st.zones.map(() => new Set<number>());
    walks = st.zones.map((_, zone) => walkZone(st, zone, (pos, id) => {
      if (met.has(id)) return false;
      met.add(id);
      (firsts[zone] as Set<number>).add(pos);
      return true;
    }));
  }
  entriesSeen.set(st.zones, { rxg: st.rxg, walks, firsts });
  for (const w of walks) for (const p of w.found) out.push(p);
}

function memoryChecks(st: EditorState, out: Problem[]): void {
  if (st.mem.length > LIM.memN) {
    out.push({ level: 'error', msg: `${count(st.mem.length)} memories: the radio holds 64.`, part: 'set', mem: true });
  }
  st.mem.forEach((r, pos) => {
    const at = { part: 'set', mem: true, pos } as const;
    if (!r.rx) out.push({ level: 'error', msg: 'No RX frequency.', ...at, field: 'rx' });
    else if (!inMemBands(r.rx)) out.push({ level: 'error', msg: 'Memories take 136-174 and 400-480 MHz.', ...at, field: 'rx' });
    if (r.tx !== 0 && !inMemBands(r.tx)) {
      out.push({ level: 'error', msg: 'Memories take 136-174 and 400-480 MHz (TX).', ...at, field: 'tx' });
    }
    if (r.name.length > LIM.memName) out.push({ level: 'error', msg: 'Memory names: up to 11 characters.', ...at, field: 'name' });
    nameAndTones(r, at, out, 'No name.', true);
  });
}

function listChecks(st: EditorState, out: Problem[]): void {
  st.rxg.forEach((l, rxg) => {
    const at = { level: 'error', part: 'ch', rxg } as const;
    const n = rxg + 1;
    if (!clean(l.name, LIM.rxgName)) out.push({ ...at, msg: `Receive list ${n}: name up to 8 characters (ASCII).` });
    if (l.tgs.length > LIM.rxgN) out.push({ ...at, msg: `Receive list ${n}: 12 talk groups at most.` });
    if (l.tgs.some((t) => !whole(t, 1, LIM.tgMax))) out.push({ ...at, msg: `Receive list ${n}: talk groups 1-16777215.` });
  });
}

function identityChecks(st: EditorState, out: Problem[]): void {
  const id = st.ident;
  if (!id.known) return;
  if (typeof id.call !== 'string' || !/^[A-Z0-9]{0,9}$/.test(id.call)) {
    out.push({ level: 'error', msg: 'Callsign: up to 9 letters and digits.', part: 'set', ident: 'call' });
  }
  for (const { key, label, max } of IDENT_NUMBERS) {
    if (!whole(id[key], 0, max)) out.push({ level: 'error', msg: `${label}: 0-${max}.`, part: 'set', ident: key });
  }
}

function repeaterChecks(st: EditorState, out: Problem[]): void {
  if (st.rpt.length > RMAX) {
    out.push({ level: 'error', msg: `${count(st.rpt.length)} repeaters: the radio holds 6016.`, part: 'rpt', rpt: -1 });
  }
  st.rpt.forEach((p, rpt) => {
    const at = { part: 'rpt', rpt } as const;
    if (!inRadio(p.rx)) out.push({ level: 'error', msg: 'Repeater output frequency outside 16-1300 MHz.', ...at, field: 'rx' });
    if (p.tx !== 0 && !inRadio(p.tx)) out.push({ level: 'error', msg: 'Repeater input frequency outside 16-1300 MHz.', ...at, field: 'tx' });
    // A position that is not a number is as unusable to the radio as one out of range.
    if (!(Math.abs(p.lat) <= 90 && Math.abs(p.lon) <= 180)) {
      out.push({ level: 'error', msg: 'Repeater position: latitude -90 to 90, longitude -180 to 180.', ...at, field: 'lat' });
    } else if (p.lat === 0 && p.lon === 0) {
      out.push({ level: 'warn', msg: 'Repeater without a position: the radio puts it after the ones it can measure.', ...at, field: 'lat' });
    }
    if (!toneStandard(p.tone)) out.push({ level: 'warn', msg: `Repeater tone ${toneText(p.tone)} is not a standard one.`, ...at, field: 'tone' });
    if (!clean(p.name, LIM.rptName)) {
      out.push({ level: 'error', msg: 'Repeater name: up to 13 letters, digits and signs (ASCII).', ...at, field: 'name' });
    }
    if (p.mode !== '' && p.mode !== 'FM') {
      out.push({ level: 'warn', msg: "Not an FM repeater: the radio's Repeaters zone listens in FM.", ...at, field: 'name' });
    }
  });
}

/** Each satellite's problems that do not depend on the time, and the epoch of its elements when they are sound. */
interface SatelliteSeen {
  readonly found: readonly Problem[][];
  readonly epochs: readonly (number | undefined)[];
}

function satelliteProblems(sats: readonly Satellite[]): SatelliteSeen {
  const found: Problem[][] = [];
  const epochs: (number | undefined)[] = [];
  sats.forEach((s, sat) => {
    const out: Problem[] = [];
    const at = { level: 'error', part: 'sat', sat } as const;
    const who = s.name || `Satellite ${sat + 1}`;
    const tle = s.l1 ? tleCheck(s.l1, s.l2) : 'no orbit data yet (import a TLE file)';
    if (tle) out.push({ ...at, msg: `${who}: ${tle}.`, field: 'tle' });
    if (isDcs(s.tone)) out.push({ ...at, msg: `${who}: the SAT app sends a CTCSS tone only (no DCS).`, field: 'tone' });
    if (s.up !== 0 && !inRadio(s.up)) out.push({ ...at, msg: `${who}: uplink outside 16-1300 MHz.`, field: 'up' });
    if (!inRadio(s.down)) out.push({ ...at, msg: `${who}: no downlink frequency (16-1300 MHz).`, field: 'down' });
    found.push(out);
    epochs.push(tle ? undefined : tleEpoch(s.l1));
  });
  return { found, epochs };
}

function satelliteChecks(st: EditorState, now: number, out: Problem[]): void {
  if (st.sats.length > SAT.MAXSATS) {
    out.push({ level: 'error', msg: `${count(st.sats.length)} satellites: the radio holds 10.`, part: 'sat', sat: -1 });
  }
  const seen = kept(satellitesSeen, st.sats, () => satelliteProblems(st.sats));
  st.sats.forEach((s, sat) => {
    for (const p of seen.found[sat] ?? []) out.push(p);
    const epoch = seen.epochs[sat];
    if (epoch === undefined) return;
    const age = now - epoch;
    if (age > 30 * DAY) {
      const days = Math.floor(age / DAY);
      out.push({
        level: 'warn', part: 'sat', sat, field: 'age',
        msg: `${s.name || 'Satellite'}: orbit data ${days} days old; passes drift (get fresh elements).`,
      });
    }
  });
}

/**
 * Every problem of the state, in a fixed order: totals, zones, zone entries
 * with each record's own checks where it is first met, memories, receive
 * lists, talk group names, identity, repeaters, satellites. `now` dates the
 * satellites' element sets.
 */
export function check(st: EditorState, now: number = Date.now()): Problem[] {
  const out: Problem[] = [];
  const c = counts(st);
  const total = { level: 'error', part: 'ch', area: 'zones' } as const;
  if (c.zones > LIM.zones) out.push({ ...total, msg: `${count(c.zones)} zones: the radio holds 128.` });
  if (c.recs > LIM.recs) out.push({ ...total, msg: `${count(c.recs)} channels: the radio holds 4000.` });
  if (c.members > LIM.members) out.push({ ...total, msg: `${count(c.members)} zone entries: the radio holds 4096.` });
  zoneChecks(st, out);
  entryChecks(st, out);
  add(out, kept(memoriesSeen, st.mem, () => collect((o) => memoryChecks(st, o))));
  add(out, kept(listsSeen, st.rxg, () => collect((o) => listChecks(st, o))));
  add(out, kept(namesSeen, st.tgn, () => tgnProblems(st.tgn)));
  add(out, kept(identitySeen, st.ident, () => collect((o) => identityChecks(st, o))));
  add(out, kept(repeatersSeen, st.rpt, () => collect((o) => repeaterChecks(st, o))));
  satelliteChecks(st, now, out);
  return out;
}

// Each part's problems by the part itself: a part that is the same object has the same problems.
const memoriesSeen = new WeakMap<object, readonly Problem[]>();
const listsSeen = new WeakMap<object, readonly Problem[]>();
const namesSeen = new WeakMap<object, readonly Problem[]>();
const identitySeen = new WeakMap<object, readonly Problem[]>();
const repeatersSeen = new WeakMap<object, readonly Problem[]>();
const satellitesSeen = new WeakMap<object, SatelliteSeen>();

function kept<V>(cache: WeakMap<object, V>, part: object, work: () => V): V {
  const had = cache.get(part);
  if (had !== undefined) return had;
  const v = work();
  cache.set(part, v);
  return v;
}

function collect(fill: (out: Problem[]) => void): Problem[] {
  const out: Problem[] = [];
  fill(out);
  return out;
}

function add(out: Problem[], list: readonly Problem[]): void {
  for (const p of list) out.push(p);
}
