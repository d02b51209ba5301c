// The Keyboard card of the Radio check tab: the table's keys and the window's, in order.
import { type Child, el } from '../../ui';

/** The keys, in order: alternatives, each a combination of keys, and what they do. */
export const KEYBOARD: readonly [keys: readonly (readonly string[])[], what: string][] = [
  [[['Arrows']], 'move'],
  [[['Enter'], ['F2']], 'edit'],
  [[['Tab']], 'next cell'],
  [[['Esc']], 'cancel'],
  [[['Shift', 'Arrows']], 'select rows'],
  [[['Ctrl+A']], 'select all'],
  [[['Space']], 'tick'],
  [[['Insert']], 'add a channel'],
  [[['Delete']], 'remove'],
  [[['Ctrl+D']], 'duplicate'],
  [[['Alt', 'Up'], ['Down']], 'move rows'],
  [[['Ctrl+C'], ['Ctrl+V']], 'copy, paste rows'],
  [[['Ctrl+Z']], 'undo'],
  [[['Ctrl+Y']], 'redo'],
  [[['Ctrl+F']], 'search'],
  [[['Ctrl+S']], 'save project'],
];

/** Keys written as "Shift" + "Arrows", alternatives with " / ". */
function keyCombo(alts: readonly (readonly string[])[]): Child[] {
  const out: Child[] = [];
  alts.forEach((combo, i) => {
    if (i) out.push(' / ');
    combo.forEach((k, j) => {
      if (j) out.push('+');
      out.push(el('kbd', {}, k));
    });
  });
  return out;
}

/** The list of the Keyboard card. */
export const keyList = (): HTMLElement =>
  el('dl', { class: 'keys' }, KEYBOARD.map(([k, what]) => [el('dt', {}, keyCombo(k)), el('dd', {}, what)]));
