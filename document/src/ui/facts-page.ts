// The page of a tab whose editor is still to come: what it is for, and a few facts
// of the state, drawn again only when the parts of the state they come from change.
import type { EditorState } from '../core';
import { el, fill } from './el';
import { card, soon } from './card';
import { type Page, changed } from './page';

/** A page of one card: `title`, the sentence `holds`, and `facts` of the state's `parts`. */
export function factsPage(title: string, holds: string, parts: readonly (keyof EditorState)[],
  facts: (st: EditorState) => readonly string[]): Page {
  const list = el('ul', { class: 'facts' });
  return {
    el: el('section', {}, el('div', { class: 'page-inner' }, card(title, soon(holds), list))),
    update(st, prev) {
      if (changed(st, prev, ...parts)) fill(list, facts(st).map((f) => el('li', {}, f)));
    },
    destroy() {},
    soon: true,
  };
}
