// The header: the brand, the File and Tools menus, the guide, the radio pill and the radio buttons.
import { el } from './el';
import { type MenuEntry, type MenuItem, RULE, menu } from './menu';
import { connectButton, pill } from './pill';
import { type CommandName, has, run } from './command-registry';
import { CONNECT_TIP, READ_TIP, WRITE_TIP, actionButton, commandTip } from './command-button';
import { showGuide } from './guide';
import { OPEN_TIP, loadTheDemo, openFiles, saveProject, startEmptyEditor } from './file-commands';
import { tabBuilt } from './tabs';
import { autoOffsetItem } from './auto-offset';
import type { Removals } from './removals';

/** An item whose command another screen provides; `what` it does, as a phrase, is its tool tip. */
const later = (name: CommandName, label: string, what: string, more: Partial<MenuItem> = {}): MenuEntry => ({
  label, run: () => run(name), enabled: () => has(name), tip: () => commandTip(name, what), ...more,
});

const FILE: readonly MenuEntry[] = [
  later('importFiles', 'Open project or files', OPEN_TIP, { key: 'Ctrl+O', run: openFiles }),
  { label: 'Save project', key: 'Ctrl+S', run: saveProject },
  RULE,
  later('connectOther', 'Connect to another port', 'disconnect and pick the cable again from the browser\'s list'),
  autoOffsetItem,
  RULE,
  later('importFiles', 'Import CSV or Excel (CHIRP, CPS, any spreadsheet)', 'import files of CHIRP, the CPS or any spreadsheet', { run: openFiles }),
  later('exportAll', 'Export Quelta CSV: all zones', 'save every zone and its channels as one CSV file'),
  later('exportZone', 'Export Quelta CSV: this zone', 'save the zone on view as a CSV file'),
  later('exportChirpZone', 'Export CHIRP CSV: this zone', 'save the zone on view as a CHIRP CSV file'),
  later('exportChirpAll', 'Export CHIRP CSV: all channels', 'save every channel as a CHIRP CSV file'),
  later('exportImage', 'Export the radio image (.bin)', 'save the channel area as the radio keeps it'),
  later('exportContacts', 'Export your contacts (CSV)', 'save your own contacts as a CSV file'),
  RULE,
  { label: 'Load the demo channels', run: loadTheDemo },
  { label: 'Start empty', run: startEmptyEditor },
];

const TOOLS: readonly MenuEntry[] = [
  later('packs', 'Channel packs (NOAA, marine, air, calling)...', 'add ready-made channel sets to a zone'),
  later('duplicates', 'Find duplicates...', 'find the channels the radio would see as the same'),
  later('print', 'Print or save as PDF...', 'print a sheet of your zones, or save it as a PDF'),
  RULE,
  { label: 'How it works', run: showGuide },
];

export const BETA_TIP = 'A beta: back up your radio first (Backup tab)';
/** Until the Backup tab is built, the chip sends nobody there. */
export const BETA_EARLY_TIP = 'A beta: some parts are not built in yet, and they say so';

/** The Beta chip; its tip is read as the pointer comes, since tabs are built in after the header. */
function betaChip(): HTMLElement {
  const chip = el('span', { class: 'chip beta' }, 'Beta');
  const tip = (): void => { chip.title = tabBuilt('backup') ? BETA_TIP : BETA_EARLY_TIP; };
  chip.addEventListener('pointerenter', tip);
  tip();
  return chip;
}

/** The header; what it registers goes into `own`. */
export function header(own: Removals): HTMLElement {
  const icon = document.querySelector<HTMLLinkElement>('link[rel="icon"]')?.href ?? '';
  const connect = connectButton(actionButton('Connect', 'connect', CONNECT_TIP, 'ghost', own), own);
  return el('header', { class: 'top' },
    el('div', { class: 'brand' },
      icon ? el('img', { class: 'logo', src: icon, alt: '', width: 28, height: 28 }) : null,
      el('span', { class: 'brand-name' }, 'Quelta'),
      el('span', { class: 'brand-sub' }, 'Channel Manager'),
      el('span', { class: 'chip' }, 'DM-32'),
      betaChip()),
    el('div', { class: 'menus' },
      menu('File', FILE, own),
      menu('Tools', TOOLS, own),
      el('button', { class: 'help-btn', type: 'button', title: 'How it works', 'aria-label': 'How it works', onclick: showGuide }, '?')),
    el('div', { class: 'spacer' }),
    el('div', { class: 'radio-bar' },
      pill(own),
      connect,
      actionButton('Read', 'read', READ_TIP, 'ghost', own),
      actionButton('Write to radio', 'write', WRITE_TIP, 'primary', own)));
}
