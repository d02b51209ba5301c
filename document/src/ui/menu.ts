// Header menus: a button that opens a list of items below it.
import { el, fill } from './el';
import type { Removal, Removals } from './removals';

/** A menu item; `enabled` and `key` are asked each time the menu opens. */
export interface MenuItem {
  readonly label: string;
  /** The key or state shown at the right ("Ctrl+S", "on"). */
  readonly key?: string | (() => string);
  readonly tip?: string | (() => string);
  readonly enabled?: () => boolean;
  readonly run: () => void;
}

/** A rule between groups of items. */
export const RULE = 'rule';
export type MenuEntry = MenuItem | typeof RULE;

const menus: { btn: HTMLButtonElement; list: HTMLElement }[] = [];
const popupClosers = new Set<() => void>();

/** Lets a pop-up (the problems list) close along with the menus. */
export function onMenusClose(close: () => void): Removal {
  const own = (): void => close();
  popupClosers.add(own);
  return () => {
    popupClosers.delete(own);
  };
}

/** Closes every menu and pop-up. The focus in a menu goes back to its button, not into nothing. */
export function closeMenus(): void {
  for (const m of menus) {
    if (!m.list.hidden && m.list.contains(document.activeElement)) m.btn.focus();
    m.list.hidden = true;
    m.btn.setAttribute('aria-expanded', 'false');
  }
  for (const c of popupClosers) c();
}

export const menuOpen = (): boolean => menus.some((m) => !m.list.hidden);

const items = (list: HTMLElement): HTMLButtonElement[] =>
  [...list.querySelectorAll<HTMLButtonElement>('.menu-item')].filter((b) => !b.disabled);

/** A menu button with its list; both go into a wrapper for the header. It stays among the menus until `own` removes it. */
export function menu(label: string, entries: readonly MenuEntry[], own: Removals, tip?: string): HTMLElement {
  const btn = el('button', { class: 'menu-btn', type: 'button', title: tip, 'aria-haspopup': 'menu', 'aria-expanded': 'false' },
    label, el('span', { class: 'caret', 'aria-hidden': 'true' }));
  const list = el('div', { class: 'menu', role: 'menu' });
  list.hidden = true;
  const m = { btn, list };
  menus.push(m);
  own.add(() => {
    const at = menus.indexOf(m);
    if (at >= 0) menus.splice(at, 1);
  });

  const draw = (): void => {
    fill(list, entries.map((e) => {
      if (e === RULE) return el('div', { class: 'menu-rule', role: 'separator' });
      const key = typeof e.key === 'function' ? e.key() : e.key;
      const tip = typeof e.tip === 'function' ? e.tip() : e.tip;
      const on = e.enabled ? e.enabled() : true;
      return el('button', {
        class: 'menu-item', type: 'button', role: 'menuitem', disabled: !on, title: tip,
        onclick: () => {
          closeMenus();
          e.run();
        },
      }, el('span', { class: 'menu-label' }, e.label), key ? el('span', { class: 'menu-key' }, key) : null);
    }));
  };

  btn.addEventListener('click', () => {
    const wasOpen = !list.hidden;
    closeMenus();
    if (wasOpen) return;
    draw();
    list.hidden = false;
    btn.setAttribute('aria-expanded', 'true');
    items(list)[0]?.focus();
  });
  list.addEventListener('keydown', (e) => {
    const all = items(list);
    const at = all.indexOf(document.activeElement as HTMLButtonElement);
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      if (!all.length) return;
      const step = e.key === 'ArrowDown' ? 1 : -1;
      const next = at < 0 ? (step > 0 ? 0 : all.length - 1) : (at + step + all.length) % all.length;
      all[next]?.focus();
    } else if (e.key === 'Home' || e.key === 'End') {
      e.preventDefault();
      all[e.key === 'Home' ? 0 : all.length - 1]?.focus();
    } else if (e.key === 'Tab') {
      // The menu closes with the focus on its button, and Tab goes on from there.
      closeMenus();
    } else if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      closeMenus();
      btn.focus();
    }
  });
  return el('div', { class: 'menu-wrap' }, btn, list);
}

/** A press outside every menu and pop-up closes them all. */
export function closeMenusOnPressOutside(doc: Document): Removal {
  const press = (e: MouseEvent): void => {
    const t = e.target;
    if (t instanceof Element && t.closest('.menu-wrap, .popup')) return;
    closeMenus();
  };
  doc.addEventListener('mousedown', press, true);
  return () => doc.removeEventListener('mousedown', press, true);
}
