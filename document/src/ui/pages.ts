// The first pages of the ten tabs. Each says what the tab is for and shows
// what the current state holds for it; the tabs' own editors replace them.
import { counts } from '../core';
import { problemPlace, type Problem } from '../state';
import { type Child, el, fill } from './el';
import { plural } from './format';
import { historyButtons } from './history-buttons';
import { clearLog, logBox, saveLog } from './log';
import { connectButton, onPill, pillText, pillState } from './pill';
import { actionButton, commandTip, has, onProvide } from './actions';
import { cur, problems } from './session';
import { type Page, type TabName, pageOf, setPage as setTabPage } from './tabs';
import { jumpTo } from './jump';
import { OPEN_TIP, loadTheDemo, openFiles } from './commands';

/** What each tab is for, in a sentence the user reads. */
export const HOLDS: Readonly<Record<TabName, string>> = {
  channels: 'Zones and channels: the zone list at the left, the channel table you edit like a spreadsheet, and the details of the selected channels under it.',
  tgnames: 'The names the radio shows for DMR, P25 and NXDN talk groups, in a table you edit like a spreadsheet.',
  lists: 'The 16 receive talk group lists that DMR channels listen with.',
  contacts: 'Your own contacts and the RadioID list, which together make the radio\'s DMR ID database.',
  repeaters: 'The repeater list of the radio\'s Repeaters zone and REPEAT app: import, filter by band, mode and distance, edit, and turn repeaters into a zone.',
  satellites: 'The list of the radio\'s SAT app: up to 10 satellites with their orbital elements, and the coming passes over your position.',
  settings: 'The radio\'s identity (callsign and digital IDs) and every settings row of its firmware version.',
  studio: 'Theme, brightness, idle screen, start-up sound, the SK2 key and the start-up picture, fitted to the radio\'s 240 x 320 screen.',
  radio: 'What is known of the radio on the cable, a read-only check with a report to send with a fault report, and the GPS track as a GPX file.',
  backup: 'Everything the radio holds saved to one backup file, chosen parts put back, and the copies kept on this computer before each write.',
};

const card = (title: string, ...body: Child[]): HTMLElement =>
  el('section', { class: 'card' }, el('h3', { class: 'card-title' }, title), ...body);

const soon = (name: TabName): HTMLElement =>
  el('div', { class: 'soon' }, el('p', { class: 'soon-text' }, HOLDS[name]), el('p', { class: 'soon-note' }, 'This part of the editor is not built in yet.'));

/** A page of one card: what the tab is for, and what the current state holds for it. */
function simple(name: TabName, title: string, facts: () => string[]): Page {
  const list = el('ul', { class: 'facts' });
  const page = el('section', {}, el('div', { class: 'page-inner' }, card(title, soon(name), list)));
  return {
    el: page,
    draw: () => fill(list, facts().map((f) => el('li', {}, f))),
  };
}

function openButton(): HTMLButtonElement {
  const b = el('button', { class: 'btn ghost', type: 'button', onclick: openFiles }, 'Open project or files');
  const draw = (): void => {
    b.disabled = !has('importFiles');
    b.title = commandTip('importFiles', OPEN_TIP) + (has('importFiles') ? ' (Ctrl+O)' : '');
  };
  onProvide(draw);
  draw();
  return b;
}

/** The Channels tab: the zones as they stand, the problems of the checks, and the Undo and Redo buttons. */
function channelsPage(): Page {
  const zones = el('ol', { class: 'zone-list' });
  const total = el('div', { class: 'work-sub' });
  const found = el('ul', { class: 'problem-list' });
  const [u, r] = historyButtons();
  const start = el('div', { class: 'start-here' },
    el('p', {}, 'No channels yet: load the demo to look around, or open a project or files of other tools.'),
    el('div', { class: 'row-btns' },
      el('button', { class: 'btn primary', type: 'button', onclick: loadTheDemo }, 'Load the demo channels'),
      openButton()));
  const page = el('section', { class: 'channels' },
    el('aside', { class: 'zones' }, el('h3', { class: 'side-title' }, 'Zones'), zones),
    el('div', { class: 'work' },
      el('div', { class: 'work-head' }, el('h2', { class: 'work-title' }, 'Channels'), total),
      el('div', { class: 'toolbar' }, u, r),
      el('div', { class: 'work-body' }, start, soon('channels'), card('Problems', found))));
  return {
    el: page,
    always: true,
    draw() {
      const st = cur();
      const c = counts(st);
      start.hidden = c.recs > 0;
      fill(zones, st.zones.map((z) => el('li', { class: 'zone' },
        el('span', { class: 'zone-name' }, z.name || 'Zone'), el('span', { class: 'zone-count' }, z.members.length.toLocaleString()))));
      fill(total, `${plural(c.zones, 'zone')}, ${plural(c.recs, 'channel')}, ${plural(c.mem, 'memory', 'memories')}`);
      const list = problems();
      if (!list.length) fill(found, el('li', { class: 'none' }, 'No problems.'));
      else fill(found, list.slice(0, 200).map((p: Problem) => el('li', {},
        el('button', { class: `problem ${p.level}`, type: 'button', onclick: () => jumpTo(p) },
          el('span', { class: 'problem-place' }, problemPlace(st, p)), el('span', { class: 'problem-msg' }, p.msg)))));
    },
  };
}

