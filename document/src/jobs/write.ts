// The write job's three phases: the look at the radio, the change list with its
// yes, and the writing of each part that differs, each checked right after it is
// written. What the radio had is kept first, once per job: "Try again" goes
// through the same job and keeps nothing more, so the copy of the radio as it was
// is not pushed out of the kept backups by copies of a half-written radio.
import { messageOf } from '../core';
import { buildRpt } from '../rpt';
import { buildSats } from '../sat';
import { restoreBlock } from '../settings';
import { changeDialog } from './change-list';
import type { JobContext } from './context';
import { failureText } from './failure';
import { keptRecord } from './kept';
import { lookAtRadio, toDo } from './look';
import type { Finish, JobButton, Progress } from './person';
import { CheckFailed, PART_NAME, RADIO_OWN, STEPS, WRITERS } from './write-steps';
import { type Words, bold } from './words';
import { type Look, PARTS, type WriteJob, type WritePart } from './write-job';

export const KEEP_FAILED = "Couldn't keep a copy on this computer: write anyway?";
export const NOT_KEPT = "Nothing of what the radio had was kept on this computer: the copy couldn't be stored.";
export const GONE = "That backup isn't kept any more.";
export const NOTHING_FITS = 'Nothing in that backup fits this radio.';
export const RESTART_NOW = ' so it starts with the new settings. Until then it keeps running on the old ones; nothing is lost.';
const CABLE_WORDS = /lost|closed|port|cable|answer|didn't take|unplug/i;

/** One job as the person started it; its retries share the one backup. */
interface Run {
  readonly job: WriteJob;
  /** the backup kept for it: not yet stored, none, or the record's id and what it holds */
  kept: undefined | null | { readonly id: number; readonly what: readonly string[] };
  /** the backup could not be stored and the person wrote all the same */
  unkept: boolean;
}

/** Looks at the radio, lists the changes and, on the yes, writes them. */
export function runWrite(job: WriteJob, ctx: JobContext): Promise<void> {
  return lookThenAsk({ job, kept: undefined, unkept: false }, ctx);
}

async function lookThenAsk(run: Run, ctx: JobContext): Promise<void> {
  if (!(await ctx.ensure())) return;
  const { radio, person } = ctx;
  const { job } = run;
  await person.run({ title: 'Checking the radio', steps: ['What the radio has now'], busy: 'Checking...' }, async (p) => {
    let look: Look;
    radio.busy = true;
    try {
      p.step(0, 'running');
      look = await lookAtRadio(job, radio, p);
      p.step(0, 'done');
    } catch (e) {
      p.step(0, 'failed');
      const m = failureText(e, radio);
      radio.log(`check: ${m}`);
      return {
        title: job.title, error: [`Couldn't check the radio. ${m}`], lines: [['Nothing was written.']],
        buttons: [{ label: 'Close' }, { label: 'Try again', look: 'primary', run: () => lookThenAsk(run, ctx) }],
      };
    } finally {
      radio.busy = false;
    }
    const todo = toDo(job, look);
    return changeDialog(job, look, todo, radio.info?.ids ?? 0, () => writeParts(run, look, todo, ctx));
  });
}

/** Keeps what the radio has (once per job); false when the person is being asked whether to write without. */
async function keep(run: Run, look: Look, todo: Record<WritePart, boolean>, ctx: JobContext): Promise<boolean> {
  if (run.kept !== undefined) return true;
  const rec = keptRecord(run.job, look, todo, ctx.radio);
  if (!rec) {
    run.kept = null;
    return true;
  }
  try {
    run.kept = { id: await ctx.store.put(rec), what: rec.what };
    ctx.keptChanged?.();
    return true;
  } catch (e) {
    // The storage's own error, as it says it.
    const m = e instanceof Error ? e.message : String(e);
    ctx.radio.log(`backup: ${m}`);
    ctx.person.show({
      title: run.job.title, error: [KEEP_FAILED], lines: [[m]],
      buttons: [{ label: 'Cancel' }, {
        label: 'Write anyway', look: 'danger',
        run: () => {
          run.kept = null;
          run.unkept = true;
          return writeParts(run, look, todo, ctx);
        },
      }],
    });
    return false;
  }
}

async function writeParts(run: Run, look: Look, todo: Record<WritePart, boolean>, ctx: JobContext): Promise<void> {
  if (!(await ctx.ensure())) return;
  if (!(await keep(run, look, todo, ctx))) return;
  const { radio, person } = ctx;
  const { job } = run;
  const parts = PARTS.filter((k) => todo[k]);
  const steps = parts.flatMap((k) => STEPS[k]);
  const putBack = job.restoring !== undefined;
  await person.run({ title: putBack ? 'Putting it back' : 'Writing to the radio', steps, busy: 'Writing...' }, async (p) => {
    radio.busy = true;
    try {
      return await writeEach(run, look, parts, ctx, p);
    } finally {
      radio.busy = false;
      ctx.keptChanged?.();
    }
  });
}

