// The ten tabs: their names, titles and groups, the page each shows, and which one is showing.
import type { Problem } from '../state';
import { el } from './el';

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

/** What a tab shows. */
export interface Page {
  readonly el: HTMLElement;
  /** Redraws from the current state: when the tab is shown, and after every change while it shows. */
  draw(): void;
  /** Redrawn after every change even while hidden (the Channels tab). */
  readonly always?: boolean;
  /** Ctrl+F: puts the focus in the page's search box; true when it did. */
  search?(): boolean;
  /** Puts the cursor on the place a problem names (the tab is already showing). */
  jump?(p: Problem): void;
  /** The Contacts count line. */
  countLine?(): void;
  /** The Channels tab: go to the first zone. */
  firstZone?(): void;
}

const pages = new Map<TabName, Page>();
const buttons = new Map<TabName, HTMLButtonElement>();
let showing: TabName = 'channels';
let host: HTMLElement | null = null;

/** The page a tab shows. */
export const pageOf = (name: TabName): Page | undefined => pages.get(name);

/** The tab now showing. */
export const currentTab = (): TabName => showing;

/** Whether a tab is showing. */
export const tabOn = (name: TabName): boolean => showing === name;

/** Puts a page in for a tab, in place of the one it had. */
export function setPage(name: TabName, page: Page): void {
  const old = pages.get(name);
  pages.set(name, page);
  page.el.classList.add('page');
  page.el.dataset.tab = name;
  page.el.hidden = showing !== name;
  if (old?.el.isConnected) old.el.replaceWith(page.el);
  else host?.append(page.el);
  if (showing === name) page.draw();
}

/** Shows a tab: marks it, shows its page, hides the others, and redraws it. */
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
  pages.get(name)?.draw();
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
