// The one modal dialog, and the locked form a radio job shows while it runs.
import { type Child, el, fill } from './el';
import { holdToastActions, toast } from './toast';
import { closeMenus } from './menu';
import { focusReturn, keepTabInside } from './focus';
import { UserError, messageOf } from '../core';

/** A dialog button: its action answering false keeps the dialog open; without one it only closes. */
export interface Button {
  readonly label: string;
  readonly look?: 'primary' | 'ghost' | 'danger';
  readonly action?: () => unknown;
  readonly disabled?: boolean;
  readonly tip?: string;
}

export interface DialogOptions {
  /** 1,040 pixels at most instead of 720. */
  readonly wide?: boolean;
  /** A note at the left of the footer. */
  readonly note?: Child;
  /** Run once when the dialog closes, however it closes. */
  readonly onClose?: () => void;
}

/** An open dialog. */
export interface DialogHandle {
  readonly el: HTMLElement;
  readonly body: HTMLElement;
  readonly foot: HTMLElement;
  close(): void;
}

/** A radio job's step states. */
export type StepState = 'waiting' | 'running' | 'done' | 'failed';

/** What a job may do with its progress dialog. */
export interface Progress {
  step(index: number, state: StepState, note?: string): void;
  /** Sets the bar, 0 to 1. */
  prog(fraction: number): void;
  /** Replaces the message line. */
  msg(text: string): void;
}

export const BUSY = 'Wait: the radio is still busy with the job in progress.';
export const KEEP_CABLE = 'Keep the cable in and the radio on.';

/** An open dialog with what it runs as it closes and its Tab keeper. */
type Open = DialogHandle & { onClose?: (() => void) | undefined; giveFocusBack?: () => void; readonly tab: (e: KeyboardEvent) => void };

let open: Open | null = null;
let locked = false;

/** Whether a dialog is open. */
export const dialogOpen = (): boolean => open !== null;
/** Whether the open dialog is a radio job's locked progress dialog. */
export const dialogLocked = (): boolean => locked;

function shut(): void {
  const d = open;
  if (!d) return;
  open = null;
  holdToastActions(false);
  d.el.remove();
  document.removeEventListener('keydown', d.tab);
  const app = document.getElementById('app');
  if (app) app.inert = false;
  d.giveFocusBack?.();
  const run = d.onClose;
  d.onClose = undefined;
  run?.();
}

/** Closes the open dialog, never while it is locked. */
export function closeDialog(): void {
  if (!locked) shut();
}

