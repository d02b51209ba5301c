// Short messages at the bottom left, each gone after a while; the newest three stay.
import { el } from './el';

/** A toast's look: plain, `bad` (red edge) or `ok` (green edge). */
export type Look = '' | 'bad' | 'ok' | undefined;

/** A button on a toast: pressing it runs it and removes the toast. */
export interface ToastAction {
  readonly label: string;
  readonly run: () => void;
}

export const TOAST_BAD_MS = 7000;
export const TOAST_MS = 4200;
const MOST = 3;

let box: HTMLElement | null = null;
/** While a dialog is open the toasts' buttons are held: an Undo pressed then would change the editor under it. */
let held = false;

/** Holds the toasts' buttons (hidden, and doing nothing) while a dialog is open. */
export function holdToastActions(on: boolean): void {
  held = on;
  box?.classList.toggle('held', on);
}

function stack(): HTMLElement {
  if (!box || !box.isConnected) {
    box = el('div', { class: held ? 'toasts held' : 'toasts', role: 'status', 'aria-live': 'polite' });
    document.body.append(box);
  }
  return box;
}

/** Shows a toast; a fourth removes the oldest. */
export function toast(message: string, look: Look = '', action?: ToastAction): HTMLElement {
  const s = stack();
  const t = el('div', { class: look ? `toast ${look}` : 'toast' }, el('span', { class: 'toast-text' }, message));
  const remove = (): void => t.remove();
  if (action) {
    t.append(el('button', {
      class: 'toast-act', type: 'button',
      onclick: () => {
        if (held) return;
        remove();
        action.run();
      },
    }, action.label));
  }
  t.append(el('button', { class: 'toast-x', type: 'button', title: 'Dismiss', 'aria-label': 'Dismiss', onclick: remove }, '\u00d7'));
  s.append(t);
  while (s.children.length > MOST) s.firstElementChild?.remove();
  setTimeout(remove, look === 'bad' ? TOAST_BAD_MS : TOAST_MS);
  return t;
}
