// Builders for the import tests: previews made of plain rows, and generated
// states and previews that stay within the radio's limits.
import type { Contact, EditorState, Rec, RxList, TalkGroupName, Zone } from '../core';
import { CTCSS, LIM, newRec, newState } from '../core';
import type { Gen } from './state.fixture';
import type { ImportChannel, ImportOptions, ImportPreview } from './import';

/** A preview with nothing in it but what `p` gives. */
export const preview = (p: Partial<ImportPreview> = {}): ImportPreview => ({
  channels: [], hasZones: false, fileZones: [], lists: [], contacts: [], tgnames: [], ...p,
});

/** `n` simplex FM rows of one file, named by `name(i)` and on 2 m from 144 MHz. */
export function rows(file: string, n: number, name = (i: number) => `${file.slice(0, 8)} ${i + 1}`, p: Partial<Rec> = {}): ImportChannel[] {
  return Array.from({ length: n }, (_, i) => {
    const hz = 144_000_000 + (i % 160) * 25_000;
    return { rec: { name: name(i), rx: hz, tx: hz, mode: 0, wide: true, ...p }, zone: '', file };
  });
}

/** A state of `n` empty zones named "Z1" to "Zn". */
export const emptyZones = (n: number): EditorState =>
  ({ ...newState(), zones: Array.from({ length: n }, (_, i) => ({ id: `z${i}`, name: `Z${i + 1}`, members: [] })) });

// ---- Generated within the radio's limits: every input passes the checks without an error.

const PRINTABLE = ' !"#$%&\'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~';
const MHZ = 1e6;
/** Receive frequencies the radio takes; the first two bands are the memories' too. */
const BANDS: readonly [number, number][] = [[136, 174], [400, 480], [16, 136], [480, 1300]];
const MODES = [0, 0, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 1009, 1255];

function text(g: Gen, max: number, min = 0): string {
  let s = '';
  for (let n = g.int(min, max); s.length < n;) s += PRINTABLE[g.int(0, PRINTABLE.length - 1)];
  return s;
}

function freq(g: Gen, memBands: boolean): number {
  const [lo, hi] = BANDS[g.int(0, memBands ? 1 : g.pick([1, 3]))]!;
  return g.int(lo * MHZ, hi * MHZ);
}

const tone = (g: Gen): number => (g.int(0, 2) ? 0 : g.pick(CTCSS));

/** A channel's fields within the radio's limits; in the memory bands and FM when `memLike`. */
export function validFields(g: Gen, memLike = false): Partial<Rec> {
  const mode = memLike ? g.pick([0, 1009]) : g.pick(MODES);
  const rx = freq(g, memLike);
  const tx = g.pick([0, rx, rx, freq(g, memLike)]);
  return {
    name: text(g, 14), rx, tx, mode, wide: g.bool(), rxTone: tone(g), txTone: tone(g),
    cc: g.int(0, 15), ts: g.int(1, 2), tg: mode === 6 ? g.int(0, 99) : g.int(0, LIM.tgMax), group: g.bool(),
    power: g.int(0, 3), sq: g.int(0, 10), rxg: g.int(0, 16), skip: g.bool(),
  };
}

const validList = (g: Gen): RxList => ({ name: text(g, 8), tgs: Array.from({ length: g.int(0, 12) }, () => g.int(1, LIM.tgMax)) });
const validContact = (g: Gen): Contact => ({ id: g.int(1, 3000), call: text(g, 7), name: text(g, 14) });
const validTgn = (g: Gen): TalkGroupName => {
  const kind = g.int(1, 3);
  return { kind, num: g.int(1, kind === 1 ? 700 : 300), name: text(g, 12, 1).replace(/^ /, 'X') };
};

/**
 * A state within every limit of the radio, now and then close to one: 128
 * zones, 4000 channels, 4096 zone entries, 64 memories or 511 talk group names.
 */
