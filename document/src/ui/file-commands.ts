// The File menu's own commands: the project file, opening files, and the two ready-made states.
import { PROJECT_SAVED_MESSAGE, loadDemo, projectFile, startEmpty } from '../state';
import { download } from './download';
import { toast } from './toast';
import { has, run } from './command-registry';
import { notYet } from './not-yet';
import { cur, hist, undoAction } from './session';
import { showTab } from './tabs';

/** Saves the project file, its name and its contents dated by one reading of the clock. */
export function saveProject(): void {
  const file = projectFile(cur());
  download(file.name, file.text, 'application/json');
  toast(PROJECT_SAVED_MESSAGE, 'ok');
}

/** What opening files does, as a phrase for tool tips. */
export const OPEN_TIP = 'pick project, CSV, Excel or image files to import';

/** Lets the user pick files; every file goes through the import preview. */
export function openFiles(): void {
  if (!has('importFiles')) {
    toast(`${notYet(OPEN_TIP)}.`, 'bad');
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
  else toast(`${notYet(OPEN_TIP)}.`, 'bad');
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
