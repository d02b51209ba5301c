// What a radio job asks of the person at the computer, as a small interface the
// dialogs supply: follow a job's progress, read the dialog it ends with (the
// change list to confirm is one of them), and a short message. The jobs build
// every text and every button here; the dialogs only draw them.
import type { Words } from './words';

/** A step's state in the progress dialog. */
export type StepState = 'waiting' | 'running' | 'done' | 'failed';

/** What a job does with its progress dialog. */
export interface Progress {
  step(index: number, state: StepState, note?: string): void;
  /** Sets the bar, 0 to 1. */
  prog(fraction: number): void;
  /** Replaces the message line. */
  msg(text: string): void;
}

/** A job as its progress dialog shows it: title, steps, and the pill's text while it runs ("Reading..."). */
export interface JobSpec {
  readonly title: string;
  readonly steps: readonly string[];
  readonly busy: string;
}

/** A button of a job's dialog; `run` may start the next part of the job (its promise keeps the button disabled). */
export interface JobButton {
  readonly label: string;
  readonly look?: 'primary' | 'ghost' | 'danger';
  readonly run?: () => unknown;
}

/** A box of the change list: a part's title, what changes in it, and a note. */
export interface ChangeBox {
  readonly title: string;
  readonly items: readonly Words[];
  readonly note: string;
}

/** The dialog a job ends with, or shows between its phases. */
export interface Finish {
  readonly title: string;
  /** the opening line: a success note or an error note */
  readonly ok?: Words;
  readonly error?: Words;
  /** paragraphs after it */
  readonly lines?: readonly Words[];
  /** notes as a bulleted list */
  readonly notes?: readonly string[];
  readonly boxes?: readonly ChangeBox[];
  /** the wide form of the dialog */
  readonly wide?: boolean;
  /** one primary "Close" when none are given */
  readonly buttons?: readonly JobButton[];
}

export interface Person {
  /**
   * Runs `work` under the locked progress dialog of `job`, then shows the dialog
   * it ends with. False when it could not start (another job's dialog is up).
   */
  run(job: JobSpec, work: (p: Progress) => Promise<Finish>): Promise<boolean>;
  /** Shows a job's dialog without a progress dialog before it. */
  show(f: Finish): void;
  toast(text: string, look?: 'bad' | 'ok'): void;
}
