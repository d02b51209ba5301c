// The import preview: every file of an import read and recognised and every row converted,
// before anything in the editor changes. The files help each other whatever their order:
// contact files name the talk groups of channel files, receive group list files name their
// lists, and zone files put their channels into zones; so the files are read in passes.
import { LIM, TGN_KINDS, ascii, type Contact, type RxList, type TalkGroupName } from '../core';
import { IMG, parseImage, type ImageRead, type RadioIdRow } from '../image';
import {
  MATCHABLE, channelName, channelReader, contactsOf, csvSteps, decodeText, detect, finish, headerless, listsOf, noHeader,
  radioIdOf, readContext, tgnamesOf, zonesOf,
  type ChColMap, type ChannelRec, type CsvRecord, type CsvTable, type FileKind, type Skipped, type TgRef,
} from '../csv';
import type { ImportChannel, ImportPreview } from './import';
import { PROJECT_FORMAT } from './project';

/** A file to preview: its name and bytes, or its name and why it could not be read. */
export type ImportInput =
  | { readonly name: string; readonly bytes: Uint8Array }
  | { readonly name: string; readonly error: string };

export interface PreviewOptions {
  /** started from the talk group names view, where a bare "ID, Name" list is talk group names */
  readonly tgMode?: boolean;
  /** the kind of talk group name rows without a type: 1 DMR, 2 P25, 3 NXDN (1 when not given) */
  readonly tgKind?: number;
  /** column maps chosen by the user or remembered, by file name */
  readonly maps?: ReadonlyMap<string, Partial<ChColMap>>;
}

/** What the preview says about one file. */
export interface FileEntry {
  readonly name: string;
  readonly kind: FileKind;
  readonly label: string;
  /** what was understood: channels, contacts, entries, names, zones or lists */
  readonly count: number;
  readonly skipped: readonly Skipped[];
  /** skipped rows beyond those listed (a RadioID list lists only its first 50) */
  readonly unlisted: number;
  readonly notes: readonly string[];
  /** CSV files only: the header, the first 60 rows and the number of rows */
  readonly csv?: boolean;
  readonly header?: readonly string[];
  readonly sample?: readonly CsvRecord[];
  readonly rows?: number;
}

/** A channel as it will be imported, with where it came from and what had to be assumed. */
export interface PreviewChannel extends ImportChannel {
  readonly rec: ChannelRec;
  readonly line: number;
  readonly notes: readonly string[];
}

export interface Preview extends ImportPreview {
  readonly files: readonly FileEntry[];
  readonly channels: readonly PreviewChannel[];
  readonly radioid: readonly RadioIdRow[] | null;
  /** the name of the file the RadioID list came from, "" without one */
  readonly radioidFile: string;
  readonly project: Readonly<Record<string, unknown>> | undefined;
  readonly image: ImageRead | null;
  readonly tgKind: number;
}

/** The words for each kind of file. */
export const KIND_LABEL: Readonly<Record<FileKind, string>> = Object.freeze({
  mapped: 'Channels (your columns)',
  chirp: 'CHIRP CSV',
  quelta: 'Quelta CSV',
  cps: 'DM-32 CPS channels',
  repeaters: 'Repeater list',
  generic: 'Channel list (CSV)',
  'cps-zones': 'DM-32 CPS zones',
  'cps-lists': 'DM-32 CPS receive group lists',
  tgnames: 'Talk group names',
  contacts: 'Contacts (DMR IDs and talk groups)',
  radioid: 'RadioID user list',
  project: 'Quelta project',
  image: 'Radio channel area image',
  unknown: 'Not recognised',
});

const CHANNEL_KINDS: ReadonlySet<FileKind> = new Set<FileKind>(['chirp', 'quelta', 'cps', 'repeaters', 'generic', 'mapped']);
/** Names that say a file is text, whatever its length. */
const TEXT_NAME = /\.(?:csv|tsv|txt|json|xlsx|xlsm)$/i;
const TYPE_COLUMNS = ['type', 'kind', 'system type', 'protocol'];
const SAMPLE_ROWS = 60;
const RADIOID_LISTED = 50;
/** Rows read between two yields, once the readers' code is warm; the first parts are smaller, as cold code is slower. */
const ROW_PART = 2000;
const FIRST_PART = 100;

