// What a write changes on the radio, part by part, in the words the person
// confirms before anything is written: zone by zone and channel by channel for
// the channel area, Memories, identity and rows for the settings, and what the
// radio has against what it will have for the lists and the picture.
import { channelChanges, settingsChanges, zoneList } from '../ease';
import { parseImage } from '../image';
import type { ChangeBox, Finish, JobButton } from './person';
import { ARROW, type Words, bold, count, firstOf, grouped } from './words';
import type { Look, WriteJob, WritePart } from './write-job';

export const ALREADY = 'Already on the radio: not written again.';
export const CAN_SHOW = 'Quelta 1.4.1 and newer can show what the radio has now, and keep it for Undo.';
export const RESTART_AFTER = 'Turn the radio off and on afterwards to start with them.';
export const IDS_NOT_KEPT = "The radio's list isn't kept for Undo (import it again from RadioID if needed).";
const SET_TITLE = 'Memories, identity and settings';
const MOST_ROWS = 12;

const names = (list: readonly string[]): string => firstOf(list, 4);

/** The zones and channels that change, as items. */
export function zoneItems(radioImg: Uint8Array, img: Uint8Array): Words[] {
  let c;
  try {
    c = channelChanges(zoneList(parseImage(radioImg)), zoneList(parseImage(img)));
  } catch {
    return [["The radio's channel area is replaced"]];
  }
  const items: Words[] = [];
  for (const z of c.zonesAdded) items.push(['New zone ', bold(z.name), `, ${count(z.n, 'channel')}`]);
  for (const z of c.zones) {
    const phrases = [
      z.added.length ? `${grouped(z.added.length)} added (${names(z.added)})` : '',
      z.changed.length ? `${grouped(z.changed.length)} changed (${names(z.changed)})` : '',
      z.removed.length ? `${grouped(z.removed.length)} taken out (${names(z.removed)})` : '',
    ].filter(Boolean);
    items.push([bold(z.name), `: ${z.moved ? 'the same channels in a new order' : phrases.join(', ')}`]);
  }
  for (const z of c.zonesRemoved) items.push(['Zone ', bold(z.name), ` goes, with its ${count(z.n, 'channel')}`]);
  if (!items.length) items.push(['Receive lists, talk group names or zone ticks']);
  return items;
}

/** The settings changes, as items. */
export function settingsItems(oldB: Uint8Array, newB: Uint8Array, ver: string | undefined): Words[] {
  const c = settingsChanges(oldB, newB, ver);
  const items: Words[] = [];
  if (c.memories) {
    const m = c.memories;
    const parts = [m.added ? `${grouped(m.added)} new or edited` : '', m.removed > m.added ? `${grouped(m.removed - m.added)} taken out` : ''].filter(Boolean);
    items.push([`Memories: ${grouped(m.before)}${ARROW}${grouped(m.after)}${parts.length ? ` (${parts.join(', ')})` : ''}`]);
  }
  for (const t of c.ident) items.push([t]);
  for (const t of c.rows.slice(0, MOST_ROWS)) items.push([t]);
  if (c.rows.length > MOST_ROWS) items.push([`and ${grouped(c.rows.length - MOST_ROWS)} more Settings rows`]);
  if (!items.length) items.push(['Other saved values']);
  return items;
}

const ownList = { rpt: "Quelta's own list", sat: 'the built-in list' } as const;

/** "The radio's list", a count, or the own-list words, then what it will have. */
function listItem(kind: 'rpt' | 'sat', look: Look['rpt'] | Look['sats'], job: WriteJob): Words {
  const noun = kind === 'rpt' ? 'repeater' : 'satellite';
  const has = !look.seen ? "The radio's list" : look.has ? count(look.has.length, noun) : ownList[kind];
  const part = kind === 'rpt' ? job.rpt : job.sats;
  const will = !part || 'reset' in part ? ownList[kind] : count(part.list.length, noun);
  return [has + ARROW + will];
}