async function writeEach(run: Run, look: Look, parts: readonly WritePart[], ctx: JobContext, p: Progress): Promise<Finish> {
  const { radio, person } = ctx;
  const { job } = run;
  const putBack = job.restoring !== undefined;
  const done: string[] = [];
  let at = 0;
  for (const part of parts) {
    try {
      done.push(await WRITERS[part]({ job, look, radio, p, outside: ctx.outside, at }));
    } catch (e) {
      return failed(run, part, e, done, ctx);
    }
    at += STEPS[part].length;
  }
  const lines: Words[] = [];
  if (parts.includes('set')) lines.push([bold('Turn the radio off and on now'), RESTART_NOW]);
  if (run.unkept) lines.push([NOT_KEPT]);
  const kept = run.kept;
  const buttons: JobButton[] = [];
  if (kept) {
    lines.push([`What the radio had before (${kept.what.join(', ')}) is kept on this computer: `, bold('Undo'), ' puts it back, now or later from the Backup tab.']);
    const save = ctx.saveBackup;
    if (save) buttons.push({ label: 'Save that as a file', run: () => { save(kept.id); return false; } });
    buttons.push({ label: putBack ? 'Undo this too' : 'Undo this write', run: () => restoreBackup(kept.id, ctx) });
    buttons.push({ label: 'Close', look: 'primary' });
  }
  person.toast(putBack ? 'Put back on the radio.' : 'Written to the radio.', 'ok');
  return { title: job.title, ok: [`${putBack ? 'Put back and checked.' : 'Written and checked.'} ${done.join(', ')}.`], lines, buttons };
}

/** The finishing dialog of a write that stopped at `part`. */
function failed(run: Run, part: WritePart, e: unknown, done: readonly string[], ctx: JobContext): Finish {
  const checkFailed = e instanceof CheckFailed;
  const m = failureText(e, ctx.radio);
  ctx.radio.log(`write: ${m}`);
  const lines: Words[] = [];
  if (done.length) lines.push([`Written and checked before that: ${done.join(', ')}.`]);
  const kept = run.kept;
  lines.push([[
    !checkFailed && CABLE_WORDS.test(m) ? 'The cable link stopped. Plug the cable in again (and check the radio is on, Cable = PC link), then try again. ' : '',
    part === 'ch' ? 'A write of the zones cut short leaves the radio without zones of its own until they are written again. ' : '',
    part === 'rpt' ? "A repeater write cut short leaves Quelta's own list. " : '',
    part === 'boot' ? 'A picture write cut short leaves no start-up picture. ' : '',
    kept ? 'What the radio had before is kept on this computer (Backup tab). ' : '',
    'Your editor still has everything.',
  ].join('')]);
  const buttons: JobButton[] = [{ label: 'Close' }];
  if (kept) buttons.push({ label: 'Put back what it had', run: () => restoreBackup(kept.id, ctx) });
  buttons.push({ label: 'Try again', look: 'primary', run: () => lookThenAsk(run, ctx) });
  return {
    title: run.job.title,
    error: [`${checkFailed ? 'Check failed.' : 'Not finished.'} While writing ${PART_NAME[part]}: ${m}`],
    lines, buttons,
  };
}

/**
 * The block a put-back writes: the kept one with the radio's own private bytes,
 * PIN and Cable rows, and the bytes the radio fills in itself, so a backup of
 * one radio put on another leaves that radio's own (and with `keepIdent` its identity).
 */
export function putBackBlock(radioBlock: Uint8Array, kept: Uint8Array, ver: string, keepIdent?: boolean): Uint8Array {
  const out = restoreBlock(radioBlock, kept, ver, keepIdent);
  out.set(radioBlock.subarray(RADIO_OWN[0], RADIO_OWN[1]), RADIO_OWN[0]);
  return out;
}

/** Puts a kept backup back on the radio, through the same checked path as a write. */
export async function restoreBackup(id: number, ctx: JobContext): Promise<void> {
  const { person, radio } = ctx;
  let rec;
  try {
    rec = await ctx.store.get(id);
  } catch (e) {
    person.toast(messageOf(e), 'bad');
    return;
  }
  if (!rec) {
    person.toast(GONE, 'bad');
    return;
  }
  if (!(await ctx.ensure())) return;
  const info = radio.info;
  const kept = rec.parts;
  const job: { -readonly [K in keyof WriteJob]: WriteJob[K] } = {
    title: 'Put back',
    restoring: `the backup of ${ctx.when(rec.at)}`,
    labels: { ch: 'the zones and channels it had' },
  };
  if (kept.ch) {
    try {
      radio.needChannels();
    } catch (e) {
      person.toast(messageOf(e), 'bad');
      return;
    }
    job.ch = kept.ch;
  }
  if (kept.set) {
    const ver = radio.setVer();
    const set = kept.set;
    if (radio.settingsOk() && ver && ver === kept.setVer && set.length === info?.settingsSize) {
      job.set = { patch: (b) => putBackBlock(b, set, ver), ver, restore: true };
    } else {
      job.setSkip = `Kept from Quelta ${kept.setVer || '?'}; the radio runs ${info?.version || 'another version'} now, so these aren't put back (the rows sit elsewhere).`;
    }
  }
  try {
    if (kept.rpt) {
      const list = 'builtIn' in kept.rpt ? undefined : kept.rpt.list.map((r, i) => ({ ...r, id: `r${i + 1}` }));
      job.rpt = list ? { list, build: buildRpt(list) } : { reset: true };
    }
    if (kept.sats) job.sats = 'builtIn' in kept.sats ? { reset: true } : { list: kept.sats.list, sec: buildSats(kept.sats.list) };
  } catch (e) {
    person.toast(`That backup's lists are damaged: ${messageOf(e)}`, 'bad');
    return;
  }
  if (kept.boot !== undefined) job.boot = kept.boot ? { bytes: kept.boot } : { erase: true };
  if (!job.ch && !job.set && !job.rpt && !job.sats && !job.boot) {
    person.toast(job.setSkip ?? NOTHING_FITS, 'bad');
    return;
  }
  await runWrite(job, ctx);
}
