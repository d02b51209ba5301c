// The project file: everything the user edits, as one JSON object. The same
// object, unindented, is the autosave record. The reader takes nothing on
// faith: every value is range-tested and replaced by its default or left out,
// and members it does not know are ignored, so older and hand-edited files open.
import type { Contact, EditorState, IdentNumber, Identity, Preserved, Rec, Repeater, Satellite, TalkGroupName, Zone } from '../core';
import { IDENT_NUMBERS, LIM, TGN_KINDS, ascii, fail, fromBase64, isModeValue, newId, newRec, newState } from '../core';
import { KEEP, KEEP_TN, layout } from '../image';
import { LEAVE, EXTRA, setTable } from '../settings';
import { RMAX, newRpt } from '../rpt';
import { SAT } from '../sat';
import { pixelsFromBoot } from '../boot';

/** The mark by which a project file is recognised. */
export const PROJECT_FORMAT = 'quelta-dm32-channel-manager';
/** The version this build writes, and the newest it reads. */
export const PROJECT_VERSION = 1;

/** A channel record as the project file holds it: every field but the identifier, with `null` for no preserved bits. */
export type ProjectRecord = Omit<Rec, 'id' | 'x'> & { readonly x: Preserved | null };

/** The project file's object, members in the order they are written. */
export interface Project {
  readonly format: string;
  readonly version: number;
  readonly firmware: string;
  readonly saved: string;
  readonly zones: readonly { readonly name: string; readonly members: readonly number[]; readonly x: readonly number[] | null }[];
  readonly records: readonly ProjectRecord[];
  readonly rxg: readonly { readonly name: string; readonly tgs: readonly number[] }[];
  readonly memories: readonly ProjectRecord[];
  readonly memKnown: boolean;
  readonly identity: Identity;
  readonly contacts: readonly Contact[];
  readonly talkgroupNames: readonly { readonly type: string; readonly number: number; readonly name: string }[];
  readonly base: Readonly<Record<string, string>> | null;
  readonly repeaters: readonly Omit<Repeater, 'id'>[];
  readonly satellites: readonly Satellite[];
  readonly position: { readonly lat: number; readonly lon: number } | null;
  readonly settings: {
    readonly version: string;
    readonly rows: Readonly<Record<string, number>>;
    readonly extra: Readonly<Record<string, number>>;
  };
  readonly bootPicture: { readonly data: string; readonly name: string } | null;
}

/** What the reader gives: the new state and the notes about what it repaired or left out. */
export interface ProjectRead {
  readonly state: EditorState;
  readonly notes: readonly string[];
}

const recordOf = (r: Rec): ProjectRecord => ({
  name: r.name, rx: r.rx, tx: r.tx, mode: r.mode, wide: r.wide, rxTone: r.rxTone, txTone: r.txTone,
  cc: r.cc, ts: r.ts, tg: r.tg, group: r.group, power: r.power, sq: r.sq, rxg: r.rxg, skip: r.skip,
  x: r.x ? { f26: r.x.f26, f28: r.x.f28, s35: r.x.s35.slice() } : null,
});

const kindLabel = (kind: number): string => TGN_KINDS.find((k) => k.v === kind)?.label ?? String(kind);

/** The date of saving, YYYY-MM-DD in UTC. */
export const savedDate = (now: Date): string => now.toISOString().slice(0, 10);

/**
 * The project object of a state. Records are numbered as on the radio (where
 * the zones first meet them), so a shared record is written once and each zone
 * lists it by number. `now` dates the file.
 */