/** One box for each part of the job, in the order they are listed. */
export function changeBoxes(job: WriteJob, look: Look, todo: Record<WritePart, boolean>, radioIds: number): ChangeBox[] {
  const boxes: ChangeBox[] = [];
  const box = (part: WritePart, title: string, items: () => Words[], note: string): void => {
    boxes.push(todo[part] ? { title, items: items(), note } : { title, items: [], note: ALREADY });
  };
  if (job.ch && look.img && look.radioImg) {
    const img = look.img;
    const radioImg = look.radioImg;
    const parts = look.sectors.filter((s) => s !== 0).length + 1;
    box('ch', 'Zones and channels', () => zoneItems(radioImg, img),
      `${parts} of 48 parts written${look.hash ? '' : ' (found by reading the radio)'}.`);
  }
  if (job.set && look.set && look.setNew) {
    const { set, setNew } = look;
    box('set', SET_TITLE, () => settingsItems(set, setNew, job.set?.ver), RESTART_AFTER);
  } else if (job.setSkip) {
    boxes.push({ title: SET_TITLE, items: [], note: job.setSkip });
  }
  if (job.ids) {
    const n = job.ids.n;
    box('ids', 'DMR ID database', () => [[`${count(n, 'ID')} replace the radio's ${grouped(radioIds)}`]], IDS_NOT_KEPT);
  }
  const unseenNote = (s: { seen: boolean }): string => (s.seen ? '' : CAN_SHOW);
  if (job.rpt) box('rpt', 'Repeaters', () => [listItem('rpt', look.rpt, job)], unseenNote(look.rpt));
  if (job.sats) box('sat', 'Satellites', () => [listItem('sat', look.sats, job)], unseenNote(look.sats));
  if (job.boot) {
    const b = job.boot;
    const item = 'erase' in b ? 'Taken off the radio'
      : !look.boot.seen ? "Replaces the radio's picture"
        : look.boot.has ? 'A new picture replaces the one on the radio' : 'New: the radio has none now';
    box('boot', 'Start-up picture', () => [[item]], unseenNote(look.boot));
  }
  return boxes;
}

/** What the backup before the write will hold, as the change list names it. */
export function keptWords(look: Look, todo: Record<WritePart, boolean>): string[] {
  return [
    todo.ch ? 'its zones and channels' : '',
    todo.set ? 'its settings' : '',
    todo.rpt && look.rpt.seen ? 'its repeaters' : '',
    todo.sat && look.sats.seen ? 'its satellites' : '',
    todo.boot && look.boot.seen ? 'its picture' : '',
  ].filter(Boolean);
}

/**
 * The dialog after the look: "Nothing to write." when no part differs, else the
 * change list with its yes, whose button starts the writing.
 */
export function changeDialog(job: WriteJob, look: Look, todo: Record<WritePart, boolean>, radioIds: number, write: () => unknown): Finish {
  const boxes = changeBoxes(job, look, todo, radioIds);
  const parts = (Object.keys(todo) as WritePart[]).filter((k) => todo[k]).length;
  const putBack = job.restoring !== undefined;
  if (!parts) {
    return { title: job.title, ok: [`Nothing to write. The radio already has ${putBack ? 'what the backup holds' : 'all of this'}.`], boxes };
  }
  const kept = keptWords(look, todo);
  const lead: Words = kept.length
    ? [`What the radio has now (${kept.join(', ')}) is kept on this computer first: `, bold('Undo'), ' puts it back.']
    : ['Check this before it goes to the radio.'];
  const yes = putBack ? 'Put it back' : parts === 1 ? 'Write it' : `Write these ${parts} parts`;
  const buttons: JobButton[] = [{ label: 'Cancel' }, { label: yes, look: 'primary', run: write }];
  return { title: putBack ? 'Put back: what changes on the radio' : 'What changes on the radio', lines: [lead], boxes, wide: true, buttons };
}
