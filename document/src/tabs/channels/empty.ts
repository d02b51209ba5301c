// What stands in place of an empty channel table: why it is empty and, where
// it helps, the ways to fill it. It takes the focus and the table's keys.
import { counts } from '../../core';
import {
  type CommandName, OPEN_TIP, READ_TIP, commandTip, el, has, loadTheDemo, openFiles, run, showGuide,
} from '../../ui';
import type { Channels } from './channels';
import { filterOn } from './view';

/** A button running a command of another screen, greyed out with its tip while that is not there. */
function commandButton(label: string, name: CommandName, what: string, go: () => void, look = 'ghost'): HTMLButtonElement {
  const b = el('button', { class: `btn ${look}`, type: 'button', onclick: go }, label);
  b.disabled = !has(name);
  b.title = commandTip(name, what);
  return b;
}

const PACKS_TIP = 'add ready-made channel sets to a zone';

const drawn = new WeakMap<Channels, { key: string; node: HTMLElement }>();

/** The empty table's content for the tab as it is; the same node while nothing it shows changed, so it keeps the focus. */
export function emptyTable(tab: Channels): HTMLElement {
  const key = [filterOn(tab.filter), tab.view.kind, counts(tab.st).recs > 0, has('importFiles'), has('packs'), has('read')].join();
  let last = drawn.get(tab);
  if (last?.key !== key) {
    last = { key, node: emptyContent(tab) };
    drawn.set(tab, last);
  }
  return last.node;
}

function emptyContent(tab: Channels): HTMLElement {
  const box = (heading: string, text: string | null, ...more: (Node | null)[]): HTMLElement =>
    el('div', { class: 'empty-table', tabIndex: 0 }, el('h3', { class: 'empty-title' }, heading), text ? el('p', { class: 'empty-text' }, text) : null, ...more);
  const imports = (): HTMLButtonElement => commandButton('Import files', 'importFiles', OPEN_TIP, openFiles);
  const packs = (): HTMLButtonElement => commandButton('Channel packs', 'packs', PACKS_TIP, () => run('packs'));
  if (filterOn(tab.filter)) return box('Nothing matches', 'No channel here matches the search.');
  const v = tab.view;
  if (v.kind === 'mem') return box('No Memories', 'The radio\'s own 64 FM channels (Memories zone). Add one, copy channels here, or read the radio.');
  if (v.kind === 'all' || v.kind === 'ro') return box('No channels yet', null);
  if (counts(tab.st).recs > 0) {
    return box('This zone is empty', 'Add a channel, paste rows, or drag channels here from another zone.',
      el('div', { class: 'row-btns' }, imports(), packs(),
        el('button', { class: 'btn primary', type: 'button', onclick: () => tab.add() }, 'Add a channel')));
  }
  const step = (n: number, ...parts: (string | Node)[]): HTMLElement => el('li', {}, el('span', { class: 'step-n' }, String(n)), ...parts);
  return box('No channels yet',
    'Read your radio, import a CHIRP, CPS, Excel or any CSV file, start from ready channel packs, or look around with the demo.',
    el('div', { class: 'row-btns' },
      commandButton('Read from radio', 'read', READ_TIP, () => void run('read'), 'primary'), imports(), packs(),
      el('button', { class: 'btn ghost', type: 'button', onclick: loadTheDemo }, 'Load the demo')),
    el('ol', { class: 'first-steps' },
      step(1, 'On the radio: Settings > Scan & more > Cable: ', el('b', {}, 'PC link')),
      step(2, el('b', {}, 'Connect'), ' and pick the cable\'s port (once)'),
      step(3, el('b', {}, 'Read'), ', then edit here like a spreadsheet'),
      step(4, el('b', {}, 'Write'), ': you see what changes, and can undo it')),
    el('a', { class: 'link-btn', href: '#', onclick: (e: Event) => { e.preventDefault(); showGuide(); } }, 'How it works'));
}
