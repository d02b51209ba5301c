// The pieces of a simple page: a titled card, and what a tab not built yet is for.
import { type Child, el } from './el';

/** A card: a title and its content. */
export const card = (title: string, ...body: Child[]): HTMLElement =>
  el('section', { class: 'card' }, el('h3', { class: 'card-title' }, title), ...body);

/** What a tab is for, in the sentence `holds`, and that its editor is still to come. */
export const soon = (holds: string): HTMLElement =>
  el('div', { class: 'soon' }, el('p', { class: 'soon-text' }, holds), el('p', { class: 'soon-note' }, 'This part of the editor is not built in yet.'));
