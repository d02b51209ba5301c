// Keyboard focus around what opens over the window: where it goes back to when a
// dialog closes, and Tab kept inside an open dialog, so a keyboard user goes on
// where they were.

const CANDIDATES = 'button, input, select, textarea, a[href], [tabindex]';

/** Whether Tab can reach `e`: enabled, shown, not inert, not taken out of the order. */
function reachable(e: HTMLElement): boolean {
  if (e.tabIndex < 0 || e.closest('[inert]')) return false;
  if ((e as HTMLButtonElement).disabled) return false;
  // Nothing drawn: hidden, in a hidden parent, or an input of type hidden.
  return e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
}

/**
 * What Tab goes through inside `root`, in the page's order. Of a group of radio
 * buttons Tab stops only at the checked one (the arrows move within the group).
 */
export function tabbable(root: HTMLElement): HTMLElement[] {
  const all = [...root.querySelectorAll<HTMLElement>(CANDIDATES)].filter(reachable);
  const checkedGroups = new Set(all.filter((e) => e instanceof HTMLInputElement && e.type === 'radio' && e.checked && e.name)
    .map((e) => (e as HTMLInputElement).name));
  return all.filter((e) => !(e instanceof HTMLInputElement && e.type === 'radio' && !e.checked && checkedGroups.has(e.name)));
}

/**
 * Remembers what has the focus now. The function returned gives the focus back to
 * it, when it is still on the page and can take it; otherwise it does nothing.
 */
export function focusReturn(doc: Document = document): () => void {
  const had = doc.activeElement;
  return () => {
    if (had instanceof HTMLElement && had !== doc.body && had.isConnected) had.focus({ preventScroll: true });
  };
}

/**
 * Keeps Tab and Shift+Tab inside `root`: from its last stop Tab goes to its first,
 * from its first Shift+Tab to its last, and a focus that is outside it comes in.
 * In between the browser moves the focus as usual. A key some control inside has
 * already handled (a table's Tab to the next cell) is left alone. True when it
 * moved the focus itself.
 */
export function keepTabInside(root: HTMLElement, e: KeyboardEvent): boolean {
  if (e.key !== 'Tab' || e.defaultPrevented || e.ctrlKey || e.altKey || e.metaKey) return false;
  const stops = tabbable(root);
  const at = stops.indexOf(document.activeElement as HTMLElement);
  const inside = root.contains(document.activeElement);
  let to: HTMLElement | undefined;
  if (!stops.length) to = root;
  else if (e.shiftKey && (at === 0 || !inside)) to = stops[stops.length - 1];
  else if (!e.shiftKey && (at === stops.length - 1 || !inside)) to = stops[0];
  else if (at < 0) to = e.shiftKey ? stops[stops.length - 1] : stops[0];
  if (!to) return false;
  e.preventDefault();
  to.focus();
  return true;
}
