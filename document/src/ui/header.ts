// The header: the brand, the File and Tools menus, the guide, the radio pill and the radio buttons.
import { el } from './el';
import { type MenuEntry, RULE, menu } from './menu';
import { connectButton, pill } from './pill';
import { type CommandName, has, run } from './command-registry';
import { CONNECT_TIP, READ_TIP, WRITE_TIP, actionButton } from './command-button';
import { showGuide } from './guide';
import { loadTheDemo, openFiles, saveProject, startEmptyEditor } from './file-commands';
import { autoOffsetItem } from './auto-offset';
import type { Removals } from './removals';

const later = (name: CommandName, label: string, tip: string): MenuEntry => ({
  label, run: () => run(name), enabled: () => has(name), tip,
});

const FILE: readonly MenuEntry[] = [
  { label: 'Open project or files', key: 'Ctrl+O', run: openFiles, enabled: () => has('importFiles'), tip: 'Pick project, CSV, Excel or image files to import' },
  { label: 'Save project', key: 'Ctrl+S', run: saveProject },
  RULE,
  later('connectOther', 'Connect to another port', 'Disconnect and pick the cable again from the browser\'s list'),
  autoOffsetItem,
  RULE,
  { label: 'Import CSV or Excel (CHIRP, CPS, any spreadsheet)', run: openFiles, enabled: () => has('importFiles') },
  later('exportAll', 'Export Quelta CSV: all zones', 'Every zone and its channels as one CSV file'),
  later('exportZone', 'Export Quelta CSV: this zone', 'The zone on view as a CSV file'),
  later('exportChirpZone', 'Export CHIRP CSV: this zone', 'The zone on view as a CHIRP CSV file'),
  later('exportChirpAll', 'Export CHIRP CSV: all channels', 'Every channel as a CHIRP CSV file'),
  later('exportImage', 'Export the radio image (.bin)', 'The channel area as the radio keeps it'),
  later('exportContacts', 'Export your contacts (CSV)', 'Your own contacts as a CSV file'),
  RULE,
  { label: 'Load the demo channels', run: loadTheDemo },
  { label: 'Start empty', run: startEmptyEditor },
];

const TOOLS: readonly MenuEntry[] = [
  later('packs', 'Channel packs (NOAA, marine, air, calling)...', 'Ready-made channel sets to add to a zone'),
  later('duplicates', 'Find duplicates...', 'Channels the radio would see as the same'),
  later('print', 'Print or save as PDF...', 'A printed sheet of your zones'),
  RULE,
  { label: 'How it works', run: showGuide },
];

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
      el('span', { class: 'chip beta', title: 'A beta: back up your radio first (Backup tab)' }, 'Beta')),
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