function build(title: string, body: Child, buttons: readonly Button[], options: DialogOptions,
  lockedNow: boolean): Open {
  const bodyBox = el('div', { class: 'dlg-body' }, body);
  const foot = el('div', { class: 'dlg-foot' });
  const x = el('button', { class: 'dlg-x', type: 'button', title: 'Close (Esc)', 'aria-label': 'Close (Esc)', onclick: closeDialog }, '\u00d7');
  x.hidden = lockedNow;
  const titleEl = el('h2', { class: 'dlg-title', id: 'dlg-title' }, title);
  // Focusable itself, for a dialog with nothing to press (a running job's).
  const box = el('div', { class: options.wide ? 'dlg wide' : 'dlg', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': 'dlg-title', tabIndex: -1 },
    el('div', { class: 'dlg-head' }, titleEl, x), bodyBox, foot);
  const back = el('div', { class: 'dlg-back' }, box);
  back.addEventListener('mousedown', (e) => {
    if (e.target === back) closeDialog();
  });
  const handle: Open = { el: back, body: bodyBox, foot, close: () => { if (open === handle) closeDialog(); }, onClose: options.onClose,
    tab: (e) => { keepTabInside(box, e); } };
  fill(foot, el('div', { class: 'dlg-note' }, options.note), ...buttons.map((b) => button(b, handle)));
  foot.hidden = !buttons.length && !options.note;
  return handle;
}

/** An action that failed: the dialog stays open and the toast says why (a bug also goes to the console). */
function failed(e: unknown): void {
  toast(messageOf(e), 'bad');
  if (!(e instanceof UserError)) console.error(e);
}

function button(b: Button, handle: DialogHandle): HTMLButtonElement {
  // While an action's promise is pending its button is disabled, so a second press does not run it again.
  let pending = false;
  const press = (): void => {
    if (pending) return;
    let answer: unknown;
    try {
      answer = b.action?.();
    } catch (e) {
      failed(e);
      return;
    }
    const settle = (v: unknown): void => {
      if (v !== false && open === handle) closeDialog();
    };
    if (!(answer instanceof Promise)) {
      settle(answer);
      return;
    }
    pending = true;
    btn.disabled = true;
    void answer.then(settle, failed).finally(() => {
      pending = false;
      btn.disabled = !!b.disabled;
    });
  };
  const btn = el('button', { class: `btn ${b.look ?? 'ghost'}`, type: 'button', disabled: !!b.disabled, title: b.tip, onclick: press }, b.label);
  return btn;
}

function show(d: Open): void {
  // An open menu would stand over the dialog and could no longer be used.
  closeMenus();
  // Taken before the window goes inert, which takes the focus away. A dialog put in
  // place of another gets it from there, as the one it replaces gave it back first.
  d.giveFocusBack = focusReturn();
  open = d;
  holdToastActions(true);
  const app = document.getElementById('app');
  if (app) app.inert = true;
  document.body.append(d.el);
  const buttons = [...d.foot.querySelectorAll<HTMLButtonElement>('button')];
  const first = buttons.find((b) => b.classList.contains('primary') && !b.disabled) ?? buttons.find((b) => !b.disabled);
  (first ?? d.el.querySelector<HTMLElement>('.dlg-x'))?.focus();
  if (!d.el.contains(document.activeElement)) d.el.querySelector<HTMLElement>('.dlg')?.focus();
  document.addEventListener('keydown', d.tab);
}

/**
 * Opens the modal dialog in place of any open one. While a radio job's progress
 * dialog is up it is refused with a toast, and nothing opens (null).
 */
export function dialog(title: string, body: Child, buttons: readonly Button[] = [], options: DialogOptions = {}): DialogHandle | null {
  if (locked) {
    toast(BUSY, 'bad');
    return null;
  }
  shut();
  const d = build(title, body, buttons, options, false);
  show(d);
  return d;
}

const STATE_TEXT: Record<StepState, string> = { waiting: 'Waiting', running: 'Running', done: 'Done', failed: 'Failed' };

/**
 * The locked dialog of a radio job: its steps, a bar and a message line. While
 * another job's progress dialog is up it is refused with a toast, and nothing
 * opens (null): replacing it would let the first job's finish close this one.
 */
export function progressDialog(title: string, steps: readonly string[]): Progress | null {
  if (locked) {
    toast(BUSY, 'bad');
    return null;
  }
  shut();
  const rows = steps.map((s) => {
    const mark = el('span', { class: 'step-mark', title: STATE_TEXT.waiting });
    const note = el('span', { class: 'step-note' });
    const row = el('li', { class: 'step waiting' }, mark, el('span', { class: 'step-text' }, s), note);
    return { row, mark, note };
  });
  const bar = el('div', { class: 'bar-fill' });
  const pct = el('span', { class: 'bar-pct' }, '0%');
  const line = el('p', { class: 'prog-msg' }, KEEP_CABLE);
  const body = el('div', { class: 'progress' },
    el('ol', { class: 'steps' }, rows.map((r) => r.row)),
    el('div', { class: 'bar', role: 'progressbar', 'aria-valuemin': 0, 'aria-valuemax': 100 }, bar), pct, line);
  const d = build(title, body, [], {}, true);
  d.el.classList.add('locked');
  locked = true;
  show(d);
  return {
    step(i, state, note) {
      const r = rows[i];
      if (!r) return;
      r.row.className = `step ${state}`;
      r.mark.title = STATE_TEXT[state];
      if (note !== undefined) r.note.textContent = note;
    },
    prog(f) {
      const p = Math.round(Math.max(0, Math.min(1, Number.isFinite(f) ? f : 0)) * 100);
      bar.style.width = `${p}%`;
      pct.textContent = `${p}%`;
      bar.parentElement?.setAttribute('aria-valuenow', String(p));
    },
    msg(text) {
      line.textContent = text;
    },
  };
}

/** Lifts the lock and puts the job's closing dialog in place of its progress dialog (one primary "Close" without buttons). */
export function finishDialog(title: string, body: Child, buttons?: readonly Button[], options: DialogOptions = {}): DialogHandle | null {
  locked = false;
  return dialog(title, body, buttons && buttons.length ? buttons : [{ label: 'Close', look: 'primary' }], options);
}
