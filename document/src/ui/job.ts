// The one way a radio job runs: the busy pill, the locked progress dialog, and
// the closing dialog, which always comes and always lifts the lock, so no job
// writes its own try and finally.
import { UserError, messageOf } from '../core';
import type { Child } from './el';
import { type Button, type Progress, finishDialog, progressDialog } from './dialog';
import { busyPill } from './pill';

/** A job: its progress dialog's title and steps, and the pill's text while it runs ("Reading..."). */
export interface Job {
  readonly title: string;
  readonly steps: readonly string[];
  readonly busy: string;
}

/** How a job ends: its closing dialog (the job's title when none is given; one "Close" without buttons). */
export interface JobEnd {
  readonly title?: string;
  readonly body: Child;
  readonly buttons?: readonly Button[];
  /** the dialog's wide form (a job's change list) */
  readonly wide?: boolean;
}

/**
 * Runs `work` with the job's progress dialog, then shows its closing dialog; a
 * failure closes with its sentence (a bug also goes to the console). False when
 * the job was refused because another one is running.
 */
export async function runJob(job: Job, work: (p: Progress) => Promise<JobEnd>): Promise<boolean> {
  const p = progressDialog(job.title, job.steps);
  if (!p) return false;
  const idle = busyPill(job.busy);
  let end: JobEnd;
  try {
    end = await work(p);
  } catch (e) {
    if (!(e instanceof UserError)) console.error(e);
    end = { body: messageOf(e) };
  } finally {
    idle();
  }
  finishDialog(end.title ?? job.title, end.body, end.buttons, end.wide ? { wide: true } : {});
  return true;
}
