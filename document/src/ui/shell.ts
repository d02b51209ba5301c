// The window: header, tabs and pages, and the redraw after every change.
import { el } from './el';
import { header } from './header';
import { tabStrip, TABS, pageOf, tabOn } from './tabs';
import { listenKeys } from './keys';
import { listenDrops } from './drop';
import { closeMenusOnPressOutside } from './menu';
import { drawHistoryButtons } from './history-buttons';
import { recheck } from './session';
import { placePages } from './pages';
import { VERSION } from '../core';

/** Redraws everything after a change: the problems, the Channels tab, and whichever tab is showing. */
export function drawAll(): void {
  recheck();
  for (const t of TABS) {
    const page = pageOf(t.name);
    if (page && (page.always || tabOn(t.name))) page.draw();
  }
  drawHistoryButtons();
}

/** Builds the window into `root` and listens for the window-wide keys, presses and drops. */
export function mountShell(doc: Document, root: HTMLElement): void {
  placePages();
  const { strip, pagesBox } = tabStrip(el('span', { class: 'version', title: 'Version' }, `Version ${VERSION}`));
  root.classList.add('shell');
  root.replaceChildren(header(), strip, pagesBox);
  doc.body.append(listenDrops(doc));
  listenKeys(doc);
  closeMenusOnPressOutside(doc);
}