export function toProject(st: EditorState, now: Date = new Date()): Project {
  const number = new Map<string, number>();
  const records: ProjectRecord[] = [];
  for (const id of layout(st).ids) {
    const r = Object.hasOwn(st.recs, id) ? st.recs[id] : undefined;
    if (!r) continue;
    number.set(id, records.length);
    records.push(recordOf(r));
  }
  const base = st.base
    ? Object.fromEntries([...KEEP, KEEP_TN].flatMap((k) => (st.base?.[k.name] !== undefined ? [[k.name, st.base[k.name]!]] : [])))
    : null;
  return {
    format: PROJECT_FORMAT,
    version: PROJECT_VERSION,
    firmware: 'Quelta DM-32 ' + (st.setVer || '1.3'),
    saved: savedDate(now),
    zones: st.zones.map((z) => ({
      name: z.name,
      members: z.members.flatMap((id) => (number.has(id) ? [number.get(id)!] : [])),
      x: z.x ? z.x.slice() : null,
    })),
    records,
    rxg: st.rxg.map((l) => ({ name: l.name, tgs: l.tgs.slice() })),
    memories: st.mem.map(recordOf),
    memKnown: st.memKnown,
    identity: {
      known: st.ident.known, call: st.ident.call, ssid: st.ident.ssid, dmrId: st.ident.dmrId, nxdnId: st.ident.nxdnId,
      nxdnTg: st.ident.nxdnTg, nxdnRan: st.ident.nxdnRan, p25Nac: st.ident.p25Nac, p25Tg: st.ident.p25Tg, p25Off: st.ident.p25Off,
    },
    contacts: st.own.map((c) => ({ id: c.id, call: c.call, name: c.name })),
    talkgroupNames: st.tgn.map((t) => ({ type: kindLabel(t.kind), number: t.num, name: t.name })),
    base,
    repeaters: st.rpt.map((p) => ({ name: p.name, rx: p.rx, tx: p.tx, tone: p.tone, lat: p.lat, lon: p.lon, wide: p.wide, mode: p.mode })),
    satellites: st.sats.map((s) => ({ name: s.name, num: s.num, l1: s.l1, l2: s.l2, down: s.down, up: s.up, tone: s.tone, note: s.note })),
    position: st.where ? { lat: st.where.lat, lon: st.where.lon } : null,
    settings: { version: st.setVer, rows: { ...st.setEdits }, extra: { ...st.setExtra } },
    bootPicture: st.boot ? { data: st.boot.data, name: st.boot.name } : null,
  };
}

/** What the Save command shows once the file is downloaded. */
export const PROJECT_SAVED_MESSAGE = 'Project saved (zones, channels, lists, Memories, identity, your contacts).';

/** The file the Save command downloads: its name and its text, indented by one space per level. */
export function projectFile(st: EditorState, now: Date = new Date()): { readonly name: string; readonly text: string } {
  return { name: `quelta-dm32-channels-${savedDate(now)}.json`, text: JSON.stringify(toProject(st, now), null, 1) };
}

// ---- Reading: small guards that accept anything JSON can hold and never throw.

type Obj = Readonly<Record<string, unknown>>;

const isObj = (v: unknown): v is Obj => typeof v === 'object' && v !== null && !Array.isArray(v);
const listOf = (v: unknown): readonly unknown[] => (Array.isArray(v) ? v : []);
const objects = (v: unknown): Obj[] => listOf(v).filter(isObj);

/**
 * A number, or a text that reads as one. Other values (objects, flags, null)
 * are not converted: their conversion could run a member called "valueOf".
 */
function num(v: unknown): number {
  if (typeof v === 'number') return v;
  if (typeof v === 'string' && v.trim() !== '') return Number(v);
  return Number.NaN;
}

/** A whole number in a range: the value taken to the nearest whole number when finite and in range, else `def`. */
function whole(v: unknown, lo: number, hi: number, def: number): number {
  const n = num(v);
  return Number.isFinite(n) && n >= lo && n <= hi ? Math.round(n) + 0 : def;
}

/** A number in a range as it is (no rounding), else `def`. */
function within(v: unknown, lo: number, hi: number, def: number): number {
  const n = num(v);
  return Number.isFinite(n) && n >= lo && n <= hi ? n : def;
}

const text = (v: unknown): string => (typeof v === 'string' ? v : typeof v === 'number' && Number.isFinite(v) ? String(v) : '');

/** true, a number other than 0, or the text "true", "yes" or "1". */
function trueLike(v: unknown): boolean {
  if (typeof v === 'boolean') return v;
  if (typeof v === 'number') return Number.isFinite(v) && v !== 0;
  return typeof v === 'string' && /^(true|yes|1)$/i.test(v.trim());
}

const U32 = 0xffffffff;
const U16 = 0xffff;

function readBits(v: unknown): Preserved | undefined {
  if (!isObj(v) || !Array.isArray(v.s35) || v.s35.length !== 5) return undefined;
  const x = {
    f26: whole(v.f26, 0, 255, 0) & 0x80,
    f28: whole(v.f28, 0, 255, 0) & 0xe0,
    s35: v.s35.map((b) => whole(b, 0, 255, 0)),
  };
  // Bits that are all zero are no bits: the record then has none.
  return x.f26 || x.f28 || x.s35.some((b) => b) ? x : undefined;
}