export function validState(g: Gen): EditorState {
  const full = g.pick(['zones', 'recs', 'members', 'mem', 'tgn', 'none', 'none', 'none']);
  const nz = full === 'zones' ? g.int(125, 128) : g.int(1, 12);
  const nr = full === 'recs' ? g.int(3950, 4000) : full === 'members' ? g.int(2000, 2100) : g.int(0, 60);
  const pool = Array.from({ length: nr }, () => newRec(validFields(g)));
  const zones: Zone[] = Array.from({ length: nz }, (_, i) => ({ id: `z${i}`, name: text(g, 16), members: [] as string[] }));
  const recs: Record<string, Rec> = {};
  const members = zones.map(() => [] as string[]);
  // Every record once, then shared entries up to the chosen total.
  pool.forEach((r, i) => {
    recs[r.id] = r;
    members[i % nz]!.push(r.id);
  });
  const extra = full === 'members' ? g.int(LIM.members - 100, LIM.members) - nr : pool.length ? g.int(0, 10) : 0;
  for (let k = 0; k < extra; k++) members[g.int(0, nz - 1)]!.push(g.pick(pool).id);
  const tgn: TalkGroupName[] = [];
  const seen = new Set<string>();
  for (let k = full === 'tgn' ? g.int(490, 511) : g.int(0, 20); tgn.length < k;) {
    const t = validTgn(g);
    if (!seen.has(`${t.kind}:${t.num}`)) {
      seen.add(`${t.kind}:${t.num}`);
      tgn.push(t);
    }
  }
  return {
    ...newState(),
    zones: zones.map((z, i) => ({ ...z, members: members[i]! })),
    recs,
    mem: Array.from({ length: full === 'mem' ? g.int(60, 64) : g.int(0, 10) }, () => newRec({ ...validFields(g, true), name: text(g, 11), mode: 0 })),
    rxg: Array.from({ length: 16 }, () => validList(g)),
    own: Array.from({ length: g.int(0, 6) }, () => validContact(g)).sort((a, b) => a.id - b.id),
    tgn,
  };
}

const FILES = ['repeaters.csv', 'Local.CSV', 'dmr-list.xlsx', 'A file with a very long name.txt', 'export'];
const ZONE_NAMES = ['Local', 'LOCAL', 'local ', 'Hotspot', 'A zone with a long name', '', 'No zone', 'Z1'];

/** A preview of channels, zones, lists, contacts and names, each within the radio's limits. */
export function validPreview(g: Gen): ImportPreview {
  const n = g.pick([0, 1, 5, 40, 150, 300]);
  const channels: ImportChannel[] = Array.from({ length: n }, () => ({
    rec: validFields(g, g.bool()), zone: g.bool() ? g.pick(ZONE_NAMES) : '', file: g.pick(FILES),
  }));
  const fileZones = n && g.bool()
    ? Array.from({ length: g.int(1, 8) }, () => ({
      name: g.pick(ZONE_NAMES), members: Array.from({ length: g.int(0, 30) }, () => g.int(0, n - 1)),
    }))
    : [];
  return {
    channels,
    fileZones,
    hasZones: fileZones.length > 0 || channels.some((c) => c.zone !== ''),
    lists: Array.from({ length: g.pick([0, 0, 3, 16]) }, () => validList(g)),
    contacts: Array.from({ length: g.pick([0, 0, 4, 30]) }, () => validContact(g)),
    tgnames: Array.from({ length: g.pick([0, 0, 10, 100]) }, () => validTgn(g)),
  };
}

export function someOptions(g: Gen, st: EditorState): ImportOptions {
  return {
    dest: g.pick(['zones', 'new', 'add', 'replace', 'split', 'mem'] as const),
    per: g.pick([50, 100, 250, 1, 7]),
    zone: g.int(0, st.zones.length - 1),
    lists: g.bool(),
    contacts: g.bool(),
  };
}
