// The backup file: one JSON object holding what the radio's link can read back,
// written by "Back up now" or from a kept backup, and read back by Restore.
// The privacy keys and the power-on PIN are zeroed in every block written and
// in every block read, so a file never carries them either way.
import type { Repeater, Satellite } from '../core';
import { fromBase64, toBase64 } from '../core';
import { IMG } from '../image';
import { blankPrivate } from '../settings';
import type { Backup, KeptList } from './record';

export const BACKUP_FORMAT = 'quelta-dm32-backup';
export const BACKUP_VERSION = 1;
/** The GPS track area: 8 sectors of 4,096 bytes. */
export const TRACK_SIZE = 8 * 4096;
export const FROM_KEPT = 'before a write';

/** What `contains` may list, in the order it lists them. */
export const CONTAINS = ['channel area', 'settings block', 'GPS track', 'repeater list', 'satellite list', 'start-up picture', 'editor lists'] as const;
const LEFT_OUT_FULL = ['repeater list', 'satellite list', 'start-up picture', 'DMR ID database', 'privacy keys', 'power-on PIN'];
const LEFT_OUT_KEPT = ['GPS track', 'DMR ID database', 'privacy keys', 'power-on PIN'];

export interface BackupFileRadio {
  readonly name: string;
  readonly version: string;
  readonly layout: number;
  readonly settingsSize: number;
  readonly flashId?: number;
}

export interface BackupHolds {
  readonly ids: number;
  readonly repeaters: number;
  readonly satellites: number;
  readonly satellitesFromCable: boolean;
  readonly bootPicture: boolean;
  readonly zones: number;
}

/** The radio's own lists as read from it. */
export interface RadioLists {
  readonly rpt?: KeptList<Omit<Repeater, 'id'>>;
  readonly sats?: KeptList<Satellite>;
  /** the picture's bytes, or null when the radio has none */
  readonly boot?: Uint8Array | null;
}

/** The editor's own lists, added when the user asks. */
export interface EditorLists {
  readonly repeaters: readonly Omit<Repeater, 'id'>[];
  readonly satellites: readonly Satellite[];
  readonly position: { readonly lat: number; readonly lon: number } | null;
  readonly bootPicture: { readonly data: string; readonly name: string } | null;
}

/** Everything a full backup read from the radio. */
export interface FullBackup {
  readonly made: string;
  readonly tool: string;
  readonly radio: BackupFileRadio;
  readonly channelArea: Uint8Array;
  /** absent when the radio's settings layout is not one this tool reads */
  readonly settings?: { readonly block: Uint8Array; readonly version: string | null };
  readonly track: Uint8Array;
  readonly holds: BackupHolds;
  /** present when the radio could send its lists back */
  readonly radioLists?: RadioLists;
  readonly editor?: EditorLists;
}

/** A backup file: its text and the `contains` texts it lists. */
export interface BackupFileText {
  readonly text: string;
  readonly contains: readonly string[];
}

const repeaterOut = (p: Omit<Repeater, 'id'>): Omit<Repeater, 'id'> => ({
  name: p.name, rx: p.rx, tx: p.tx, tone: p.tone, lat: p.lat, lon: p.lon, wide: p.wide, mode: p.mode,
});
const satelliteOut = (s: Satellite): Satellite => ({
  name: s.name, num: s.num, l1: s.l1, l2: s.l2, down: s.down, up: s.up, tone: s.tone, note: s.note,
});

function listsObject(lists: RadioLists, note: string): Record<string, unknown> {
  const o: Record<string, unknown> = { note };
  if (lists.rpt) {
    o.repeaters = 'list' in lists.rpt ? lists.rpt.list.map(repeaterOut) : [];
    o.repeatersBuiltIn = !('list' in lists.rpt);
  }
  if (lists.sats) {
    o.satellites = 'list' in lists.sats ? lists.sats.list.map(satelliteOut) : [];
    o.satellitesBuiltIn = !('list' in lists.sats);
  }
  if (lists.boot !== undefined) o.bootPicture = lists.boot ? { data: toBase64(lists.boot), name: 'From the radio' } : null;
  return o;
}

const ordered = (texts: ReadonlySet<string>): string[] => CONTAINS.filter((c) => texts.has(c));

/** The file of a full backup; the settings block goes in with its private ranges zeroed. */
export function fullBackupFile(b: FullBackup): BackupFileText {
  const has = new Set<string>(['channel area', 'GPS track']);
  let leftOut = LEFT_OUT_FULL;
  if (b.settings) has.add('settings block');
  if (b.radioLists) {
    has.add('repeater list').add('satellite list');
    if (b.radioLists.boot) has.add('start-up picture');
    leftOut = LEFT_OUT_FULL.slice(3);
  }
  if (b.editor) has.add('editor lists');
  const contains = ordered(has);
  const o: Record<string, unknown> = {
    format: BACKUP_FORMAT,
    version: BACKUP_VERSION,
    made: b.made,
    tool: b.tool,
    radio: { name: b.radio.name, version: b.radio.version, layout: b.radio.layout, settingsSize: b.radio.settingsSize, ...(b.radio.flashId === undefined ? {} : { flashId: b.radio.flashId }) },
    contains,
    leftOut,
    channelArea: toBase64(b.channelArea),
  };
  if (b.settings) {
    o.settings = toBase64(blankPrivate(b.settings.block, b.settings.version));
    o.settingsVersion = b.settings.version;
  }
  o.track = toBase64(b.track);
  o.holds = { ...b.holds };
  if (b.radioLists) o.radioLists = listsObject(b.radioLists, 'read from the radio');
  if (b.editor) {
    o.editor = {
      note: 'from the editor, not read from the radio',
      repeaters: b.editor.repeaters.map(repeaterOut),
      satellites: b.editor.satellites.map(satelliteOut),
      position: b.editor.position ? { lat: b.editor.position.lat, lon: b.editor.position.lon } : null,
      bootPicture: b.editor.bootPicture ? { data: b.editor.bootPicture.data, name: b.editor.bootPicture.name } : null,
    };
  }
  return { text: JSON.stringify(o), contains };
}