function readRec(o: Obj, mem: boolean, notes: string[]): Rec {
  const given = text(o.name);
  const name = ascii(given, mem ? LIM.memName : LIM.chName);
  if (given.length > name.length) notes.push(`name "${given}" cut`);
  const mode = num(o.mode);
  return newRec({
    name,
    rx: whole(o.rx, 0, U32, 0),
    tx: whole(o.tx, 0, U32, 0),
    mode: !mem && isModeValue(mode) ? mode : 0,
    wide: o.wide !== false,
    rxTone: whole(o.rxTone, 0, U16, 0),
    txTone: whole(o.txTone, 0, U16, 0),
    cc: whole(o.cc, 0, 15, 1),
    ts: num(o.ts) === 2 ? 2 : 1,
    tg: whole(o.tg, 0, U32, 0),
    group: o.group !== false,
    power: whole(o.power, 0, 3, 0),
    sq: whole(o.sq, 0, 10, 0),
    rxg: whole(o.rxg, 0, 16, 0),
    skip: trueLike(o.skip),
    x: readBits(o.x),
  });
}

/** The zones, and only the records they name: a record no zone holds would not stay in the state. */
function readZones(j: Obj, notes: string[]): Pick<EditorState, 'zones' | 'recs'> {
  const records = listOf(j.records);
  const read = new Map<number, Rec>();
  const recs: Record<string, Rec> = {};
  const zones: Zone[] = objects(j.zones).map((z) => {
    const members: string[] = [];
    for (const v of listOf(z.members)) {
      const i = num(v);
      const o = Number.isInteger(i) ? records[i] : undefined;
      if (!isObj(o)) continue;
      let r = read.get(i);
      if (!r) {
        r = readRec(o, false, notes);
        read.set(i, r);
        recs[r.id] = r;
      }
      members.push(r.id);
    }
    const x = Array.isArray(z.x) && z.x.length === 4 ? z.x.map((b) => whole(b, 0, 255, 255)) : undefined;
    return { id: newId(), name: ascii(text(z.name), LIM.zoneName), members, ...(x ? { x } : {}) };
  });
  return { zones: zones.length ? zones : newState().zones, recs };
}

function readLists(v: unknown): EditorState['rxg'] {
  const given = listOf(v);
  return Array.from({ length: LIM.rxgLists }, (_, k) => {
    const o = given[k];
    if (!isObj(o)) return { name: '', tgs: [] };
    const tgs = listOf(o.tgs).map((t) => whole(t, 1, LIM.tgMax, 0)).filter((t) => t > 0).slice(0, LIM.rxgN);
    return { name: ascii(text(o.name), LIM.rxgName), tgs };
  });
}

function readIdentity(v: unknown, def: Identity): Identity {
  if (!isObj(v)) return def;
  return {
    known: trueLike(v.known),
    call: text(v.call).toUpperCase().replace(/[^A-Z0-9]/g, '').slice(0, LIM.call),
    ...Object.fromEntries(IDENT_NUMBERS.map(({ key, max, def }) => [key, whole(v[key], 0, max, def)])) as Record<IdentNumber, number>,
    p25Off: trueLike(v.p25Off),
  };
}

function readContacts(v: unknown): EditorState['own'] {
  return objects(v).flatMap((c) => {
    const n = num(c.id);
    const id = n > 0 && n < 16777216 ? Math.round(n) : 0;
    // 0.4 is above 0 but rounds to no ID; so does 16777215.6 to one too large.
    if (id < 1 || id > LIM.tgMax) return [];
    return [{ id, call: ascii(text(c.call), LIM.idCall), name: ascii(text(c.name), LIM.idName) }];
  });
}

const HEX = /^[0-9a-fA-F]*$/;
const hexOf = (v: unknown, bytes: number): string | undefined =>
  typeof v === 'string' && v.length === bytes * 2 && HEX.test(v) ? v.toLowerCase() : undefined;

/** The kept bytes, only when the four areas are all right; "tn" only when it is right too. */
function readBase(v: unknown): EditorState['base'] {
  if (!isObj(v)) return undefined;
  const base: Record<string, string> = {};
  for (const k of KEEP) {
    const h = hexOf(v[k.name], k.to - k.from);
    if (h === undefined) return undefined;
    base[k.name] = h;
  }
  const tn = hexOf(v[KEEP_TN.name], KEEP_TN.to - KEEP_TN.from);
  if (tn !== undefined) base[KEEP_TN.name] = tn;
  return base;
}

function readRepeaters(v: unknown): Repeater[] {
  return objects(v).slice(0, RMAX).map((p) => newRpt({
    name: ascii(text(p.name), LIM.rptName),
    rx: whole(p.rx, 0, U32, 0),
    tx: whole(p.tx, 0, U32, 0),
    tone: whole(p.tone, 0, U16, 0),
    lat: within(p.lat, -90, 90, 0),
    lon: within(p.lon, -180, 180, 0),
    wide: p.wide !== false,
    mode: typeof p.mode === 'string' ? p.mode.slice(0, 12) : 'FM',
  }));
}

