// Putting a confirmed import into the editor state in one step: a project
// replaces the state, a radio image the zones and channels, and channel rows go
// into zones or the memories by the destination the user chose, always within
// the radio's room, so an import never makes a state that cannot be written.
import type { Contact, EditorState, Rec, RxList, TalkGroupName, Zone } from '../core';
import { LIM, ascii, counts, fail, gc, newId, newRec, with_ } from '../core';
import type { ImageRead } from '../image';
import { memFit } from './memories';
import { mergeOwn, mergeTgn } from './merge';
import { fromProject } from './project';
import { withImage } from './with-image';
import { uniqueZoneName, zoneKey } from './zone-name';

/** A channel row of the import: the record's fields, the zone the row names ("" for none) and its file's name. */
export interface ImportChannel {
  readonly rec: Partial<Rec>;
  readonly zone: string;
  readonly file: string;
}

/** The parts of an import preview that are put into the state. */
export interface ImportPreview {
  /** a project object as read from JSON, or none */
  readonly project?: unknown;
  readonly image?: ImageRead | null | undefined;
  readonly channels: readonly ImportChannel[];
  /** the imported files name zones: a zone file, or a zone column in some row */
  readonly hasZones: boolean;
  /** the zones of a zone file; `members` are indexes into `channels` */
  readonly fileZones: readonly { readonly name: string; readonly members: readonly number[] }[];
  readonly lists: readonly RxList[];
  readonly contacts: readonly Contact[];
  readonly tgnames: readonly TalkGroupName[];
}

/** Where the channels go. */
export type ImportDest = 'zones' | 'new' | 'add' | 'replace' | 'split' | 'mem';

export interface ImportOptions {
  readonly dest: ImportDest;
  /** channels in one zone of a split (100 when not a whole number from 1) */
  readonly per?: number;
  /** the index of the zone shown, for "add" and "replace" */
  readonly zone?: number;
  /** take the imported receive lists */
  readonly lists?: boolean;
  /** take the imported contacts */
  readonly contacts?: boolean;
}

export interface ImportResult {
  /** the very state given when nothing changed */
  readonly state: EditorState;
  /** texts for the message after the import */
  readonly notes: readonly string[];
  /** channels placed, as new records or as memories */
  readonly put: number;
  /** the state was replaced by a project or an image */
  readonly whole: boolean;
}

const MHZ = 1e6;
const inMemBands = (hz: number): boolean => (hz >= 136 * MHZ && hz <= 174 * MHZ) || (hz >= 400 * MHZ && hz <= 480 * MHZ);
const counted = (n: number, word: string, words = word + 's'): string => `${n.toLocaleString()} ${n === 1 ? word : words}`;
const DEFAULT_PER = 100;

/** A file's name without a final .csv, .tsv, .txt, .xlsx or .xlsm. */
export const baseName = (file: string): string => file.replace(/\.(csv|tsv|txt|xlsx|xlsm)$/i, '');

/** A zone's name before it is made unique: cleaned to 16 characters and trimmed, "Imported" when nothing is left. */
const zoneNameOf = (name: string): string => ascii(name, LIM.zoneName).trim() || 'Imported';

/** The channels grouped by file, files in the order they first come. */
function byFile(channels: readonly ImportChannel[]): Map<string, number[]> {
  const out = new Map<string, number[]>();
  channels.forEach((c, i) => {
    const list = out.get(c.file);
    if (list) list.push(i);
    else out.set(c.file, [i]);
  });
  return out;
}

/**
 * The zones of one import being built: zones made and channels placed in one
 * pass, counting the room that is left; the state is put together once at the end.
 */
class Placing {
  readonly zones: Zone[];
  /** entries added to each zone, by zone index */
  private readonly added = new Map<number, string[]>();
  private readonly held = new Map<number, Set<string>>();
  private readonly recs: Record<string, Rec>;
  /** zones this import made, by name in any case */
  private readonly named = new Map<string, number>();
  /** record made for each channel row, by row index */
  private readonly made = new Map<number, string>();
  private recsLeft: number;
  private entriesLeft: number;
  /** rows left out for lack of room, each counted once */
  readonly left = new Set<number>();
  put = 0;

  constructor(private readonly st: EditorState, private readonly channels: readonly ImportChannel[]) {
    this.zones = st.zones.slice();
    this.recs = { ...st.recs };
    const c = counts(st);
    this.recsLeft = LIM.recs - c.recs;
    this.entriesLeft = LIM.members - c.members;
  }

