// The work area's header line (the zone's name, what the view holds, the
// channel-mode tick, "Copy as a zone of mine", Import and Add channel) and the
// toolbar under it (row actions, Copy / move, Sort, Undo and Redo, the search,
// the mode filter and the problems button).
import { LIM } from '../../core';
import { zoneChm } from '../../state';
import {
  type MenuEntry, OPEN_TIP, type Removals, commandTip, el, has, historyButtons, menu, onProvide, openFiles,
} from '../../ui';
import type { Channels } from './channels';
import { headLine } from './head-text';
import { openPicker } from './picker';
import { problemsPart } from './problems';
import { MODE_FILTERS, type ModeFilter, filterOn } from './view';
import { copyAsMine, renameTo, setChannelMode } from './zone-actions';

export interface WorkHead {
  readonly head: HTMLElement;
  readonly toolbar: HTMLElement;
  draw(): void;
  /** Ctrl+F: the search box with its text selected. */
  search(): void;
}

const CHM_TIP = 'Quelta 1.3: the Up / Down keys walk through every zone ticked here as one ring of channels. Kept in the zone\'s own entry; older Quelta ignores it.';
const COPY_MINE_TIP = 'A new zone of yours with copies of these channels (it goes to the radio with your other zones)';

/** A toolbar button: an icon with its words for screen readers, the tooltip naming its key. */
const tool = (icon: string, label: string, tip: string, go: () => void): HTMLButtonElement =>
  el('button', { class: 'btn ghost icon-btn', type: 'button', title: tip, 'aria-label': label, onclick: go }, icon);

