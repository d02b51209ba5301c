// The window: header, tabs and pages, and the redraw after every change.
import { el } from './el';
import { header } from './header';
import { tabStrip, TABS, setPage, updatePages } from './tabs';
import { listenKeys } from './keys';
import { listenDrops } from './drop';
import { closeMenusOnPressOutside } from './menu';
import { drawHistoryButtons } from './history-buttons';
import { recheck } from './session';
import type { PageMakers } from './page';
import { removals } from './removals';
import { VERSION } from '../core';

/** Redraws after a change: the problems, then the pages on view (and the Channels tab), each from what it drew last. */
export function drawAll(): void {
  recheck();
  updatePages();
  drawHistoryButtons();
}

/** Builds the window into `root` with the pages made by `pages`, and listens for the window-wide keys, presses and drops. */
export function mountShell(doc: Document, root: HTMLElement, pages: PageMakers): void {
  const own = removals();
  for (const t of TABS) setPage(t.name, pages[t.name]());
  const { strip, pagesBox } = tabStrip(el('span', { class: 'version', title: 'Version' }, `Version ${VERSION}`));
  root.classList.add('shell');
  root.replaceChildren(header(own), strip, pagesBox);
  doc.body.append(listenDrops(doc));
  listenKeys(doc);
  own.add(closeMenusOnPressOutside(doc));
}
