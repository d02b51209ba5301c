// The keys that work anywhere in the window.
import { closeDialog, dialogLocked, dialogOpen } from './dialog';
import { closeMenus } from './menu';
import { openFiles, saveProject } from './file-commands';
import { redo, undo } from './session';
import { currentTab, pageOf } from './tabs';

/** Whether the user is typing in a field, whose own keys (its undo, say) then come first. */
export function typing(t: EventTarget | null): boolean {
  if (!(t instanceof HTMLElement)) return false;
  if (t.isContentEditable) return true;
  if (t instanceof HTMLTextAreaElement || t instanceof HTMLSelectElement) return true;
  if (t instanceof HTMLInputElement) {
    return !['button', 'checkbox', 'radio', 'submit', 'reset', 'file', 'range', 'color', 'image'].includes(t.type);
  }
  return false;
}

/** Handles a key for the whole window; true when it did. */
export function windowKey(e: KeyboardEvent): boolean {
  const ctrl = e.ctrlKey || e.metaKey;
  const k = e.key.toLowerCase();
  if (dialogOpen()) {
    // With a dialog open only Escape is handled here, and a locked one stays.
    if (e.key === 'Escape' && !dialogLocked()) {
      closeDialog();
      return true;
    }
    // Ctrl+S and Ctrl+O do nothing then: left to the browser they would save
    // this page or open another file in its place.
    return ctrl && !e.altKey && !e.shiftKey && (k === 's' || k === 'o');
  }
  const inField = typing(e.target);
  if (ctrl && !e.altKey) {
    if (k === 's' && !e.shiftKey) {
      saveProject();
      return true;
    }
    if (k === 'o' && !e.shiftKey) {
      openFiles();
      return true;
    }
    if (k === 'f' && !e.shiftKey) {
      const page = pageOf(currentTab());
      return !!page?.search?.();
    }
    if (k === 'z' && !e.shiftKey) {
      if (inField) return false;
      undo();
      return true;
    }
    if (k === 'y' || (k === 'z' && e.shiftKey)) {
      if (inField) return false;
      redo();
      return true;
    }
    return false;
  }
  if (e.key === 'Escape' && !inField) closeMenus();
  return false;
}

/** Listens for the window's keys. */
export function listenKeys(doc: Document): void {
  doc.addEventListener('keydown', (e) => {
    if (e.defaultPrevented) return;
    if (windowKey(e)) e.preventDefault();
  });
}
