// A part of a form that is not drawn while the focus is inside it, so typing is
// not disturbed; what was put off is drawn once the focus leaves.
import type { EditorState } from '../../core';
import { cur } from '../../ui';

/** Wraps `draw` for `box`: while the focus is inside, drawing waits for the focus to leave. */
export function focusGuard(box: HTMLElement, draw: (st: EditorState) => void): (st: EditorState) => void {
  let waiting = false;
  box.addEventListener('focusout', (e) => {
    const to = (e as FocusEvent).relatedTarget;
    if (!waiting || (to instanceof Node && box.contains(to))) return;
    waiting = false;
    draw(cur());
  });
  return (st) => {
    if (box.contains(document.activeElement)) {
      waiting = true;
      return;
    }
    waiting = false;
    draw(st);
  };
}