function readSatellites(v: unknown): Satellite[] {
  return objects(v).slice(0, SAT.MAXSATS).map((s) => ({
    name: ascii(text(s.name), SAT.NAME_MAX),
    num: whole(s.num, 0, 99999, 0),
    l1: text(s.l1).slice(0, SAT.LINE_LEN),
    l2: text(s.l2).slice(0, SAT.LINE_LEN),
    down: whole(s.down, 0, LIM.rxMax, 0),
    up: whole(s.up, 0, LIM.rxMax, 0),
    tone: whole(s.tone, 0, U16, 0),
    note: ascii(text(s.note), SAT.NOTE_W),
  }));
}

function readPosition(v: unknown): EditorState['where'] {
  if (!isObj(v)) return undefined;
  const lat = within(v.lat, -90, 90, Number.NaN);
  const lon = within(v.lon, -180, 180, Number.NaN);
  return Number.isNaN(lat) || Number.isNaN(lon) ? undefined : { lat, lon };
}

function readSettings(v: unknown, notes: string[]): Pick<EditorState, 'setVer' | 'setEdits' | 'setExtra'> {
  const def = newState();
  if (!isObj(v)) return { setVer: def.setVer, setEdits: {}, setExtra: {} };
  const given = text(v.version);
  const table = setTable(given);
  const setVer = table ? given : def.setVer;
  const rows = (table ?? setTable(setVer))?.rows ?? [];
  const setEdits: Record<string, number> = {};
  if (isObj(v.rows)) {
    for (const [key, value] of Object.entries(v.rows)) {
      const row = rows.find((r) => r.key === key);
      const idx = row && row.n > 0 && !Object.hasOwn(LEAVE, key) ? whole(value, 0, row.n - 1, -1) : -1;
      if (idx < 0) notes.push(`setting ${key} left out`);
      else setEdits[key] = idx;
    }
  }
  const setExtra: Record<string, number> = {};
  if (isObj(v.extra)) {
    for (const [key, value] of Object.entries(v.extra)) {
      const e = EXTRA.find((x) => x.key === key);
      if (!e) continue;
      const n = num(value);
      if (Number.isFinite(n) && n >= e.min && n <= e.max) setExtra[key] = Math.round(n) + 0;
    }
  }
  return { setVer, setEdits, setExtra };
}

function readBoot(v: unknown): EditorState['boot'] {
  if (!isObj(v) || typeof v.data !== 'string') return undefined;
  const bytes = fromBase64(v.data);
  if (!bytes || !pixelsFromBoot(bytes)) return undefined;
  return { data: v.data, name: typeof v.name === 'string' ? v.name.slice(0, 80) : 'picture' };
}

function readTgn(v: unknown): TalkGroupName[] {
  const out: TalkGroupName[] = [];
  for (const t of objects(v)) {
    if (out.length >= LIM.tgnN) break;
    const type = text(t.type).toUpperCase();
    const kind = TGN_KINDS.find((k) => k.label === type);
    const num = whole(t.number, 1, LIM.tgMax, 0);
    const name = ascii(text(t.name), LIM.tgnName);
    if (kind && num && name.trim()) out.push({ kind: kind.v, num, name });
  }
  return out;
}

/**
 * A new state from a project object read from JSON text, and notes about what
 * was cut or left out. Refuses only an object that is not a project and a
 * project from a newer version; everything else is repaired or dropped.
 */
export function fromProject(j: unknown): ProjectRead {
  if (!isObj(j) || j.format !== PROJECT_FORMAT) fail('not a Quelta Channel Manager project');
  if (num(j.version) > PROJECT_VERSION) fail('this project is from a newer Channel Manager');
  const notes: string[] = [];
  const def = newState();
  const { zones, recs } = readZones(j, notes);
  const state: EditorState = {
    ...def,
    zones,
    recs,
    rxg: Array.isArray(j.rxg) ? readLists(j.rxg) : def.rxg,
    mem: objects(j.memories).slice(0, LIM.memN).map((o) => readRec(o, true, notes)),
    memKnown: trueLike(j.memKnown),
    ident: readIdentity(j.identity, def.ident),
    own: readContacts(j.contacts),
    tgn: readTgn(j.talkgroupNames),
    base: readBase(j.base),
    rpt: readRepeaters(j.repeaters),
    sats: readSatellites(j.satellites),
    where: readPosition(j.position),
    ...readSettings(j.settings, notes),
    boot: readBoot(j.bootPicture),
  };
  return { state, notes };
}