/** The Keyboard card's keys, in order. */
export const KEYBOARD: readonly [keys: readonly (readonly string[])[], what: string][] = [
  [[['Arrows']], 'move'],
  [[['Enter'], ['F2']], 'edit'],
  [[['Tab']], 'next cell'],
  [[['Esc']], 'cancel'],
  [[['Shift', 'Arrows']], 'select rows'],
  [[['Ctrl+A']], 'select all'],
  [[['Space']], 'tick'],
  [[['Insert']], 'add a channel'],
  [[['Delete']], 'remove'],
  [[['Ctrl+D']], 'duplicate'],
  [[['Alt', 'Up'], ['Down']], 'move rows'],
  [[['Ctrl+C'], ['Ctrl+V']], 'copy, paste rows'],
  [[['Ctrl+Z']], 'undo'],
  [[['Ctrl+Y']], 'redo'],
  [[['Ctrl+F']], 'search'],
  [[['Ctrl+S']], 'save project'],
];

/** Keys written as "Shift" + "Arrows", alternatives with " / ". */
function keyCombo(alts: readonly (readonly string[])[]): Child[] {
  const out: Child[] = [];
  alts.forEach((combo, i) => {
    if (i) out.push(' / ');
    combo.forEach((k, j) => {
      if (j) out.push('+');
      out.push(el('kbd', {}, k));
    });
  });
  return out;
}

/** The Radio check tab: the Radio card, the link log and the keys. */
function radioPage(): Page {
  const state = el('div', { class: 'radio-state' });
  const connect = connectButton(actionButton('Connect', 'connect', CONNECT_TIP, 'ghost'));
  const read = actionButton('Read from radio', 'read', READ_TIP, 'ghost');
  const write = actionButton('Write to radio', 'write', WRITE_TIP, 'ghost');
  const drawRadio = (): void => fill(state, el('span', { class: `pill ${pillState().kind}` },
    el('span', { class: 'dot', 'aria-hidden': 'true' }), el('span', { class: 'pill-text' }, pillText(pillState()))));
  onPill(drawRadio);
  drawRadio();
  const keys = el('dl', { class: 'keys' }, KEYBOARD.map(([k, what]) => [el('dt', {}, keyCombo(k)), el('dd', {}, what)]));
  const page = el('section', {}, el('div', { class: 'page-inner cols' },
    el('div', { class: 'col' },
      card('Radio', soon('radio'), el('div', { class: 'radio-row' }, state, connect, read, write)),
      card('Link log', logBox(), el('div', { class: 'row-btns' },
        el('button', { class: 'btn ghost', type: 'button', onclick: saveLog }, 'Save log'),
        el('button', { class: 'btn ghost', type: 'button', onclick: clearLog }, 'Clear')))),
    el('div', { class: 'col narrow' }, card('Keyboard', keys))));
  return { el: page, draw: drawRadio };
}

// What the commands of more than one place do, as phrases for their tool tips.
export const CONNECT_TIP = 'connect to the radio on the cable';
export const READ_TIP = 'read zones, channels, Memories, identity and settings from the radio';
export const WRITE_TIP = 'check everything, show what changes, and write it to the radio';

const firstPages = new WeakSet<Page>();

/** Whether a tab shows its own editor, not the first page that says it is not built in yet. */
export function tabBuilt(name: TabName): boolean {
  const page = pageOf(name);
  return !!page && !firstPages.has(page);
}

/** Puts the first page of every tab in place. */
export function placePages(): void {
  const setPage = (name: TabName, page: Page): void => {
    firstPages.add(page);
    setTabPage(name, page);
  };
  setPage('channels', channelsPage());
  setPage('tgnames', simple('tgnames', 'Talk groups', () => [plural(cur().tgn.length, 'talk group name')]));
  setPage('lists', simple('lists', 'RX lists', () => [plural(cur().rxg.filter((l) => l.name || l.tgs.length).length, 'receive list') + ' in use of 16']));
  setPage('contacts', simple('contacts', 'Contacts', () => [plural(cur().own.length, 'contact') + ' of your own']));
  setPage('repeaters', simple('repeaters', 'Repeaters', () => [plural(cur().rpt.length, 'repeater')]));
  setPage('satellites', simple('satellites', 'Satellites', () => [plural(cur().sats.length, 'satellite')]));
  setPage('settings', simple('settings', 'Settings', () => {
    const st = cur();
    return [st.ident.call ? `Callsign ${st.ident.call}` : 'No callsign yet', `Settings rows for firmware ${st.setVer}`, plural(Object.keys(st.setEdits).length, 'settings row') + ' changed'];
  }));
  setPage('studio', simple('studio', 'Studio', () => [cur().boot ? `Start-up picture: ${cur().boot?.name ?? ''}` : 'No start-up picture']));
  setPage('radio', radioPage());
  setPage('backup', simple('backup', 'Backup', () => []));
}
