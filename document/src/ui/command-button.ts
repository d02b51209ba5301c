// A button that runs a command: disabled, with a tip saying what it will do, until
// the command is provided. The header and the Radio check tab share the radio's three.
import { el } from './el';
import { type CommandName, has, onProvide, run } from './command-registry';
import { notYet, whatItDoes } from './not-yet';
import type { Removals } from './removals';

// What the commands of more than one place do, as phrases for their tool tips.
export const CONNECT_TIP = 'connect to the radio on the cable';
export const READ_TIP = 'read zones, channels, Memories, identity and settings from the radio';
export const WRITE_TIP = 'check everything, show what changes, and write it to the radio';

/** A command's tool tip: `what` it does, or that it is not built in yet while it is not there. */
export const commandTip = (name: CommandName, what: string): string => (has(name) ? whatItDoes(what) : notYet(what));

/**
 * A button that runs `name`; `what` it does is its tool tip; its registration goes
 * into `own`. `go` runs the command its own way (with a tab's arguments).
 */
export function actionButton(label: string, name: CommandName, what: string, look: string, own: Removals, go?: () => unknown): HTMLButtonElement {
  const b = el('button', { class: `btn ${look}`, type: 'button', onclick: () => (go ? go() : run(name)) }, label);
  const draw = (): void => {
    b.disabled = !has(name);
    b.title = commandTip(name, what);
  };
  own.add(onProvide(draw));
  draw();
  return b;
}
