// The Undo and Redo buttons: disabled with nothing to walk, their tool tips naming the step.
import { redoTip, undoTip } from '../state';
import { el } from './el';
import { hist, redo, undo } from './session';
import type { Removals } from './removals';

const drawn = new Set<() => void>();

/** Brings every Undo and Redo button up to date with the history. */
export function drawHistoryButtons(): void {
  for (const fn of [...drawn]) fn();
}

/** An Undo and a Redo button for a toolbar, kept up to date until `own` removes them. */
export function historyButtons(own: Removals): [HTMLButtonElement, HTMLButtonElement] {
  const u = el('button', { class: 'btn ghost icon-btn', type: 'button', 'aria-label': 'Undo', onclick: () => undo() }, '\u21b6', el('span', { class: 'btn-label' }, 'Undo'));
  const r = el('button', { class: 'btn ghost icon-btn', type: 'button', 'aria-label': 'Redo', onclick: () => redo() }, '\u21b7', el('span', { class: 'btn-label' }, 'Redo'));
  const draw = (): void => {
    const h = hist();
    u.disabled = h.past.length === 0;
    r.disabled = h.future.length === 0;
    u.title = undoTip(h);
    r.title = redoTip(h);
  };
  drawn.add(draw);
  own.add(() => {
    drawn.delete(draw);
  });
  draw();
  return [u, r];
}