  /** A new empty zone at the end, named uniquely; -1 when the radio holds no more zones. */
  makeZone(name: string): number {
    if (this.zones.length >= LIM.zones) return -1;
    const full = uniqueZoneName(this.zones.map((z) => z.name), zoneNameOf(name));
    this.zones.push({ id: newId(), name: full, members: [] });
    return this.zones.length - 1;
  }

  /** The zone this import made for a name (any case), made now when it has none yet; -1 when none could be made. */
  zoneFor(name: string): number {
    const key = zoneKey(zoneNameOf(name));
    let zi = this.named.get(key);
    if (zi === undefined) {
      zi = this.makeZone(name);
      this.named.set(key, zi);
    }
    return zi;
  }

  /**
   * Places channel row `i` at the end of zone `zi`: a new record the first
   * time the row is placed, the same record (shared) after that, never twice
   * in one zone. Once the channels or the zone entries are used up, every
   * further row is left out.
   */
  place(zi: number, i: number): void {
    if (zi < 0 || this.recsLeft <= 0 || this.entriesLeft <= 0) {
      this.left.add(i);
      return;
    }
    let id = this.made.get(i);
    const held = this.heldBy(zi);
    if (id !== undefined && held.has(id)) return;
    if (id === undefined) {
      const r = newRec({ ...this.channels[i]!.rec, id: '' });
      id = r.id;
      this.recs[id] = r;
      this.made.set(i, id);
      this.recsLeft--;
      this.put++;
    }
    held.add(id);
    this.entriesLeft--;
    const list = this.added.get(zi);
    if (list) list.push(id);
    else this.added.set(zi, [id]);
  }

  private heldBy(zi: number): Set<string> {
    let s = this.held.get(zi);
    if (!s) {
      s = new Set(this.zones[zi]!.members);
      this.held.set(zi, s);
    }
    return s;
  }

  /** The state with the zones and records placed, and the records no zone holds dropped. */
  state(): EditorState {
    const grown = this.added.size > 0 || this.zones.length !== this.st.zones.length;
    if (!grown) return gc(this.st);
    const zones = this.zones.map((z, zi) => {
      const add = this.added.get(zi);
      return add ? with_(z, { members: [...z.members, ...add] }) : z;
    });
    return gc(with_(this.st, { zones, recs: this.recs }));
  }
}

/** The channels placed by a destination other than the memories. */
function intoZones(st: EditorState, P: ImportPreview, opt: ImportOptions): { state: EditorState; left: number; put: number } {
  const ch = P.channels;
  let start = st;
  const dest = opt.dest;
  if ((dest === 'zones' || dest === 'new' || dest === 'split') && st.zones.length === 1 && !st.zones[0]!.members.length) {
    // The editor's empty starting zone gives way to the zones the import makes.
    start = with_(st, { zones: [] });
  }
  let shown = -1;
  if (dest === 'add' || dest === 'replace') {
    shown = opt.zone ?? -1;
    const z = Number.isInteger(shown) ? st.zones[shown] : undefined;
    if (!z) fail('Choose the zone to put the channels in.');
    if (dest === 'replace' && z.members.length) start = with_(st, { zones: with_(st.zones, { [shown]: with_(z, { members: [] }) }) });
  }
  const p = new Placing(start, ch);
  const all = ch.map((_, i) => i);

  if (dest === 'add' || dest === 'replace') {
    for (const i of all) p.place(shown, i);
  } else if (dest === 'zones' && P.hasZones && P.fileZones.length) {
    const named = new Set<number>();
    for (const fz of P.fileZones) {
      const zi = p.zoneFor(fz.name);
      for (const m of fz.members) {
        if (!Number.isInteger(m) || m < 0 || m >= ch.length) continue;
        named.add(m);
        p.place(zi, m);
      }
    }
    const rest = all.filter((i) => !named.has(i));
    if (rest.length) {
      const zi = p.makeZone('No zone');
      for (const i of rest) p.place(zi, i);
    }
  } else if (dest === 'zones' && P.hasZones) {
    for (const i of all) {
      const c = ch[i]!;
      p.place(p.zoneFor(c.zone.trim() ? c.zone : baseName(c.file)), i);
    }
  } else if (dest === 'split') {
    const per = Number.isInteger(opt.per) && opt.per! >= 1 ? opt.per! : DEFAULT_PER;
    for (const [file, rows] of byFile(ch)) {
      const base = baseName(file);
      for (let k = 0; k * per < rows.length; k++) {
        const num = String(k + 1);
        const name = `${ascii(base, LIM.zoneName - 1 - num.length).trim() || 'Imported'} ${num}`;
        const zi = p.makeZone(name);
        for (const i of rows.slice(k * per, (k + 1) * per)) p.place(zi, i);
      }
    }
  } else {
    // "new", and "zones" when the files name none: a zone per file.
    for (const [file, rows] of byFile(ch)) {
      const zi = p.makeZone(baseName(file));
      for (const i of rows) p.place(zi, i);
    }
  }
  const next = p.state();
  // The editor's zones are never none: when the empty starting zone gave way
  // and nothing could be placed, the state stays as it was.
  return { state: next.zones.length ? next : st, left: p.left.size, put: p.put };
}

