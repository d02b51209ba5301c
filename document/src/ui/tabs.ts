// The ten tabs: their names, titles and groups, the page each shows, and which one is showing.
import type { EditorState } from '../core';
import { el } from './el';
import type { Page } from './page';
import { cur } from './session';

export type TabName =
  | 'channels' | 'tgnames' | 'lists' | 'contacts'
  | 'repeaters' | 'satellites'
  | 'settings' | 'studio' | 'radio' | 'backup';

/** The tabs in order; a gap stands between groups. */
export const TABS: readonly { readonly name: TabName; readonly title: string; readonly group: number }[] = [
  { name: 'channels', title: 'Channels', group: 0 },
  { name: 'tgnames', title: 'Talk groups', group: 0 },
  { name: 'lists', title: 'RX lists', group: 0 },
  { name: 'contacts', title: 'Contacts', group: 0 },
  { name: 'repeaters', title: 'Repeaters', group: 1 },
  { name: 'satellites', title: 'Satellites', group: 1 },
  { name: 'settings', title: 'Settings', group: 2 },
  { name: 'studio', title: 'Studio', group: 2 },
  { name: 'radio', title: 'Radio check', group: 2 },
  { name: 'backup', title: 'Backup', group: 2 },
];

const pages = new Map<TabName, Page>();
/** The state each page drew last, so that it can skip what did not change. */
const drawn = new Map<TabName, EditorState>();
const buttons = new Map<TabName, HTMLButtonElement>();
let showing: TabName = 'channels';
let host: HTMLElement | null = null;

/** The page a tab shows. */
export const pageOf = (name: TabName): Page | undefined => pages.get(name);

/** Whether a tab shows its own editor, not the page that says it is still to come. */
export function tabBuilt(name: TabName): boolean {
  const page = pages.get(name);
  return !!page && !page.soon;
}

/** The tab now showing. */
export const currentTab = (): TabName => showing;

/** Whether a tab is showing. */
export const tabOn = (name: TabName): boolean => showing === name;

/** Updates a page from the current state: from the state it drew last, or from nothing when `fresh`. */
function updatePage(name: TabName, fresh: boolean): void {
  const page = pages.get(name);
  if (!page) return;
  const st = cur();
  const prev = fresh ? null : drawn.get(name) ?? null;
  drawn.set(name, st);
  page.update(st, prev);
}

/** Updates the page on view and those updated always, each from the state it drew last. */
export function updatePages(): void {
  for (const [name, page] of pages) if (page.always || name === showing) updatePage(name, false);
}

/**
 * Puts a page in for a tab. The page it replaces is destroyed, so it lets go of
 * what it registered and is never updated again.
 */
export function setPage(name: TabName, page: Page): void {
  const old = pages.get(name);
  pages.set(name, page);
  drawn.delete(name);
  page.el.classList.add('page');
  page.el.dataset.tab = name;
  page.el.hidden = showing !== name;
  if (old?.el.isConnected) old.el.replaceWith(page.el);
  else host?.append(page.el);
  if (old && old !== page) {
    old.el.remove();
    old.destroy();
  }
  if (showing === name || page.always) updatePage(name, true);
}

/** Shows a tab: marks it, shows its page, hides the others, and draws it afresh. */
export function showTab(name: TabName): void {
  showing = name;
  for (const [n, b] of buttons) {
    const on = n === name;
    b.classList.toggle('on', on);
    b.setAttribute('aria-selected', String(on));
    b.tabIndex = on ? 0 : -1;
  }
  for (const [n, p] of pages) p.el.hidden = n !== name;
  buttons.get(name)?.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  updatePage(name, true);
}

/** The tab strip, with a gap between groups, and the box the pages go in. */
export function tabStrip(extra?: Node): { strip: HTMLElement; pagesBox: HTMLElement } {
  const strip = el('nav', { class: 'tabs', role: 'tablist', 'aria-label': 'Tabs' });
  let group = 0;
  for (const t of TABS) {
    if (t.group !== group) {
      strip.append(el('span', { class: 'tab-gap', 'aria-hidden': 'true' }));
      group = t.group;
    }
    // data-label lets the style sheet reserve the selected tab's bold width on every tab.
    const b = el('button', { class: 'tab', type: 'button', role: 'tab', 'data-tab': t.name, 'data-label': t.title, onclick: () => showTab(t.name) }, t.title);
    buttons.set(t.name, b);
    strip.append(b);
  }
  strip.addEventListener('keydown', (e) => {
    if (e.key !== 'ArrowLeft' && e.key !== 'ArrowRight') return;
    const at = TABS.findIndex((t) => t.name === showing);
    const next = TABS[(at + (e.key === 'ArrowRight' ? 1 : TABS.length - 1)) % TABS.length];
    if (!next) return;
    e.preventDefault();
    showTab(next.name);
    buttons.get(next.name)?.focus();
  });
  if (extra) strip.append(el('span', { class: 'tab-fill' }), extra);
  host = el('main', { class: 'pages' });
  for (const p of pages.values()) host.append(p.el);
  return { strip, pagesBox: host };
}