const counted = (n: number, word: string, words = word + 's'): string => `${n.toLocaleString()} ${n === 1 ? word : words}`;

/** Whether a CSV file's columns can be matched by the user. */
export const matchable = (f: FileEntry): boolean => !!f.csv && MATCHABLE.has(f.kind) && (f.header?.length ?? 0) > 0;

/** A file entry while the passes fill it in. */
interface Entry {
  name: string;
  kind: FileKind;
  label: string;
  count: number;
  skipped: Skipped[];
  unlisted: number;
  notes: string[];
  csv?: boolean;
  header?: readonly string[];
  sample?: readonly CsvRecord[];
  rows?: number;
}

/** Whether the first character that is not white space is "{". */
function looksLikeJson(text: string): boolean {
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c === 0x20 || c === 0x09 || c === 0x0a || c === 0x0d || c === 0xfeff) continue;
    return c === 0x7b;
  }
  return false;
}

/**
 * Counts the work of the passes, so the fraction done can be told between parts: a file's bytes
 * once for reading them and once more for its rows.
 */
class Work {
  private done = 0;
  constructor(readonly total: number) {}
  add(units: number): number {
    this.done += units;
    return Math.min(1, this.done / Math.max(1, this.total));
  }
}

/**
 * The rows of a table read by `read` a part at a time, yielding the fraction of the import done
 * after each part; `weight` is the share of the work the rows stand for.
 */
function* inParts(rows: readonly CsvRecord[], weight: number, work: Work, read: (part: readonly CsvRecord[]) => void):
  Generator<number, void, void> {
  if (!rows.length) {
    work.add(weight);
    return;
  }
  for (let at = 0, size = FIRST_PART; at < rows.length; at += size, size = Math.min(ROW_PART, size * 2)) {
    const part = rows.slice(at, at + size);
    read(part);
    yield work.add((weight * part.length) / rows.length);
  }
}

/**
 * Builds the import preview, yielding the fraction done (0 to 1) between parts of the work so
 * that a long file can be read between redraws; `previewFrom` runs it at once. Reads nothing but
 * its inputs and changes nothing; never throws on what the files hold.
 */
