// Putting a backup file back: which of its parts fit the radio on the cable,
// and the write job that restores the ticked ones through the checked path of
// every write (what changes is shown first, what the radio has is kept, only
// what differs is written and it is read back).
import type { Repeater, Satellite } from '../core';
import { fromBase64, messageOf } from '../core';
import type { BackupContent } from '../backups';
import { pixelsFromBoot } from '../boot';
import { buildRpt } from '../rpt';
import { buildSats } from '../sat';
import { PROJECT_FORMAT, PROJECT_VERSION, fromProject } from '../state';
import type { Radio } from '../link';
import { putBackBlock } from './write';
import type { WriteJob } from './write-job';

/** What the radio on the cable is, as far as a restore needs to know. */
export interface RadioFacts {
  readonly connected: boolean;
  readonly channels: boolean;
  /** its settings layout is one this tool reads */
  readonly settingsOk: boolean;
  /** the Settings rows version it follows; none when unknown */
  readonly setVer: string | undefined;
  readonly version: string;
  readonly settingsSize: number;
}

export type Fit = { readonly ok: true } | { readonly ok: false; readonly reason: string };

/**
 * Whether the file's settings block fits the radio. Both rows versions must be
 * known and equal: two unknown versions say nothing of where the rows sit.
 */
export function settingsFit(c: BackupContent, r: RadioFacts | undefined): Fit {
  if (!c.settings) return { ok: false, reason: 'not in this backup' };
  if (!r?.connected) return { ok: false, reason: 'connect to see whether it fits this radio' };
  if (!r.settingsOk) return { ok: false, reason: "the radio's settings layout is not one this tool knows" };
  const fileVer = c.settingsVersion ?? undefined;
  if (fileVer && r.setVer && fileVer === r.setVer && c.settings.length === r.settingsSize) return { ok: true };
  return { ok: false, reason: `the backup is of Quelta ${fileVer ?? '?'}, the radio runs ${r.setVer ?? r.version}: the Settings rows sit elsewhere` };
}

/** The radio's own lists a file holds, read as a project reads them; a damaged list is one reason. */
export interface FileLists {
  readonly rpt?: { readonly list: readonly Repeater[] } | { readonly builtIn: true };
  readonly sats?: { readonly list: readonly Satellite[] } | { readonly builtIn: true };
  readonly boot?: Uint8Array | null;
}

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);

/** The `radioLists` of a file, or none; never throws. */
export function fileLists(raw: Readonly<Record<string, unknown>>): FileLists | string | undefined {
  const l = raw.radioLists;
  if (!isObject(l)) return undefined;
  const read = fromProject({ format: PROJECT_FORMAT, version: PROJECT_VERSION, repeaters: l.repeaters, satellites: l.satellites }).state;
  const out: { -readonly [K in keyof FileLists]: FileLists[K] } = {};
  if ('repeaters' in l || 'repeatersBuiltIn' in l) out.rpt = l.repeatersBuiltIn === true ? { builtIn: true } : { list: read.rpt };
  if ('satellites' in l || 'satellitesBuiltIn' in l) out.sats = l.satellitesBuiltIn === true ? { builtIn: true } : { list: read.sats };
  if ('bootPicture' in l) {
    if (l.bootPicture === null) out.boot = null;
    else {
      const b = isObject(l.bootPicture) && typeof l.bootPicture.data === 'string' ? fromBase64(l.bootPicture.data) : undefined;
      if (!b || !pixelsFromBoot(b)) return 'the picture is damaged';
      out.boot = b;
    }
  }
  return out;
}

/** What the person ticked under "To the radio". */
export interface RestoreTicks {
  readonly ch: boolean;
  readonly set: boolean;
  readonly keepIdent: boolean;
  readonly lists: boolean;
}

export const TICK_WHAT = 'Tick what goes back to the radio.';
export const NO_CHANNEL_AREA = "This radio's Quelta is older than 1.1: it has no channel area.";

/** The restore job of a file's ticked parts, or the sentence that refuses it. */
export function fileRestoreJob(c: BackupContent, ticks: RestoreTicks, fileName: string, r: RadioFacts): WriteJob | string {
  if (!ticks.ch && !ticks.set && !ticks.lists) return TICK_WHAT;
  const job: { -readonly [K in keyof WriteJob]: WriteJob[K] } = {
    title: 'Restore',
    restoring: fileName ? `the file ${fileName}` : 'a backup file',
    labels: { ch: 'the zones and channels from the backup' },
  };
  if (ticks.ch && c.channelArea) {
    if (!r.channels) return NO_CHANNEL_AREA;
    job.ch = c.channelArea;
  }
  if (ticks.set && c.settings) {
    const fit = settingsFit(c, r);
    if (!fit.ok || !r.setVer) return `The settings in this backup don't fit this radio (Quelta ${c.settingsVersion ?? '?'} / ${r.setVer ?? r.version}).`;
    const ver = r.setVer;
    const block = c.settings;
    const keep = ticks.keepIdent;
    job.set = { patch: (b) => putBackBlock(b, block, ver, keep), ver, restore: true };
  }
  if (ticks.lists) {
    const lists = fileLists(c.raw);
    if (typeof lists === 'string') return `The lists in this backup are damaged: ${lists}`;
    try {
      if (lists?.rpt) job.rpt = 'builtIn' in lists.rpt ? { reset: true } : { list: lists.rpt.list, build: buildRpt(lists.rpt.list) };
      if (lists?.sats) job.sats = 'builtIn' in lists.sats ? { reset: true } : { list: lists.sats.list, sec: buildSats(lists.sats.list) };
    } catch (e) {
      return `The lists in this backup are damaged: ${messageOf(e)}`;
    }
    if (lists?.boot !== undefined) job.boot = lists.boot ? { bytes: lists.boot } : { erase: true };
  }
  if (!job.ch && !job.set && !job.rpt && !job.sats && !job.boot) return TICK_WHAT;
  return job;
}

/** The facts of the radio on the cable; a radio not started is not connected. */
export function radioFacts(radio: Radio | undefined): RadioFacts {
  const info = radio?.info;
  if (!radio || !info) return { connected: false, channels: false, settingsOk: false, setVer: undefined, version: '', settingsSize: 0 };
  let channels = false;
  try {
    radio.needChannels();
    channels = true;
  } catch {
    channels = false;
  }
  return {
    connected: true,
    channels,
    settingsOk: radio.settingsOk(),
    setVer: radio.setVer(),
    version: info.version,
    settingsSize: info.settingsSize,
  };
}
