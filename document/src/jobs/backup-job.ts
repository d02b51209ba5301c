// "Back up now": everything the link can read back, into one backup file. It
// only reads; a failure part-way saves nothing.
import { fail, messageOf, type EditorState } from '../core';
import { type BackupHolds, type EditorLists, type FullBackup, type RadioLists, fullBackupFile } from '../backups';
import { parseImage } from '../image';
import type { JobContext } from './context';
import { trackPoints } from './track-gpx';
import { count } from './words';

export const NO_AREA_TO_SEND = "This radio's Quelta is older than 1.1: it can't send its channel area.";
export const BACKUP_KEEP_SAFE = '. Keep the file somewhere safe: it holds your callsign, IDs and channels (not the privacy keys or the PIN).';

/** The editor's own lists to add, or none when it has none. */
export function editorLists(st: EditorState): EditorLists | undefined {
  if (!st.rpt.length && !st.sats.length && !st.boot) return undefined;
  return {
    repeaters: st.rpt.map(({ id: _, ...r }) => r),
    satellites: st.sats,
    position: st.where ? { lat: st.where.lat, lon: st.where.lon } : null,
    bootPicture: st.boot ? { data: st.boot.data, name: st.boot.name } : null,
  };
}

/** What the tick box's line says of the editor's lists. */
export function editorListsLine(st: EditorState): string {
  const parts = [
    ...(st.rpt.length ? [count(st.rpt.length, 'repeater')] : []),
    ...(st.sats.length ? [count(st.sats.length, 'satellite')] : []),
    ...(st.boot ? ['the start-up picture'] : []),
  ];
  return parts.length ? `From this editor, not from the radio: ${parts.join(', ')}.` : 'This editor has no repeaters, satellites or picture to add.';
}

/**
 * Backs the radio up and hands the file to `save`; gives the `contains` texts
 * when it was saved. The radio is only read.
 */
export async function doBackup(ctx: JobContext, addEditor: boolean, tool: string, save: (text: string) => void, now: () => Date = () => new Date()): Promise<readonly string[] | undefined> {
  const { radio, person } = ctx;
  if (!(await ctx.ensure())) return undefined;
  const info = radio.info;
  if (!info || !info.channels) {
    person.toast(NO_AREA_TO_SEND, 'bad');
    return undefined;
  }
  const lists = radio.canRead();
  const steps = ['Zones and channels (48 sectors)', 'Settings block', 'GPS track', 'What else the radio holds', ...(lists ? ['Repeaters, satellites and start-up picture'] : [])];
  let contains: readonly string[] | undefined;
  await person.run({ title: 'Backing up the radio', steps, busy: 'Backing up...' }, async (p) => {
    radio.busy = true;
    let at = 0;
    try {
      const made = now();
      p.step(at, 'running');
      const channelArea = await radio.readChannelsAll(p.prog);
      const read = parseImage(channelArea);
      p.step(at++, 'done', read.found && read.zones.length ? `${count(read.zones.length, 'zone')}, ${count(Object.keys(read.recs).length, 'channel')}` : 'no zones of your own');
      p.step(at, 'running');
      let settings: FullBackup['settings'];
      if (radio.settingsOk()) {
        const block = await radio.readSettings(p.prog);
        const ver = radio.setVer();
        settings = { block, version: ver ?? null };
        p.step(at++, 'done', `layout ${info.layout}${ver ? `, Quelta ${ver}` : ''}`);
      } else p.step(at++, 'failed', `layout ${info.layout} / ${info.settingsSize} bytes: not known, left out`);
      p.step(at, 'running');
      p.prog(0);
      const track = await radio.track(p.prog);
      p.step(at++, 'done', count(trackPoints(track), 'point'));
      p.step(at, 'running');
      const h = await radio.holds();
      const holds: BackupHolds = { ids: h.ids, repeaters: h.rpt, satellites: h.sats, satellitesFromCable: h.satWeb, bootPicture: h.boot, zones: h.zones };
      p.step(at++, 'done');
      let radioLists: RadioLists | undefined;
      if (lists) {
        p.step(at, 'running');
        p.prog(0);
        const rpt = await radio.readRpt((f) => p.prog(f * 0.4));
        const sats = await radio.readSats();
        const boot = await radio.readBoot((f) => p.prog(0.4 + f * 0.6));
        radioLists = {
          rpt: rpt ? { list: rpt.map(({ id: _, ...r }) => r) } : { builtIn: true },
          sats: sats ? { list: sats } : { builtIn: true },
          boot: boot ?? null,
        };
        p.step(at++, 'done', `${rpt ? count(rpt.length, 'repeater') : "Quelta's own repeaters"}, ${sats ? count(sats.length, 'satellite') : 'built-in satellites'}, ${boot ? 'a picture' : 'no picture'}`);
      }
      const editor = addEditor ? editorLists(ctx.cur()) : undefined;
      if (addEditor && !editor) fail('This editor has no repeaters, satellites or picture to add.');
      const file = fullBackupFile({
        made: made.toISOString(), tool,
        radio: { name: info.name, version: info.version, layout: info.layout, settingsSize: info.settingsSize, flashId: info.flashId },
        channelArea, ...(settings ? { settings } : {}), track, holds, ...(radioLists ? { radioLists } : {}), ...(editor ? { editor } : {}),
      });
      save(file.text);
      contains = file.contains;
      return { title: 'Backup', ok: [`Saved. ${file.contains.join(', ')}${BACKUP_KEEP_SAFE}`] };
    } catch (e) {
      p.step(at, 'failed');
      return { title: 'Backup', error: [`Not saved. ${messageOf(e)}`], lines: [['Nothing on the radio was changed (a backup only reads).']] };
    } finally {
      radio.busy = false;
    }
  });
  return contains;
}