export function* previewSteps(inputs: readonly ImportInput[], opt: PreviewOptions = {}): Generator<number, Preview, void> {
  const maps = opt.maps ?? new Map<string, Partial<ChColMap>>();
  const tgKind = TGN_KINDS.some((k) => k.v === opt.tgKind) ? opt.tgKind! : 1;
  const work = new Work(inputs.reduce((n, i) => n + ('bytes' in i ? 2 * i.bytes.length : 0), 0));
  const entries: Entry[] = [];
  const tables: (CsvTable | undefined)[] = [];
  let image: ImageRead | null = null;
  let project: Readonly<Record<string, unknown>> | undefined;

  // 1. What each file is.
  for (const input of inputs) {
    const e: Entry = { name: input.name, kind: 'unknown', label: '', count: 0, skipped: [], unlisted: 0, notes: [] };
    entries.push(e);
    tables.push(undefined);
    if (!('bytes' in input)) {
      e.notes.push(input.error);
      e.label = KIND_LABEL.unknown;
      continue;
    }
    const bytes = input.bytes;
    if (bytes.length === IMG.SIZE && !TEXT_NAME.test(input.name)) {
      image = parseImage(bytes);
      e.kind = 'image';
      if (!image.found) e.notes.push('no QLC1 header: no zones in it');
      e.count = Object.keys(image.recs).length;
      e.notes.push(...image.notes);
      yield work.add(2 * bytes.length);
      continue;
    }
    const text = decodeText(bytes);
    yield work.add(0);
    if (looksLikeJson(text)) {
      try {
        const v: unknown = JSON.parse(text);
        if (v && typeof v === 'object' && !Array.isArray(v) && (v as { format?: unknown }).format === PROJECT_FORMAT) {
          project = v as Record<string, unknown>;
          e.kind = 'project';
          const records = project.records;
          e.count = Array.isArray(records) ? records.length : 0;
        }
      } catch (err) {
        e.notes.push('not valid JSON: ' + (err instanceof Error ? err.message : String(err)));
      }
      yield work.add(2 * bytes.length);
      continue;
    }
    const steps = csvSteps(text);
    let read = 0;
    let r = steps.next();
    for (; !r.done; r = steps.next()) {
      // Characters stand for bytes here: near enough for a progress bar.
      const now = Math.min(bytes.length, r.value);
      yield work.add(now - read);
      read = now;
    }
    yield work.add(bytes.length - read);
    const table = noHeader(r.value.header) ? headerless(r.value) : r.value;
    tables[tables.length - 1] = table;
    e.csv = true;
    e.header = table.header;
    e.sample = table.rows.slice(0, SAMPLE_ROWS);
    e.rows = table.rows.length;
    e.kind = maps.has(input.name) ? 'mapped' : detect(table.header, opt.tgMode ?? false);
    if (e.kind === 'unknown') {
      e.notes.push(`its columns: ${table.header.slice(0, 10).join(', ')}. Match the columns to say which holds the receive frequency, the name and the rest.`);
    }
  }
  const weightOf = (i: number): number => {
    const input = inputs[i]!;
    return 'bytes' in input ? input.bytes.length : 0;
  };
  const files = (kinds: ReadonlySet<FileKind> | FileKind): number[] =>
    entries.flatMap((e, i) => ((typeof kinds === 'string' ? e.kind === kinds : kinds.has(e.kind)) && tables[i] ? [i] : []));

  // 2. Contacts and RadioID lists: channel files name their talk groups by the contacts' names.
  const contactMap = new Map<string, TgRef>();
  const contacts = new Map<number, Contact>();
  let radioid: RadioIdRow[] | null = null;
  let radioidFile = '';
  for (const i of entries.flatMap((e, k) => ((e.kind === 'contacts' || e.kind === 'radioid') && tables[k] ? [k] : []))) {
    const e = entries[i]!;
    const t = tables[i]!;
    if (e.kind === 'contacts') {
      let groups = 0;
      yield* inParts(t.rows, weightOf(i), work, (part) => {
        const got = contactsOf(t.header, part);
        e.skipped.push(...got.skipped);
        e.count += got.list.length;
        for (const c of got.list) {
          const key = (c.alias || c.call).toUpperCase();
          if (key) contactMap.set(key, { tg: c.id, group: c.group !== false });
          if (c.group === true) groups++;
          else contacts.set(c.id, { id: c.id, call: ascii(c.call, LIM.idCall).trimEnd(), name: ascii(c.alias, LIM.idName).trimEnd() });
        }
      });
      if (groups) e.notes.push(`${counted(groups, 'talk group name')}: used to fill in the channels' talk groups (the radio keeps no talk group names)`);
    } else {
      const list: RadioIdRow[] = [];
      let skips = 0;
      yield* inParts(t.rows, weightOf(i), work, (part) => {
        const got = radioIdOf(t.header, part);
        for (const row of got.list) list.push(row);
        for (const s of got.skipped) if (skips++ < RADIOID_LISTED) e.skipped.push(s);
      });
      e.unlisted = Math.max(0, skips - RADIOID_LISTED);
      e.count = list.length;
      radioid = list;
      radioidFile = e.name;
    }
  }

  // 3. Talk group names.
  const tgnames: TalkGroupName[] = [];
  const asked = TGN_KINDS.find((k) => k.v === tgKind)!;
  for (const i of files('tgnames')) {
    const e = entries[i]!;
    const t = tables[i]!;
    let cut = 0;
    yield* inParts(t.rows, weightOf(i), work, (part) => {
      const got = tgnamesOf(t.header, part, tgKind);
      for (const n of got.list) tgnames.push(n);
      e.skipped.push(...got.skipped);
      e.count += got.list.length;
      cut += got.cut;
    });
    if (cut) e.notes.push(`${counted(cut, 'name')} cut to 12 characters`);
    if (!t.header.some((h) => TYPE_COLUMNS.includes(h.trim().toLowerCase()))) e.notes.push(`no type column: taken as ${asked.label}`);
  }

  // 4. Receive group lists: members are talk group numbers or contacts' names.
  const lists: RxList[] = [];
  const listMap = new Map<string, number>();
  for (const i of files('cps-lists')) {
    const e = entries[i]!;
    const t = tables[i]!;
    const rows = listsOf(t.header, t.rows);
    e.count = rows.length;
    for (const l of rows) {
      if (lists.length >= LIM.rxgLists) {
        e.skipped.push({ line: l.line, reason: `the radio holds ${LIM.rxgLists} receive lists` });
        continue;
      }
      const tgs: number[] = [];
      let over = false;
      for (const m of l.members) {
        const n = /^\d+$/.test(m) ? Number(m) : (contactMap.get(m.toUpperCase())?.tg ?? 0);
        if (!n) e.notes.push(`list "${l.name}": "${m}" not found in the contacts`);
        else if (n > LIM.tgMax) e.notes.push(`list "${l.name}": talk group "${m}" left out: 1-${LIM.tgMax}`);
        else if (tgs.includes(n)) continue;
        else if (tgs.length >= LIM.rxgN) over = true;
        else tgs.push(n);
      }
      if (over) e.notes.push(`list "${l.name}": more than ${LIM.rxgN} talk groups, the rest left out`);
      const full = ascii(l.name);
      const name = ascii(l.name, LIM.rxgName).trimEnd();
      lists.push({ name, tgs });
      listMap.set(l.name.toUpperCase(), lists.length);
      if (full.length > LIM.rxgName) e.notes.push(`list "${l.name}" named "${name}" (${LIM.rxgName} characters)`);
    }
    yield work.add(weightOf(i));
  }

  // 5. Channel files, each read with the contacts and lists of the whole import.
  const channels: PreviewChannel[] = [];
  for (const i of files(CHANNEL_KINDS)) {
    const e = entries[i]!;
    const t = tables[i]!;
    const reader = channelReader(t, e.kind, { contacts: contactMap, lists: listMap }, e.kind === 'mapped' ? maps.get(e.name) : undefined);
    yield* inParts(t.rows, weightOf(i), work, (part) => reader.read(part));
    const f = reader.done();
    for (const c of f.channels) channels.push({ rec: c.rec, zone: c.zone, file: e.name, line: c.line, notes: c.notes });
    e.count = f.channels.length;
    e.skipped.push(...f.skipped);
    e.notes.push(...f.notes);
  }

  // 6. Zone files, after every channel file: members are channel names, cut and trimmed as the
  // channels' own names were, so a member cut in the middle of a word still finds its channel.
  const fileZones: { name: string; members: number[] }[] = [];
  const zoneFiles = files('cps-zones');
  if (zoneFiles.length) {
    const byName = new Map<string, { first: number; count: number }>();
    channels.forEach((c, k) => {
      const key = c.rec.name.toUpperCase();
      const had = byName.get(key);
      if (had) had.count++;
      else byName.set(key, { first: k, count: 1 });
    });
    const ctx = readContext();
    for (const i of zoneFiles) {
      const e = entries[i]!;
      const t = tables[i]!;
      const zones = zonesOf(t.header, t.rows);
      e.count = zones.length;
      for (const z of zones) {
        const members: number[] = [];
        for (const m of z.members) {
          const hit = byName.get(channelName(m, ctx).toUpperCase());
          if (!hit) {
            e.notes.push(`zone "${z.name}": channel "${m}" not in the channel file`);
            continue;
          }
          if (hit.count > 1) e.notes.push(`zone "${z.name}": "${m}" names ${hit.count.toLocaleString()} channels, the first taken`);
          members.push(hit.first);
        }
        const name = ascii(z.name, LIM.zoneName).trimEnd();
        fileZones.push({ name, members });
        if (ascii(z.name).length > LIM.zoneName) e.notes.push(`zone "${z.name}" named "${name}" (${LIM.zoneName} characters)`);
      }
      yield work.add(weightOf(i));
    }
  }

  // 7. Labels, and whether the files name zones.
  const out: FileEntry[] = entries.map((e) => ({ ...e, label: e.label || KIND_LABEL[e.kind] }));
  return {
    files: out,
    channels,
    fileZones,
    lists,
    contacts: [...contacts.values()],
    radioid,
    radioidFile,
    project,
    image,
    tgnames,
    tgKind,
    hasZones: fileZones.length > 0 || channels.some((c) => c.zone.trim() !== ''),
  };
}

/** The import preview of some files, built at once (see `previewSteps`). */
export const previewFrom = (inputs: readonly ImportInput[], opt: PreviewOptions = {}): Preview => finish(previewSteps(inputs, opt));
