// What the write dialog offers: six rows, each a tick with its title, its text
// and, where it applies, an error line; the note for a radio not read yet; and
// the refusals of "Write".
import type { EditorState } from '../core';
import { type Info, setVer, settingsOk } from '../link';
import { check } from '../state';
import { idList } from './build-write';
import type { Outside } from './outside';
import { count } from './words';
import type { WriteOptions, WritePart } from './write-job';

/** One row of the write dialog. */
export interface WriteRow {
  readonly key: WritePart;
  readonly title: string;
  readonly text: string;
  /** greyed and never ticked */
  readonly greyed: boolean;
  readonly ticked: boolean;
  /** why it cannot be written now; empty when it can */
  readonly error: string;
}

export interface WriteOffer {
  /** the note for a radio not read in this page's life, with the "Read from radio first" button */
  readonly notRead: readonly string[] | undefined;
  readonly rows: readonly WriteRow[];
}

export const NOT_READ = [
  'Not read from this radio yet.',
  'Writing replaces what is on it (what it has is kept on this computer first, so the write can be undone). If it has channels you want to keep, read it first and merge.',
] as const;

export const TICK_SOMETHING = 'Tick what to write.';
export const FIX_CHANNELS = 'Fix the errors first: Problems lists them.';
export const FIX_REPEATERS = 'Fix the repeater errors first.';
export const FIX_SATELLITES = 'Fix the satellite errors first.';
export const OTHER_LAYOUT = "This radio's settings block is a different size: use the tool from its Quelta version.";

/** Minutes a write of `n` IDs takes, at least 1. */
export function idMinutes(n: number): number {
  const b = n * 24;
  return Math.max(1, Math.round(b / 9000 / 60 + (b / 4096) * 0.08 / 60));
}

type Pre = Partial<Record<WritePart, boolean>>;

/** The dialog's rows for the editor state, the radio connected now (or none) and the parts `pre` names. */
export function writeOffer(st: EditorState, info: Info | undefined, outside: Outside, pre: Pre = {}): WriteOffer {
  const errors = { ch: 0, set: 0, rpt: 0, sat: 0 };
  for (const p of check(st)) if (p.level === 'error' && p.part) errors[p.part]++;
  const named = (Object.keys(pre) as WritePart[]).filter((k) => pre[k]);
  const settingsCount = Object.keys(st.setEdits).length + Object.keys(st.setExtra).length;
  const ids = idList(st, outside.radioIds).length;
  const recs = new Set(st.zones.flatMap((z) => z.members)).size;
  const otherLayout = info !== undefined && !settingsOk(info);
  const wants: Record<WritePart, boolean> = named.length
    ? { ch: !!pre.ch, set: !!pre.set, ids: !!pre.ids, rpt: !!pre.rpt, sat: !!pre.sat, boot: !!pre.boot }
    : { ch: true, set: st.memKnown || st.ident.known || settingsCount > 0, ids: false, rpt: false, sat: false, boot: false };
  const row = (key: WritePart, title: string, text: string, greyed: boolean, error = ''): WriteRow =>
    ({ key, title, text, greyed, ticked: !greyed && wants[key], error });
  const fix = (n: number, more = ''): string => (n ? `Fix ${count(n, 'error')} first${more}.` : '');
  const setError = otherLayout ? OTHER_LAYOUT
    : errors.set ? fix(errors.set)
      : settingsCount > 0 && info !== undefined && !setVer(info)
        ? `This radio runs Quelta ${info.version || '?'}: this tool knows the Settings rows of 1.2 to 1.6 only.` : '';
  const ident = st.ident;
  return {
    notRead: outside.readThisSession || (named.length > 0 && !pre.ch) ? undefined : NOT_READ,
    rows: [
      row('ch', 'Zones, channels, receive lists and talk group names',
        `${count(st.zones.length, 'zone')}, ${count(recs, 'channel')}${st.tgn.length ? `, ${count(st.tgn.length, 'talk group name')} (Quelta 1.3)` : ''}` +
        ". Replaces the radio's own zones and channels. You see what changes first; only what differs is written, then checked.",
        false, fix(errors.ch, ' (Problems)')),
      row('set', 'Memories, identity and settings', [
        st.memKnown ? count(st.mem.length, 'Memory', 'Memories') : 'Memories not read: left as they are',
        ident.known ? `callsign ${ident.call || 'none'}, DMR ID ${ident.dmrId || 'none'}` : 'identity not read: left as it is',
        settingsCount ? `${count(settingsCount, 'setting')} changed` : 'no settings changed',
      ].join('; ') + ". Only these are changed in a fresh copy of the radio's settings and read back; then turn the radio off and on to start with them.",
      otherLayout, setError),
      row('ids', 'DMR ID database',
        ids ? `${count(ids, 'ID')}, about ${idMinutes(ids)} min. Replaces the list in the radio.` : 'No contacts or RadioID list loaded (Contacts tab).', ids === 0),
      row('rpt', 'Repeaters',
        st.rpt.length ? `${count(st.rpt.length, 'repeater')}${st.where ? ', nearest to your position first' : ''}. Replaces the radio's list; checked by the radio's own count.`
          : 'None in the editor (Repeaters tab).', st.rpt.length === 0, fix(errors.rpt)),
      row('sat', 'Satellites',
        st.sats.length ? `${count(st.sats.length, 'satellite')}. Replaces the radio's list; checked by how many orbits the radio could use.`
          : 'None in the editor (Satellites tab).', st.sats.length === 0, fix(errors.sat)),
      row('boot', 'Start-up picture',
        st.boot ? `240 x 320, ${st.boot.name}. Checked by the radio's report that it has a picture.` : 'None in the editor (Studio tab).', !st.boot),
    ],
  };
}

/** Why "Write" refuses the ticks, or none when it goes ahead. */
export function writeRefusal(offer: WriteOffer, o: WriteOptions): string | undefined {
  const error = (k: WritePart): string => offer.rows.find((r) => r.key === k)?.error ?? '';
  if (!Object.values(o).some(Boolean)) return TICK_SOMETHING;
  if (o.ch && error('ch')) return FIX_CHANNELS;
  if (o.set && error('set')) return error('set');
  if (o.rpt && error('rpt')) return FIX_REPEATERS;
  if (o.sat && error('sat')) return FIX_SATELLITES;
  return undefined;
}