export function workHead(tab: Channels, own: Removals): WorkHead {
  // ---- the header line ----
  const name = el('input', { class: 'zone-name-box', type: 'text', maxLength: LIM.zoneName, spellcheck: false, autocomplete: 'off', 'aria-label': 'Zone name' });
  const line = el('span', { class: 'work-sub' });
  const chm = el('input', { type: 'checkbox' });
  const chmBox = el('label', { class: 'chm', title: CHM_TIP }, chm, 'In channel mode');
  const copyMine = el('button', { class: 'btn ghost', type: 'button', title: COPY_MINE_TIP }, 'Copy as a zone of mine');
  const importBtn = el('button', { class: 'btn ghost', type: 'button', onclick: openFiles }, 'Import');
  const addBtn = el('button', { class: 'btn primary', type: 'button', onclick: () => tab.add() }, 'Add channel');
  const drawImport = (): void => {
    importBtn.disabled = !has('importFiles');
    importBtn.title = commandTip('importFiles', OPEN_TIP);
  };
  own.add(onProvide(drawImport));
  drawImport();

  name.addEventListener('change', () => {
    if (tab.view.kind === 'zone') tab.run(renameTo(tab.st, tab.view.zi, name.value));
  });
  name.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      tab.focusTable();
    } else if (e.key === 'Escape') {
      e.preventDefault();
      name.value = tab.view.kind === 'zone' ? (tab.st.zones[tab.view.zi]?.name ?? '') : name.value;
      tab.focusTable();
    }
  });
  chm.addEventListener('change', () => {
    if (tab.view.kind === 'zone') tab.run(setChannelMode(tab.st, tab.view.zi, chm.checked));
  });
  copyMine.addEventListener('click', () => {
    if (tab.view.kind === 'ro') tab.run(copyAsMine(tab.st, tab.view.ri));
  });
  const head = el('div', { class: 'work-head' }, name, line, chmBox, copyMine, el('span', { class: 'spacer' }), importBtn, addBtn);

  // ---- the toolbar ----
  const after = (fn: () => void) => (): void => {
    fn();
    tab.focusTable();
  };
  const dup = tool('\u2750', 'Duplicate', 'Duplicate (Ctrl+D)', after(() => tab.duplicate()));
  const remove = tool('\u2715', 'Remove', 'Remove from the zone (Delete)', () => tab.remove());
  const up = tool('\u2191', 'Move up', 'Move up (Alt+Up)', after(() => tab.move(-1)));
  const down = tool('\u2193', 'Move down', 'Move down (Alt+Down)', after(() => tab.move(1)));
  const copyMove: MenuEntry[] = [
    { label: 'Copy to zone...', run: () => openPicker(tab, 'copy') },
    { label: 'Move to zone...', run: () => openPicker(tab, 'move') },
    { label: 'Also in zone (shared)...', run: () => openPicker(tab, 'share') },
    { label: 'Copy to Memories', run: () => tab.copyToMemories() },
  ];
  const sorts: MenuEntry[] = [
    { label: 'By RX frequency', run: () => tab.sortBy('rx', 'RX MHz') },
    { label: 'By name', run: () => tab.sortBy('name', 'Name') },
    { label: 'By mode', run: () => tab.sortBy('mode', 'Mode') },
    { label: 'By talk group', run: () => tab.sortBy('tg', 'TG / ID') },
  ];
  const [undo, redo] = historyButtons(own);
  const search = el('input', { class: 'search', type: 'text', placeholder: 'Search', title: 'Search (Ctrl+F)', spellcheck: false, autocomplete: 'off', 'aria-label': 'Search' });
  const mode = el('select', { class: 'mode-filter', title: 'Mode filter', 'aria-label': 'Mode filter' },
    MODE_FILTERS.map((m) => el('option', { value: String(m.v) }, m.label)));
  search.addEventListener('input', () => tab.setFilter({ ...tab.filter, text: search.value }));
  const toTable = (): void => {
    tab.grid.moveTo(0, 1);
    tab.focusTable();
  };
  search.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' || e.key === 'ArrowDown') {
      e.preventDefault();
      toTable();
    } else if (e.key === 'Escape') {
      e.preventDefault();
      search.value = '';
      tab.clearFilter();
      tab.focusTable();
    }
  });
  mode.addEventListener('change', () => {
    const v = mode.value;
    const m: ModeFilter = v === 'all' || v === 'problems' ? v : Number(v);
    tab.setFilter({ ...tab.filter, mode: m });
  });
  const problemsBtn = problemsPart(tab, own);
  const toolbar = el('div', { class: 'toolbar' }, dup, remove, up, down,
    menu('Copy / move', copyMove, own), menu('Sort', sorts, own), el('span', { class: 'tool-gap' }), undo, redo,
    el('span', { class: 'spacer' }), search, mode, problemsBtn.el);

  return {
    head, toolbar,
    draw() {
      const st = tab.st;
      const v = tab.view;
      const zone = v.kind === 'zone' ? st.zones[v.zi] : undefined;
      const title = zone ? zone.name : v.kind === 'mem' ? 'Memories' : v.kind === 'all' ? 'All channels' : (st.roz[v.kind === 'ro' ? v.ri : -1]?.name || 'Zone');
      name.readOnly = !zone;
      name.classList.toggle('ro', !zone);
      name.placeholder = zone ? 'Zone' : '';
      if (document.activeElement !== name && name.value !== title) name.value = title;
      const filtered = filterOn(tab.filter);
      line.textContent = headLine(st, v, tab.all.length, tab.shown.length, filtered);
      chmBox.hidden = !zone;
      if (zone) chm.checked = zoneChm(zone);
      copyMine.hidden = v.kind !== 'ro';
      addBtn.textContent = v.kind === 'mem' ? 'Add memory' : 'Add channel';
      const noPlace = v.kind === 'all' || v.kind === 'ro';
      addBtn.disabled = noPlace;
      dup.disabled = noPlace;
      up.disabled = noPlace || filtered;
      down.disabled = noPlace || filtered;
      remove.disabled = v.kind === 'ro';
      remove.title = v.kind === 'all' ? 'Delete from every zone (Delete)' : v.kind === 'mem' ? 'Remove (Delete)' : 'Remove from the zone (Delete)';
      if (search.value !== tab.filter.text && document.activeElement !== search) search.value = tab.filter.text;
      if (mode.value !== String(tab.filter.mode)) mode.value = String(tab.filter.mode);
      problemsBtn.draw();
    },
    search() {
      search.focus();
      search.select();
    },
  };
}
