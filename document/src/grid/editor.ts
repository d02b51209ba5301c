// The editors laid over a cell: a one-line text box with suggestions, or a list box.
import type { CellEditor, Choice, EditValue } from './types';

let lists = 0;

/** An open editor's element and how to read what the user chose. */
export interface Overlay {
  readonly el: HTMLElement;
  /** The element that takes the focus. */
  readonly input: HTMLInputElement | HTMLSelectElement;
  readonly kind: 'text' | 'select';
  /** Lines shown by a list box (1 for a text box). */
  readonly lines: number;
  /** What the user typed or chose; undefined when a list has nothing chosen. */
  value(): EditValue | undefined;
  /** The text to reopen the editor with after a refusal. */
  text(): string;
  /** Whether Up and Down belong to a suggestion list. */
  readonly suggests: boolean;
}

/**
 * A text box holding `start` (caret at its end) or, without it, the current
 * value with all of it selected once focused.
 */
export function textBox(doc: Document, ed: CellEditor, start: string | undefined): Overlay {
  const el = doc.createElement('div');
  el.className = 'g-editor';
  const input = doc.createElement('input');
  input.type = 'text';
  input.className = 'g-input';
  input.spellcheck = false;
  input.autocomplete = 'off';
  input.setAttribute('autocorrect', 'off');
  input.setAttribute('autocapitalize', 'off');
  if (ed.max !== undefined && ed.max > 0) input.maxLength = ed.max;
  if (ed.hint) input.placeholder = ed.hint;
  const given = start !== undefined;
  input.value = given ? start : String(ed.value ?? '');
  el.append(input);
  const suggests = !!ed.list?.length;
  if (suggests) {
    const list = doc.createElement('datalist');
    list.id = `g-list-${++lists}`;
    for (const s of ed.list ?? []) {
      const o = doc.createElement('option');
      o.value = s;
      list.append(o);
    }
    el.append(list);
    input.setAttribute('list', list.id);
  }
  input.addEventListener('focus', () => {
    if (given) input.setSelectionRange(input.value.length, input.value.length);
    else input.select();
  }, { once: true });
  return {
    el, input, kind: 'text', lines: 1, suggests,
    value: () => input.value,
    text: () => input.value,
  };
}

/** The choice to show first: a typed character picks the first label starting with it, else the current value. */
export function firstChoice(options: readonly Choice[], current: EditValue, typed: string | undefined): number {
  if (typed !== undefined) {
    const t = typed.toLowerCase();
    const i = options.findIndex((o) => o.label.toLowerCase().startsWith(t));
    if (i >= 0) return i;
  }
  // Values are compared as text, so 1 and "1" are the same choice.
  return options.findIndex((o) => String(o.v) === String(current));
}

/** Lines of a list box: at least 2, at most 12. */
export const listLines = (count: number): number => Math.max(2, Math.min(12, count));

/** A list box with the current value (or the typed character's first match) chosen. */
export function listBox(doc: Document, ed: CellEditor, typed: string | undefined): Overlay {
  const options = ed.options ?? [];
  const el = doc.createElement('div');
  el.className = 'g-editor g-editor-list';
  const input = doc.createElement('select');
  input.className = 'g-select';
  const lines = listLines(options.length);
  input.size = lines;
  options.forEach((o, i) => {
    const opt = doc.createElement('option');
    opt.value = String(i);
    opt.textContent = o.label;
    input.append(opt);
  });
  input.selectedIndex = firstChoice(options, ed.value, typed);
  el.append(input);
  const chosen = (): Choice | undefined => options[input.selectedIndex];
  return {
    el, input, kind: 'select', lines, suggests: false,
    value: () => chosen()?.v,
    text: () => (chosen() ? String(chosen()?.v) : ''),
  };
}
