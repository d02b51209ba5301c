import { afterEach, describe, expect, it } from 'vitest';
import { FakeSerial } from '../../../tests/support/radio/fake-serial';
import { ScreensRecord } from '../../../tests/support/radio/page-parts';
import { SimRadio } from '../../../tests/support/radio/radio-sim';
import { CH340, type Rig, type RigOptions, rig } from '../../../tests/support/radio/rig';
import { BUSY, LAST_CABLE, connectOther, connectToggle, ensureRadio, startLink, theRadio } from './connect';
import { PORT_KEY } from './port-choice';
import { NO_RADIO } from './radio';

const FTDI = { usbVendorId: 0x0403, usbProductId: 0x6001 };

/** The application's link on a rig: the screens recorded, the window's focus under the test's hand. */
function started(options: RigOptions = {}) {
  const r = rig(options);
  const screens = new ScreensRecord();
  const radio = startLink({ serial: r.serial, clock: r.clock, store: r.store, channel: r.hub.open(), window: r.window, log: (l) => r.lines.push(l) }, screens);
  return { ...r, radio, screens, run: r.run };
}

const lastToast = (s: ScreensRecord) => s.toasts.at(-1);

afterEach(() => {
  theRadio()?.dispose();
});

describe('connecting', () => {
  it('shows the radio\'s name, and says when the cable used last time was taken', async () => {
    const t = started();
    expect(await t.run(ensureRadio())).toBe(true);
    expect(t.screens.pill).toEqual(['Connecting...', 'redraw']);
    expect(lastToast(t.screens)).toEqual({ text: 'Connected: Quelta DM-32 v1.6 (the cable used last time)', look: 'ok' });
    expect(t.serial.pickerOpened).toBe(0);
    // Connected already: nothing more is done.
    expect(await t.run(ensureRadio())).toBe(true);
    expect(t.sim.letters()).toBe('IN');
  });

  it('opens the picker when no port is allowed yet, and remembers the port picked', async () => {
    const t = started({ port: { allowed: false } });
    expect(await t.run(ensureRadio())).toBe(true);
    expect(lastToast(t.screens)?.text).toBe('Connected: Quelta DM-32 v1.6');
    expect(t.serial.pickerOpened).toBe(1);
    expect(JSON.parse(t.store.getItem(PORT_KEY) ?? '')).toEqual(CH340);
  });

  it('says so in one sentence when no port is picked', async () => {
    const t = started({ port: { allowed: false } });
    t.serial.pick = undefined;
    expect(await t.run(ensureRadio())).toBe(false);
    expect(lastToast(t.screens)).toEqual({ text: 'No port picked.', look: 'bad' });
    expect(t.screens.logs).toEqual(['connect: No port picked.']);
    expect(t.screens.pill).toEqual(['Connecting...', 'redraw']);
  });

  it('says so when the browser has no Web Serial', async () => {
    const screens = new ScreensRecord();
    const t = rig();
    startLink({ serial: undefined, clock: t.clock }, screens);
    expect(await t.run(ensureRadio())).toBe(false);
    expect(lastToast(screens)).toEqual({ text: 'This browser has no Web Serial: use Chrome or Edge on a computer.', look: 'bad' });
  });

  it('refuses to connect while a radio job runs', async () => {
    const t = started();
    t.radio.busy = true;
    expect(await t.run(ensureRadio())).toBe(false);
    expect(await t.run(connectOther())).toBe(false);
    expect(t.screens.toasts).toEqual([{ text: BUSY, look: 'bad' }, { text: BUSY, look: 'bad' }]);
    expect(t.port.opens).toEqual([]);
  });
});

describe('the cable used last time', () => {
  /** Two allowed cables; the remembered one has a radio that does not answer, the other a working one. */
  function twoCables(): ReturnType<typeof started> & { other: ReturnType<Rig['serial']['addPort']> } {
    const t = started({ port: FTDI });
    t.sim.inject({ kind: 'drop', on: 'I', times: Infinity });
    const other = t.serial.addPort({ ...CH340, device: new SimRadio({ firmware: '1.5' }) });
    t.serial.pick = other;
    t.store.setItem(PORT_KEY, JSON.stringify(FTDI));
    return { ...t, other };
  }

  it('is taken without the picker among two, and a failed greeting offers to try again or choose the port', async () => {
    const t = twoCables();
    t.screens.answers = ['Choose the port'];
    expect(await t.run(ensureRadio())).toBe(true);
    expect(t.screens.asked).toEqual([{ title: 'Connect to the radio', error: NO_RADIO, hint: LAST_CABLE, labels: ['Cancel', 'Try again', 'Choose the port'] }]);
    expect(t.screens.logs).toEqual([`connect: ${NO_RADIO}`]);
    expect(lastToast(t.screens)?.text).toBe('Connected: Quelta DM-32 v1.5');
    expect([t.port.opens, t.other.opens, t.serial.pickerOpened]).toEqual([['open', 'close'], ['open'], 1]);
  });

  it('"Try again" takes the same cable again; closing the question gives up', async () => {
    const t = twoCables();
    t.screens.answers = ['Try again'];
    expect(await t.run(ensureRadio())).toBe(false);
    expect(t.screens.asked.length).toBe(2);
    expect(t.port.opens).toEqual(['open', 'close', 'open', 'close']);
    expect(t.serial.pickerOpened).toBe(0);
  });

  it('is not offered again while a job\'s progress dialog is up: the failure is toasted', async () => {
    const t = twoCables();
    t.screens.jobUp = true;
    expect(await t.run(ensureRadio())).toBe(false);
    expect([t.screens.asked.length, lastToast(t.screens)]).toEqual([0, { text: NO_RADIO, look: 'bad' }]);
  });

  it('is not offered when two allowed ports match it: the picker opens', async () => {
    const t = started();
    const twin = t.serial.addPort({ ...CH340, device: new SimRadio() });
    t.serial.pick = twin;
    t.store.setItem(PORT_KEY, JSON.stringify(CH340));
    expect(await t.run(ensureRadio())).toBe(true);
    expect([t.serial.pickerOpened, twin.opens, lastToast(t.screens)?.text]).toEqual([1, ['open'], 'Connected: Quelta DM-32 v1.6']);
  });
});

