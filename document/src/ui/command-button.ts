// A button that runs a command: disabled, with a tip saying what it will do, until
// the command is provided. The header and the Radio check tab share the radio's three.
import { el } from './el';
import { type CommandName, has, onProvide, run } from './command-registry';
import type { Removals } from './removals';

export const CONNECT_TIP = 'Connect to the radio on the cable (comes with the radio link)';
export const READ_TIP = 'Read zones, channels, Memories, identity and settings from the radio (comes with the radio link)';
export const WRITE_TIP = 'Check everything, show what changes, and write it to the radio (comes with the radio link)';

/** A button that runs `name`; its registration goes into `own`. */
export function actionButton(label: string, name: CommandName, tip: string, look: string, own: Removals): HTMLButtonElement {
  const b = el('button', { class: `btn ${look}`, type: 'button', onclick: () => run(name) }, label);
  const draw = (): void => {
    b.disabled = !has(name);
    b.title = has(name) ? '' : tip;
  };
  own.add(onProvide(draw));
  draw();
  return b;
}
