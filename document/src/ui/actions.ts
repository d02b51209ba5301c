import { el } from './el';
import { notYet, whatItDoes } from './not-yet';

// Commands whose work lives in other screens (the radio jobs, imports, exports,
// channel packs). The header and menus ask here; until a screen provides a
// command, the item that starts it stays disabled and says what it will do.

export type ActionName =
  | 'importFiles' | 'connect' | 'connectOther' | 'read' | 'write'
  | 'exportAll' | 'exportZone' | 'exportChirpZone' | 'exportChirpAll' | 'exportImage' | 'exportContacts'
  | 'packs' | 'duplicates' | 'print';

type Run = (...args: never[]) => unknown;
const table = new Map<ActionName, Run>();
const listeners = new Set<() => void>();

/** Provides a command (a screen does this when it starts). */
export function provide(name: ActionName, run: Run): void {
  table.set(name, run);
  for (const fn of listeners) fn();
}

/** Whether a command is there to run. */
export const has = (name: ActionName): boolean => table.has(name);

/** Runs a command, when it is there. */
export function run(name: ActionName, ...args: unknown[]): unknown {
  const fn = table.get(name) as ((...a: unknown[]) => unknown) | undefined;
  return fn?.(...args);
}

/** Calls `fn` whenever a command is provided, so buttons can enable themselves. */
export function onProvide(fn: () => void): void {
  listeners.add(fn);
}

/** A command's tool tip: `what` it does, or that it is not built in yet while it is not there. */
export const commandTip = (name: ActionName, what: string): string => (has(name) ? whatItDoes(what) : notYet(what));

/** A button that runs a command; disabled until the command is provided. `what` it does is its tool tip. */
export function actionButton(label: string, name: ActionName, what: string, look: string): HTMLButtonElement {
  const b = el('button', { class: `btn ${look}`, type: 'button', onclick: () => run(name) }, label);
  const draw = (): void => {
    b.disabled = !has(name);
    b.title = commandTip(name, what);
  };
  onProvide(draw);
  draw();
  return b;
}
