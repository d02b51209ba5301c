// The File menu's own commands: the project file, opening files, and the two ready-made states.
import { loadDemo, startEmpty, toProject } from '../state';
import { download } from './download';
import { stamp } from './format';
import { toast } from './toast';
import { has, run } from './command-registry';
import { cur, hist, undoAction } from './session';
import { showTab } from './tabs';

export const SAVED = 'Project saved (zones, channels, lists, Memories, identity, your contacts).';

/** Saves the project file: JSON indented by one space, named with today's date. */
export function saveProject(): void {
  const text = JSON.stringify(toProject(cur()), null, 1);
  download(`quelta-dm32-channels-${stamp()}.json`, text, 'application/json');
  toast(SAVED, 'ok');
}

/** Lets the user pick files; every file goes through the import preview. */
export function openFiles(): void {
  if (!has('importFiles')) {
    toast('Opening files comes with the import preview, which is not built in yet.', 'bad');
    return;
  }
  const input = document.createElement('input');
  input.type = 'file';
  input.multiple = true;
  input.addEventListener('change', () => {
    const files = [...(input.files ?? [])];
    if (files.length) run('importFiles', files);
  }, { once: true });
  input.click();
}

/** Files dropped on the window or picked: to the import preview. */
export function importFiles(files: readonly File[]): void {
  if (!files.length) return;
  if (has('importFiles')) run('importFiles', files);
  else toast('Importing files comes with the import preview, which is not built in yet.', 'bad');
}

function firstZone(): void {
  run('firstZone');
  showTab('channels');
}

/** "Load the demo channels": one undo step, the first zone on view. */
export function loadTheDemo(): void {
  const message = loadDemo(hist());
  firstZone();
  toast(message, 'ok', undoAction);
}

/** "Start empty": one undo step, the first zone on view. */
export function startEmptyEditor(): void {
  const message = startEmpty(hist());
  firstZone();
  toast(message, '', undoAction);
}