/** The file of a kept backup: only what it kept, dated with its own time. */
export function keptBackupFile(k: Backup, tool: string): BackupFileText {
  const p = k.parts;
  const has = new Set<string>();
  if (p.ch) has.add('channel area');
  if (p.set) has.add('settings block');
  if (p.rpt) has.add('repeater list');
  if (p.sats) has.add('satellite list');
  if (p.boot !== undefined) has.add('start-up picture');
  const contains = ordered(has);
  const radio: Record<string, unknown> = {};
  if (k.radio.name) radio.name = k.radio.name;
  if (k.radio.version) radio.version = k.radio.version;
  if (Number.isFinite(k.radio.layout)) radio.layout = k.radio.layout;
  const size = p.set ? p.set.length : k.radio.settingsSize;
  if (Number.isFinite(size)) radio.settingsSize = size;
  const o: Record<string, unknown> = {
    format: BACKUP_FORMAT,
    version: BACKUP_VERSION,
    made: k.at,
    tool,
    kind: FROM_KEPT,
    radio,
    contains,
    leftOut: LEFT_OUT_KEPT,
  };
  if (p.ch) o.channelArea = toBase64(p.ch);
  if (p.set) {
    o.settings = toBase64(blankPrivate(p.set, p.setVer));
    o.settingsVersion = p.setVer ?? null;
  }
  if (p.rpt || p.sats || p.boot !== undefined) o.radioLists = listsObject({ rpt: p.rpt, sats: p.sats, boot: p.boot }, 'read from the radio before a write');
  return { text: JSON.stringify(o), contains };
}

/** "quelta-dm32-backup-" and a kept backup's time as YYYYMMDD-HHMM. */
export const keptFileName = (at: string): string =>
  `quelta-dm32-backup-${at.slice(0, 16).replace(/[-:]/g, '').replace('T', '-')}.json`;

/** A backup file's content that passed the checks. */
export interface BackupContent {
  readonly channelArea?: Uint8Array;
  /** the settings block, its private ranges zeroed */
  readonly settings?: Uint8Array;
  readonly settingsVersion?: string | null;
  readonly track?: Uint8Array;
  readonly made: string;
  readonly radioName?: string;
  readonly radio: Partial<BackupFileRadio>;
  /** the whole object, for its lists */
  readonly raw: Readonly<Record<string, unknown>>;
}

export type BackupCheck = { readonly ok: true; readonly content: BackupContent } | { readonly ok: false; readonly reason: string };

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);
const refused = (reason: string): BackupCheck => ({ ok: false, reason });

/** Base64 that is the strict alphabet with its padding, so damaged text is never half read. */
const BASE64 = /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;

function bytePart(o: Record<string, unknown>, key: string, name: string, size: number): Uint8Array | string | undefined {
  const v = o[key];
  if (v === undefined) return undefined;
  const b = typeof v === 'string' && BASE64.test(v) ? fromBase64(v) : undefined;
  if (!b) return `${name}: damaged`;
  if (b.length !== size) return `${name}: ${b.length.toLocaleString()} bytes, not ${size.toLocaleString()}`;
  return b;
}

/** Checks a backup file's text; never throws, and a refusal is one short reason. */
export function checkBackupFile(text: string): BackupCheck {
  let j: unknown;
  try {
    j = JSON.parse(text);
  } catch {
    return refused('not a Quelta DM-32 backup');
  }
  if (!isObject(j) || j.format !== BACKUP_FORMAT) return refused('not a Quelta DM-32 backup');
  if (typeof j.version === 'number' && j.version > BACKUP_VERSION) return refused('this backup is from a newer Channel Manager');
  const r = isObject(j.radio) ? j.radio : {};
  const radio: Partial<BackupFileRadio> = {
    ...(typeof r.name === 'string' ? { name: r.name } : {}),
    ...(typeof r.version === 'string' ? { version: r.version } : {}),
    ...(typeof r.layout === 'number' ? { layout: r.layout } : {}),
    ...(typeof r.settingsSize === 'number' ? { settingsSize: r.settingsSize } : {}),
    ...(typeof r.flashId === 'number' ? { flashId: r.flashId } : {}),
  };
  const ch = bytePart(j, 'channelArea', 'the channel area', IMG.SIZE);
  if (typeof ch === 'string') return refused(ch);
  const set = bytePart(j, 'settings', 'the settings block', radio.settingsSize ?? 0);
  if (typeof set === 'string') return refused(set);
  const track = bytePart(j, 'track', 'the GPS track', TRACK_SIZE);
  if (typeof track === 'string') return refused(track);
  const setVer = typeof j.settingsVersion === 'string' ? j.settingsVersion : null;
  return {
    ok: true,
    content: {
      ...(ch ? { channelArea: ch } : {}),
      ...(set ? { settings: blankPrivate(set, setVer), settingsVersion: setVer } : {}),
      ...(track ? { track } : {}),
      made: typeof j.made === 'string' ? j.made : '',
      ...(radio.name !== undefined ? { radioName: radio.name } : {}),
      radio,
      raw: j,
    },
  };
}
