// Put into a page before its own script (Playwright's init script): a fake
// `navigator.serial` with the firmware simulator on one cable, on the page's own
// clock. Pages of one browser share who holds the cable through local storage,
// as two pages of the application share one real cable.
import { realClock } from '../../../document/src/link';
import { FakeSerial, type PortLock } from './fake-serial';
import { SimRadio, type SimOptions } from './radio-sim';

export interface BrowserSetup extends SimOptions {
  /** The page is already allowed to use the cable (default true). */
  readonly allowed?: boolean;
  /** The picker gives the cable (default true); false: the user closes it. */
  readonly pick?: boolean;
}

const HELD = 'fake-serial-held:';

/** Who holds which port, kept in the local storage the pages share. */
class StorageLock implements PortLock {
  constructor(private readonly me: string) {}
  take(id: string): boolean {
    const holder = localStorage.getItem(HELD + id);
    if (holder && holder !== this.me) return false;
    localStorage.setItem(HELD + id, this.me);
    return true;
  }
  give(id: string): void {
    if (localStorage.getItem(HELD + id) === this.me) localStorage.removeItem(HELD + id);
  }
}

/** What a test reaches as `window.fakeRadio`. */
export interface InPage {
  readonly serial: FakeSerial;
  readonly port: ReturnType<FakeSerial['addPort']>;
  readonly sim: SimRadio;
  /** Messages heard on the cable channel. */
  readonly heard: unknown[];
}

export function install(setup: BrowserSetup = {}): void {
  const me = `${Date.now()}-${Math.random()}`;
  const lock = new StorageLock(me);
  const serial = new FakeSerial(realClock, lock);
  const sim = new SimRadio(setup);
  const port = serial.addPort({ usbVendorId: 0x1a86, usbProductId: 0x7523, device: sim, allowed: setup.allowed ?? true, id: 'cable' });
  serial.pick = setup.pick === false ? undefined : port;
  Object.defineProperty(navigator, 'serial', { value: serial, configurable: true });
  const heard: unknown[] = [];
  new BroadcastChannel('quelta-dm32-cable').addEventListener('message', (e) => heard.push(e.data));
  const page: InPage = { serial, port, sim, heard };
  Object.assign(window, { fakeRadio: page });
  window.addEventListener('pagehide', () => lock.give(port.id));
}
