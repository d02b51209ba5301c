// The problems button of the toolbar and the pop-up under it: every problem of
// the checks, errors first, each a press away from its place.
import type { Problem } from '../../state';
import { type Removals, closeMenus, el, fill, jumpTo, onMenusClose, problems } from '../../ui';
import type { Channels } from './channels';
import { problemsButton, problemsShown } from './head-text';

export interface ProblemsButton {
  readonly el: HTMLElement;
  draw(): void;
}

export function problemsPart(tab: Channels, own: Removals): ProblemsButton {
  const long = el('span', { class: 'pb-long' });
  const short = el('span', { class: 'pb-short' });
  const btn = el('button', { class: 'btn problems-btn', type: 'button', 'aria-haspopup': 'true', 'aria-expanded': 'false' },
    el('span', { class: 'pb-dot', 'aria-hidden': 'true' }), long, short);
  const pop = el('div', { class: 'popup problems-pop', role: 'dialog', 'aria-label': 'Problems' });
  pop.hidden = true;
  let drawnFor: readonly Problem[] | null = null;

  const close = (): void => {
    pop.hidden = true;
    btn.setAttribute('aria-expanded', 'false');
  };
  own.add(onMenusClose(close));

  const fillPop = (): void => {
    const list = problems();
    if (!list.length) {
      fill(pop, el('p', { class: 'pop-none' }, 'No problems. Errors stop a write to the radio; warnings don\'t.'));
      return;
    }
    const { shown, more } = problemsShown(list);
    fill(pop, el('ul', { class: 'problem-list' }, shown.map((p) => el('li', {},
      el('button', {
        class: `problem ${p.level}`, type: 'button',
        onclick: () => {
          closeMenus();
          // The place takes the focus when it has one; otherwise it stays with the button.
          btn.focus();
          jumpTo(p);
        },
      }, el('span', { class: 'problem-place' }, tab.place(p)), el('span', { class: 'problem-msg' }, p.msg))))),
    more ? el('p', { class: 'pop-more' }, `and ${more.toLocaleString()} more`) : null);
  };

  btn.addEventListener('click', () => {
    const open = pop.hidden;
    closeMenus();
    if (!open) return;
    fillPop();
    pop.hidden = false;
    btn.setAttribute('aria-expanded', 'true');
    pop.querySelector<HTMLButtonElement>('.problem')?.focus();
  });
  pop.addEventListener('keydown', (e) => {
    const items = [...pop.querySelectorAll<HTMLButtonElement>('.problem')];
    const at = items.indexOf(document.activeElement as HTMLButtonElement);
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      closeMenus();
      btn.focus();
    } else if ((e.key === 'ArrowDown' || e.key === 'ArrowUp') && items.length) {
      e.preventDefault();
      items[(at + (e.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length]?.focus();
    } else if (e.key === 'Tab') {
      closeMenus();
    }
  });

  return {
    el: el('div', { class: 'menu-wrap problems-wrap' }, btn, pop),
    draw() {
      const list = problems();
      if (list === drawnFor) return;
      drawnFor = list;
      const b = problemsButton(list);
      long.textContent = b.text;
      short.textContent = b.short;
      btn.className = `btn problems-btn ${b.look}`;
      btn.title = b.tip;
      if (!pop.hidden) fillPop();
    },
  };
}
