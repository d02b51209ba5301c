// Start-up: the last session back through the history, the tone suggestions,
// the first drawing, and the autosave wired to the browser's storage and to
// the page closing.
import { BACK_MESSAGE, History, createAutosave, type KeyValueStore } from '../state';
import { drawAll, mountShell } from './shell';
import { useHistory } from './session';
import { toneList, toneSuggestions } from './tones';
import { drawPill } from './pill';
import { pageOf, showTab } from './tabs';
import { toast } from './toast';
import { log } from './log';
import { startExports } from './exports';
import { startImports } from './import-dialog';

export const NO_SERIAL = 'This browser has no Web Serial: reading and writing the radio need Chrome or Edge on a computer. Everything else works.';

/** The browser's local storage; reaching it may itself throw, which the autosave takes as a failed read or write. */
const browserStorage: KeyValueStore = {
  getItem: (key) => window.localStorage.getItem(key),
  setItem: (key, value) => window.localStorage.setItem(key, value),
};

/** Starts the editor in the document. */
export function start(doc: Document): void {
  const root = doc.getElementById('app');
  if (!root) return;
  const autosave = createAutosave({
    storage: browserStorage,
    setTimer: (fn, ms) => setTimeout(fn, ms),
    clearTimer: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    say: (msg) => toast(msg, 'bad'),
  });
  const restored = autosave.restore();
  const history = new History(restored.state);
  useHistory(history);
  startExports();
  startImports();
  toneList.splice(0, toneList.length, ...toneSuggestions());

  mountShell(doc, root);
  history.listen((st) => {
    drawAll();
    autosave.changed(st);
  });
  drawPill();
  showTab('channels');
  drawAll();
  pageOf('contacts')?.countLine?.();

  for (const m of restored.messages) toast(m, m === BACK_MESSAGE ? '' : 'bad');
  if (!('serial' in navigator)) log(NO_SERIAL);

  // Closing or reloading the page writes a pending save at once.
  const flush = (): void => autosave.flush();
  window.addEventListener('pagehide', flush);
  window.addEventListener('beforeunload', flush);
  doc.addEventListener('visibilitychange', () => {
    if (doc.visibilityState === 'hidden') flush();
  });
}
