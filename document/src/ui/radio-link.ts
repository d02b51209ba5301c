// The radio link on the page: the browser's Web Serial, storage, cable channel and
// window given to the link, the link's messages shown through the shell, and the
// Connect commands provided to the header and the Radio check tab.
import { type Screens, type StoreLike, connectOther, connectToggle, ensureRadio, pageCableChannel, pageSerial, realClock, startLink, theRadio } from '../link';
import { provide } from './command-registry';
import { dialog, dialogLocked } from './dialog';
import { el } from './el';
import { log } from './log';
import { drawPill, radioName } from './pill';
import { toast } from './toast';
import { useRadioLists } from './radio-lists';

/** Local storage, which may refuse to be reached: then nothing is remembered. */
const store: StoreLike = {
  getItem: (key) => {
    try {
      return window.localStorage.getItem(key);
    } catch {
      return null;
    }
  },
  setItem: (key, value) => {
    try {
      window.localStorage.setItem(key, value);
    } catch {
      // not remembered: the picker opens next time
    }
  },
};

const screens: Screens = {
  toast: (text, look) => {
    toast(text, look ?? '');
  },
  log,
  connecting: () => drawPill({ kind: 'busy', text: 'Connecting...' }),
  redraw: () => {
    const info = theRadio()?.info;
    drawPill(info ? { kind: 'on', name: info.name } : { kind: 'none' });
  },
  jobDialog: dialogLocked,
  choose: (title, error, hint, choices) => new Promise((resolve) => {
    let chosen: (typeof choices)[number]['value'] | undefined;
    const body = el('div', {}, el('p', { class: 'dlg-error' }, error), el('p', {}, hint));
    const buttons = choices.map((c) => ({ label: c.label, look: c.look ?? 'ghost', action: () => { chosen = c.value; } }));
    if (!dialog(title, body, buttons, { onClose: () => resolve(chosen) })) resolve(undefined);
  }),
  radioName,
};

/** Starts the radio link and provides the Connect commands. */
export function useRadioLink(): void {
  startLink({ serial: pageSerial(), clock: realClock, store, channel: pageCableChannel(), window, log }, screens);
  provide('connect', () => connectToggle());
  provide('connectOther', () => connectOther());
  // The single questions the Repeaters and Satellites tabs ask the radio.
  const asked = async <T>(ask: (r: NonNullable<ReturnType<typeof theRadio>>) => Promise<T>): Promise<T | undefined> => {
    if (!(await ensureRadio())) return undefined;
    const radio = theRadio();
    return radio ? ask(radio) : undefined;
  };
  provide('gpsFix', () => asked(async (r) => {
    const s = await r.status();
    return s.fix ? { lat: s.lat, lon: s.lon, sats: s.sats } : null;
  }));
  provide('rptHeld', () => asked(async (r) => (await r.holds()).rpt));
  provide('satHeld', () => asked(async (r) => {
    const h = await r.holds();
    return { count: h.sats, cable: h.satWeb };
  }));
  useRadioLists();
}