describe('disconnecting', () => {
  it('the Connect button connects, then disconnects', async () => {
    const t = started();
    expect(await t.run(connectToggle())).toBe(true);
    expect(await t.run(connectToggle())).toBe(false);
    expect([lastToast(t.screens), t.radio.info, t.port.opened]).toEqual([{ text: 'Disconnected.', look: '' }, undefined, false]);
    await expect(t.run(t.radio.holds())).rejects.toThrow('Connect to the radio first');
  });

  it('"Connect to another port" drops the connection and opens the picker', async () => {
    const t = started();
    await t.run(ensureRadio());
    const other = t.serial.addPort({ ...FTDI, device: new SimRadio({ firmware: '1.4.1' }) });
    t.serial.pick = other;
    expect(await t.run(connectOther())).toBe(true);
    expect([t.port.opens, other.opens, t.radio.info?.version]).toEqual([['open', 'close'], ['open'], '1.4.1']);
    expect(JSON.parse(t.store.getItem(PORT_KEY) ?? '')).toEqual(FTDI);
  });

  it.each([
    ['the connected port', true, true],
    ['no port', false, true],
    ['another port', true, false],
  ])('a disconnect event naming %s', async (_what, naming, ours) => {
    const t = started();
    await t.run(ensureRadio());
    const stranger = t.serial.addPort(FTDI);
    t.serial.disconnectEvent(naming ? (ours ? t.port : stranger) : undefined);
    await t.clock.advance(500);
    if (ours) {
      expect([t.radio.info, t.port.opened, t.screens.logs.at(-1), lastToast(t.screens)]).toEqual(
        [undefined, false, 'the cable was unplugged: disconnected', { text: 'Cable unplugged: disconnected.', look: 'bad' }]);
    } else {
      expect([t.radio.connected, t.port.opened, t.screens.toasts.length]).toEqual([true, true, 1]);
    }
  });

  it('the cable pulled out in the middle of a command fails it and disconnects', async () => {
    const t = started();
    await t.run(ensureRadio());
    t.sim.inject({ kind: 'unplug', on: 'N' });
    await expect(t.run(t.radio.holds())).rejects.toThrow('Connect to the radio first');
    expect([t.radio.connected, lastToast(t.screens)?.text]).toEqual([false, 'Cable unplugged: disconnected.']);
  });
});

describe('the window losing focus', () => {
  it('closes an idle port at once, after the command in progress', async () => {
    const t = started();
    await t.run(ensureRadio());
    t.sim.inject({ kind: 'drop', on: 'N' });
    const asked = t.radio.holds();
    await t.clock.advance(10);
    t.window.blur();
    await t.run(asked);
    await t.clock.advance(200);
    expect(t.port.opens).toEqual(['open', 'close']);
    expect(t.port.history[1]!.at).toBeLessThan(t.sim.received.at(-1)!.at + 1500);
  });

  it('leaves the port open during a radio job', async () => {
    const t = started();
    await t.run(ensureRadio());
    t.radio.busy = true;
    t.window.blur();
    await t.clock.advance(200);
    expect(t.port.opened).toBe(true);
  });
});

it('a new start leaves the old radio deaf to the window and the cable', async () => {
  const t = started();
  const old = t.radio;
  const serial = new FakeSerial(t.clock);
  startLink({ serial, clock: t.clock }, new ScreensRecord());
  await t.run(old.connect());
  t.window.blur();
  await t.clock.advance(200);
  expect(t.port.opened).toBe(true);
  expect(theRadio()).not.toBe(old);
});

it('starts with a serial access that has no events', () => {
  const t = rig();
  const serial = { getPorts: () => t.serial.getPorts(), requestPort: () => t.serial.requestPort() } as unknown as FakeSerial;
  expect(() => startLink({ serial, clock: t.clock }, new ScreensRecord())).not.toThrow();
});
