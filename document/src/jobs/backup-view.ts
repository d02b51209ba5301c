// What an opened backup file holds, in the words of the restore panel, and the
// editor state it gives when it is opened in the editor instead of written.
import type { EditorState } from '../core';
import { fromBase64, with_ } from '../core';
import type { BackupContent } from '../backups';
import { parseImage, parseSettings } from '../image';
import { pixelsFromBoot } from '../boot';
import { setTable } from '../settings';
import { PROJECT_FORMAT, PROJECT_VERSION, fromProject, withImage } from '../state';
import type { RadioBlock } from '../state';
import { count } from './words';

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);
const len = (v: unknown): number => (Array.isArray(v) ? v.length : 0);

/** The radio lists' words: each list present, joined by ", "; none when the file has no radio lists. */
function listWords(l: Record<string, unknown>, sats: string, pic: [string, string]): string[] {
  const out: string[] = [];
  if ('repeaters' in l || 'repeatersBuiltIn' in l) out.push(l.repeatersBuiltIn === true ? "Quelta's own repeaters" : count(len(l.repeaters), 'repeater'));
  if ('satellites' in l || 'satellitesBuiltIn' in l) out.push(l.satellitesBuiltIn === true ? sats : count(len(l.satellites), 'satellite'));
  if ('bootPicture' in l) out.push(l.bootPicture ? pic[0] : pic[1]);
  return out;
}

/** The radio lists' choice text under "To the radio", or none when the file has none. */
export function listsChoice(c: BackupContent): string | undefined {
  const l = c.raw.radioLists;
  if (!isObject(l)) return undefined;
  return `${listWords(l, 'the built-in satellites', ['the start-up picture', 'no start-up picture']).join(', ')}, as they were on the radio.`;
}

/** The panel's rows: label and value. `points` counts a track's points. */
export function backupRows(c: BackupContent, points: (track: Uint8Array) => number): [string, string][] {
  const rows: [string, string][] = [];
  rows.push(['Made', `${c.made.slice(0, 16).replace('T', ' ')} UTC, ${c.radio.name || '?'}`]);
  let ch = 'not in it';
  if (c.channelArea) {
    const read = parseImage(c.channelArea);
    ch = read.found && read.zones.length
      ? `${count(read.zones.length, 'zone')}, ${count(Object.keys(read.recs).length, 'channel')}${read.tgn.length ? ', ' + count(read.tgn.length, 'talk group name') : ''}`
      : 'no zones of your own (an empty area)';
  }
  rows.push(['Channel area', ch]);
  let set = 'not in it';
  if (c.settings?.length === 2120) {
    const { ident, mem } = parseSettings(c.settings);
    set = `Quelta ${c.settingsVersion ?? '?'}, callsign ${ident.call || 'none'}, ${count(mem.length, 'memory', 'memories')}`;
  }
  rows.push(['Settings', set]);
  rows.push(['GPS track', c.track ? `${count(points(c.track), 'point')} (kept in the file; the link can't write a track back)` : 'not in it']);
  const l = c.raw.radioLists;
  if (isObject(l)) {
    rows.push(['Radio lists', `${listWords(l, 'built-in satellites', ['a picture', 'no picture']).join(', ')} (Open in the editor, then write them from their tabs)`]);
  }
  const e = c.raw.editor;
  rows.push(['Editor lists', isObject(e)
    ? `${count(len(e.repeaters), 'repeater')}, ${count(len(e.satellites), 'satellite')}, ${e.bootPicture ? 'a picture' : 'no picture'}`
    : 'none']);
  return rows;
}

export interface Opened {
  readonly state: EditorState;
  readonly notes: readonly string[];
  /** the block the Settings tab shows as read, when the file's version has rows */
  readonly block?: RadioBlock;
}

/** The editor state of a backup opened in the editor; the radio lists win over the editor lists. */
export function backupIntoEditor(st: EditorState, c: BackupContent): Opened {
  const notes: string[] = [];
  let next = st;
  if (c.channelArea) {
    const read = parseImage(c.channelArea);
    if (read.found && read.zones.length) next = withImage(next, read);
    else notes.push('no zones in the backup\'s channel area');
  }
  let block: RadioBlock | undefined;
  if (c.settings?.length === 2120) {
    const { ident, mem } = parseSettings(c.settings);
    next = with_(next, { ident, mem, memKnown: true });
    const ver = c.settingsVersion ?? undefined;
    if (ver && setTable(ver)) {
      next = with_(next, { setVer: ver });
      block = { block: c.settings, ver };
      notes.push('Settings tab: the backup\'s rows are shown as read');
    }
  }
  const lists = isObject(c.raw.radioLists) ? c.raw.radioLists : isObject(c.raw.editor) ? c.raw.editor : undefined;
  if (lists) {
    const read = fromProject({ format: PROJECT_FORMAT, version: PROJECT_VERSION, repeaters: lists.repeaters, satellites: lists.satellites, position: lists.position }).state;
    if ('repeaters' in lists) next = with_(next, { rpt: read.rpt });
    if ('satellites' in lists) next = with_(next, { sats: read.sats });
    if (read.where) next = with_(next, { where: read.where });
    if ('bootPicture' in lists) {
      const p = lists.bootPicture;
      const data = isObject(p) && typeof p.data === 'string' ? p.data : undefined;
      const bytes = data === undefined ? undefined : fromBase64(data);
      if (data && bytes && pixelsFromBoot(bytes)) {
        const name = isObject(p) && typeof p.name === 'string' ? p.name.slice(0, 80) : 'picture';
        next = with_(next, { boot: { data, name } });
      } else if (p === null) next = with_(next, { boot: undefined });
      else notes.push('the picture is damaged');
    }
  }
  return { state: next, notes, ...(block ? { block } : {}) };
}

/** The toast after opening in the editor. */
export const openedMessage = (notes: readonly string[]): string =>
  `Backup opened in the editor${notes.length ? ` (${notes.join('; ')})` : ''}. Nothing was written to the radio.`;
