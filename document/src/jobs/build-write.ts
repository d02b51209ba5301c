// A write from the editor: every part built, and its values tested, before the
// radio is touched; then what the connected radio needs for them; then the job.
import { type EditorState, fail, fromBase64, messageOf, with_ } from '../core';
import { buildImage, idBuild, idMerge, patchSettings } from '../image';
import { pixelsFromBoot } from '../boot';
import type { Radio } from '../link';
import { buildRpt, km } from '../rpt';
import { buildSats } from '../sat';
import { rowEditsFor } from '../state';
import { applySettings, neverSaved } from '../settings';
import type { JobContext } from './context';
import type { RadioIdList } from './outside';
import { runWrite } from './write';
import { count } from './words';
import type { WriteJob, WriteOptions } from './write-job';

export const WRITE_TITLE = 'Write to radio';
export const PICTURE_DAMAGED = 'the start-up picture is damaged: choose it again';

/** The settings block's P25 NAC and talk group, 4 bytes big-endian from here. */
const P25 = 24;

/** Whether any settings row or extra value was edited. */
export const rowsEdited = (st: EditorState): boolean => Object.keys(st.setEdits).length + Object.keys(st.setExtra).length > 0;

/**
 * How the radio's block becomes the block to write: the row edits first (on a
 * block the radio never saved they bring every row's default, and so a saved
 * block), then the identity and the Memories, which the editor knows; so the
 * P25 values go in only into a block that counts as saved. A never-saved block
 * that the row edits made a saved one gets zeros (the defaults) for P25 bytes
 * still erased, never FF FF FF FF.
 */
export function settingsPatch(st: EditorState, ver: string | undefined): (block: Uint8Array) => Uint8Array {
  const rows = rowsEdited(st);
  return (block) => {
    let b = block;
    if (rows && ver) b = applySettings(b, ver, st.setEdits, st.setExtra);
    if (st.memKnown || st.ident.known) b = patchSettings(b, st.ident.known ? st.ident : null, st.memKnown ? st.mem : null);
    if (neverSaved(block) && !neverSaved(b) && b.subarray(P25, P25 + 4).every((v) => v === 0xff)) {
      b = b === block ? b.slice() : b;
      b.fill(0, P25, P25 + 4);
    }
    return b;
  };
}

/** A blank block the radio has saved before: the trial that raises a bad value before the radio is touched. */
function trial(st: EditorState, ver: string | undefined): void {
  const blank = new Uint8Array(2120);
  blank[4] = 1;
  settingsPatch(st, ver)(blank);
}

/** The repeaters nearest the user's position first, ties in their order; the editor's order without a position. */
export function nearestFirst(st: EditorState): EditorState['rpt'] {
  const where = st.where;
  if (!where) return st.rpt;
  return st.rpt.map((r, i) => ({ r, i, d: km(where, r) })).sort((a, b) => a.d - b.d || a.i - b.i).map((x) => x.r);
}

/** The ID list the database is built from: the user's contacts over the RadioID list under its country filter. */
export const idList = (st: EditorState, ids: RadioIdList) => idMerge(st.own, ids.rows, ids.keep).list;

/** Builds every ticked part from the editor; fails with the first bad one. */
export function buildWrite(st: EditorState, o: WriteOptions, ids: RadioIdList): WriteJob {
  const job: { -readonly [K in keyof WriteJob]: WriteJob[K] } = { title: WRITE_TITLE, o };
  if (o.ch) {
    const b = buildImage(st);
    job.ch = b.img;
    job.labels = { ch: `${count(b.recs, 'channel')} in ${count(b.zones, 'zone')}${b.tgn ? `, ${count(b.tgn, 'talk group name')}` : ''}` };
  }
  if (o.set) {
    trial(st, st.setVer);
    job.set = { patch: settingsPatch(st, st.setVer), ver: st.setVer };
  }
  if (o.ids) job.ids = idBuild(idList(st, ids));
  if (o.rpt) {
    const list = nearestFirst(st);
    job.rpt = { list, build: buildRpt(list) };
  }
  if (o.sat) job.sats = { list: st.sats, sec: buildSats(st.sats) };
  if (o.boot) {
    const bytes = st.boot ? fromBase64(st.boot.data) : undefined;
    if (!bytes || !pixelsFromBoot(bytes)) fail(PICTURE_DAMAGED);
    job.boot = { bytes };
  }
  return job;
}

/**
 * What the connected radio needs for the job; the settings then work under the
 * radio's rows version. Row edits made under another version are carried to the
 * radio's by their values' labels, since an index means another value there;
 * the write is refused when some have no counterpart.
 */
export function fitRadio(job: WriteJob, st: EditorState, radio: Radio): WriteJob {
  if (job.ch) radio.needChannels();
  if (!job.set) return job;
  radio.needSettings();
  const ver = rowsEdited(st) ? radio.needRows() : radio.setVer();
  let mine = st;
  if (ver && Object.keys(st.setEdits).length) {
    const rows = rowEditsFor(st, ver);
    if ('error' in rows) fail(rows.error);
    mine = with_(st, { setEdits: rows.edits });
  }
  if (ver) trial(mine, ver);
  return { ...job, set: { patch: settingsPatch(mine, ver), ver } };
}

/** Builds the job from the editor and runs it; a failure before the radio is touched is a toast and nothing else. */
export async function doWrite(o: WriteOptions, ctx: JobContext): Promise<void> {
  const st = ctx.cur();
  let job: WriteJob;
  try {
    job = buildWrite(st, o, ctx.outside.radioIds);
  } catch (e) {
    ctx.person.toast(messageOf(e), 'bad');
    return;
  }
  if (!(await ctx.ensure())) return;
  try {
    job = fitRadio(job, st, ctx.radio);
  } catch (e) {
    ctx.person.toast(messageOf(e), 'bad');
    return;
  }
  await runWrite(job, ctx);
}
