// The three ways the screens connect (the Connect button, "Connect to another
// port", and every radio job making sure a radio is there), and the reactions to
// the window losing focus and to the cable being pulled out.
import { messageOf } from '../core';
import { Radio, type RadioEnv } from './radio';

export const BUSY = 'Wait: the radio is still busy with the job in progress.';
export const LAST_CABLE = 'That was the cable used last time. If the radio is on another cable or USB port now, choose it from the list.';
export const DISCONNECTED = 'Disconnected.';
export const UNPLUGGED = 'Cable unplugged: disconnected.';
export const UNPLUGGED_LOG = 'the cable was unplugged: disconnected';

/** A button of a question the link asks. */
export interface Choice<T> {
  readonly label: string;
  readonly look?: 'primary' | 'ghost';
  readonly value: T;
}

/** What the link uses of the screens. */
export interface Screens {
  toast(text: string, look?: 'bad' | 'ok'): void;
  log(text: string): void;
  /** The pill shows that a connection is being made. */
  connecting(): void;
  /** The pill and the Connect buttons are drawn again from the radio's state. */
  redraw(): void;
  /** Whether a radio job's progress dialog is up. */
  jobDialog(): boolean;
  /** Asks in a dialog with an error note and a hint below it; gives the value of the button chosen, or undefined when it was closed. */
  choose<T>(title: string, error: string, hint: string, choices: readonly Choice<T>[]): Promise<T | undefined>;
  /** A radio's name as the screens show it. */
  radioName(name: string): string;
}

/** Where the window's focus loss is heard. */
export interface FocusEvents {
  addEventListener(type: 'blur', fn: () => void): void;
  removeEventListener(type: 'blur', fn: () => void): void;
}

export interface LinkSetup extends RadioEnv {
  readonly window?: FocusEvents | undefined;
}

interface Current {
  readonly radio: Radio;
  readonly screens: Screens;
  stop(): void;
}

let current: Current | undefined;
const ignore = (): void => undefined;

/** The event's port; none when it names none. */
function portOf(e: Event, serial: unknown): unknown {
  const p = (e as { port?: unknown }).port ?? e.target;
  return p && p !== serial && typeof (p as { getInfo?: unknown }).getInfo === 'function' ? p : undefined;
}

/** Makes the application's one `Radio` and hears the window's focus loss and the cable going away. */
export function startLink(setup: LinkSetup, screens: Screens): Radio {
  current?.stop();
  const radio = new Radio(setup);
  const onBlur = (): void => radio.shutWhenIdle();
  const onGone = (e: Event): void => {
    const pc = radio.pc;
    if (!pc) return;
    const named = portOf(e, setup.serial);
    if (named !== undefined && named !== pc.port) return;
    void radio.disconnect().catch(ignore);
    screens.redraw();
    screens.log(UNPLUGGED_LOG);
    screens.toast(UNPLUGGED, 'bad');
  };
  // A serial access without events (a stand-in, an odd browser) must not stop the page
  // from starting: an unplugged cable is then noticed at the next command.
  const events = typeof setup.serial?.addEventListener === 'function' ? setup.serial : undefined;
  setup.window?.addEventListener('blur', onBlur);
  events?.addEventListener('disconnect', onGone);
  current = {
    radio,
    screens,
    stop() {
      setup.window?.removeEventListener('blur', onBlur);
      events?.removeEventListener('disconnect', onGone);
      radio.dispose();
    },
  };
  return radio;
}

/** The application's `Radio`, once the link has started. */
export const theRadio = (): Radio | undefined => current?.radio;

function started(): Current {
  if (!current) throw new Error('the radio link has not been started');
  return current;
}

/** Makes sure a radio is connected; true when one is afterwards. `pick` goes to the browser's port picker straight away. */
export async function ensureRadio(options: { readonly pick?: boolean } = {}): Promise<boolean> {
  const { radio, screens } = started();
  if (radio.busy) {
    screens.toast(BUSY, 'bad');
    return false;
  }
  if (radio.info) return true;
  screens.connecting();
  try {
    const info = await radio.connect(options);
    screens.redraw();
    screens.toast(`Connected: ${screens.radioName(info.name)}${radio.autoPort ? ' (the cable used last time)' : ''}`, 'ok');
    return true;
  } catch (e) {
    screens.redraw();
    const text = messageOf(e);
    screens.log(`connect: ${text}`);
    if (radio.autoPort && !options.pick && !screens.jobDialog()) {
      const choice = await screens.choose('Connect to the radio', text, LAST_CABLE, [
        { label: 'Cancel', value: 'cancel' },
        { label: 'Try again', value: 'again' },
        { label: 'Choose the port', look: 'primary', value: 'pick' },
      ] as const);
      if (choice === 'again') return ensureRadio();
      if (choice === 'pick') return ensureRadio({ pick: true });
      return false;
    }
    screens.toast(text, 'bad');
    return false;
  }
}

/** "Connect to another port": drops the connection and opens the picker. */
export async function connectOther(): Promise<boolean> {
  const { radio, screens } = started();
  if (radio.busy) {
    screens.toast(BUSY, 'bad');
    return false;
  }
  if (radio.connected) {
    await radio.disconnect().catch(ignore);
    screens.redraw();
  }
  return ensureRadio({ pick: true });
}

/** The "Connect" / "Disconnect" button. */
export async function connectToggle(): Promise<boolean> {
  const { radio, screens } = started();
  if (radio.connected) {
    await radio.disconnect().catch(ignore);
    screens.redraw();
    screens.toast(DISCONNECTED);
    return false;
  }
  return ensureRadio();
}