/** The channels put into the memories: FM and other modes within the memory bands, as many as fit. */
function intoMemories(st: EditorState, P: ImportPreview, notes: string[]): { state: EditorState; put: number } {
  let notFm = 0;
  let outside = 0;
  let noRoom = 0;
  const add: Rec[] = [];
  const room = Math.max(0, LIM.memN - st.mem.length);
  for (const c of P.channels) {
    const r = newRec({ ...c.rec, id: '' });
    if (!(r.mode === 0 || r.mode >= 1000)) notFm++;
    else if (!inMemBands(r.rx) || (r.tx !== 0 && !inMemBands(r.tx))) outside++;
    else if (add.length >= room) noRoom++;
    else add.push(memFit(r));
  }
  if (notFm) notes.push(`${notFm.toLocaleString()} not FM: Memories are FM only`);
  if (outside) notes.push(`${outside.toLocaleString()} outside 136-174 / 400-480 MHz`);
  if (noRoom) notes.push(`${noRoom.toLocaleString()} left out: Memories hold ${LIM.memN}`);
  if (!add.length) return { state: st, put: 0 };
  return { state: with_(st, { mem: [...st.mem, ...add], memKnown: true }), put: add.length };
}

/** Receive list k of the import in place of list k of the state: its name and its first 12 talk groups. */
function withLists(st: EditorState, lists: readonly RxList[]): EditorState {
  let rxg = st.rxg;
  lists.slice(0, LIM.rxgLists).forEach((l, k) => {
    const tgs = l.tgs.filter((t) => Number.isInteger(t) && t >= 1 && t <= LIM.tgMax).slice(0, LIM.rxgN);
    const cur = rxg[k]!;
    const name = ascii(l.name, LIM.rxgName);
    if (cur.name === name && cur.tgs.length === tgs.length && cur.tgs.every((t, j) => t === tgs[j])) return;
    rxg = with_(rxg, { [k]: { name, tgs } });
  });
  return with_(st, { rxg });
}

/**
 * Puts a confirmed import into the state. Only a project that cannot be read
 * fails (with the reader's sentence); every limit of the radio leaves channels
 * or names out and says so in a note. The caller commits the state as one
 * step when it is not the one given.
 */
export function applyImport(st: EditorState, P: ImportPreview, opt: ImportOptions): ImportResult {
  if (P.project) {
    const read = fromProject(P.project);
    const state = read.state.own.length ? read.state : with_(read.state, { own: st.own });
    return { state, notes: read.notes, put: 0, whole: true };
  }
  if (P.image) {
    if (!P.image.found) return { state: st, notes: ['the image has no zones'], put: 0, whole: false };
    return { state: withImage(st, P.image), notes: [], put: 0, whole: true };
  }

  const notes: string[] = [];
  let state = st;
  let put = 0;
  if (P.channels.length) {
    if (opt.dest === 'mem') {
      ({ state, put } = intoMemories(st, P, notes));
    } else {
      const z = intoZones(st, P, opt);
      ({ state, put } = z);
      if (z.left) {
        notes.push(`${counted(z.left, 'channel')} left out: no room (${LIM.zones} zones, ${LIM.recs} channels, ${LIM.members} zone entries)`);
      }
    }
  }
  if (opt.lists && P.lists.length) {
    state = withLists(state, P.lists);
    notes.push(`receive lists 1-${Math.min(P.lists.length, LIM.rxgLists)} replaced`);
  }
  if (opt.contacts && P.contacts.length) state = mergeOwn(state, P.contacts);
  if (P.tgnames.length) {
    const m = mergeTgn(state, P.tgnames);
    state = m.state;
    if (m.left) notes.push(`${counted(m.left, 'talk group name')} left out: the radio holds ${LIM.tgnN}`);
  }
  return { state, notes, put, whole: false };
}
