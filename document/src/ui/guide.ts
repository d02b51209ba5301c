// "How it works": the five steps from cable to radio, and the keys worth knowing.
import { el } from './el';
import { dialog } from './dialog';
import { tabBuilt } from './tabs';

/** The steps, asked as the guide opens: it sends nobody to a tab that is not built in yet. */
const guideSteps = (): readonly [title: string, text: string][] => [
  ['Get the radio ready', 'The radio needs Quelta 1.2 or newer. In the radio\'s menu set the cable setting to PC link, then plug the programming cable into the radio and the computer.'],
  ['Connect', 'Press Connect and pick the cable in the browser\'s list. The same cable is used next time without asking; File > Connect to another port picks again.'],
  ['Read', 'Read brings in the zones, channels, Memories, identity and settings (with Quelta 1.4.1 also the repeaters, satellites, start-up picture and DMR IDs). The radio\'s own zones show with a lock and can be copied into zones of yours.'],
  ['Edit', 'Type in the table as in a spreadsheet. The Offset column takes +600, -5, simplex or off, and a repeater output typed into a simplex FM channel gets its offset. Import CSV or Excel files (match the columns when they are not recognised)' +
    (tabBuilt('repeaters') ? ', add channel packs, or turn repeaters into a zone.' : ' or add channel packs.')],
  ['Write to radio', 'The changes are shown before anything is written, and what the radio had is saved on this computer first (Undo puts it back' +
    (tabBuilt('backup') ? ', now or later from the Backup tab' : '') + '). Only what differs is written, then read back to check it. Turn the radio off and on after settings change.'],
];

const KEYS: readonly [keys: string, what: string][] = [
  ['Enter or typing', 'edit a cell (Esc: cancel)'],
  ['Ctrl+C, Ctrl+V', 'copy and paste rows, also to and from a spreadsheet'],
  ['Ctrl+Z, Ctrl+Y', 'undo, redo'],
  ['Ctrl+D', 'duplicate'],
  ['Delete', 'remove from the zone'],
  ['Alt+Up, Alt+Down', 'move'],
  ['Ctrl+F', 'search'],
  ['Ctrl+S', 'save the project'],
];

/** Opens the guide. */
export function showGuide(): void {
  const steps = el('ol', { class: 'guide-steps' }, guideSteps().map(([title, text]) =>
    el('li', {}, el('h3', {}, title), el('p', {}, text))));
  const keys = el('dl', { class: 'guide-keys' }, KEYS.map(([k, what]) => [el('dt', {}, el('kbd', {}, k)), el('dd', {}, what)]));
  dialog('How it works', el('div', { class: 'guide' }, steps, el('div', { class: 'guide-side' }, el('h3', { class: 'guide-keys-title' }, 'Keys'), keys)),
    [{ label: 'Close', look: 'primary' }], { wide: true });
}
