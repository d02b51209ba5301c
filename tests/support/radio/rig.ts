// One radio on one cable, ready for a test or a benchmark: the virtual clock, the
// fake Web Serial with the simulator on an allowed port, and a `Radio` using them.
import { Radio, type Info } from '../../../document/src/link';
import { FakeSerial, type FakePort, type PortOptions } from './fake-serial';
import { ChannelHub, FocusSource, MemoryStore } from './page-parts';
import { SimRadio, type SimOptions } from './radio-sim';
import { VirtualClock } from './virtual-clock';

export interface RigOptions extends SimOptions {
  /** The port's options (the USB identifiers of a CH340 cable by default). */
  readonly port?: PortOptions;
}

export interface Rig {
  readonly clock: VirtualClock;
  readonly serial: FakeSerial;
  readonly port: FakePort;
  readonly sim: SimRadio;
  readonly store: MemoryStore;
  readonly hub: ChannelHub;
  readonly window: FocusSource;
  readonly radio: Radio;
  /** Lines the radio logged. */
  readonly lines: string[];
  /** Runs work on the virtual clock until it settles. */
  run<T>(work: Promise<T> | (() => Promise<T>)): Promise<T>;
  /** Connects (on the allowed port, without the picker) and gives the greeting. */
  connect(): Promise<Info>;
}

export const CH340 = { usbVendorId: 0x1a86, usbProductId: 0x7523 } as const;

export function rig(options: RigOptions = {}): Rig {
  const clock = new VirtualClock();
  const serial = new FakeSerial(clock);
  const sim = new SimRadio(options);
  const port = serial.addPort({ ...CH340, device: sim, ...options.port });
  serial.pick = port;
  const store = new MemoryStore();
  const hub = new ChannelHub(clock);
  const window = new FocusSource();
  const lines: string[] = [];
  const radio = new Radio({ serial, clock, store, channel: hub.open(), log: (l) => lines.push(l) });
  const run = <T>(work: Promise<T> | (() => Promise<T>)): Promise<T> => clock.run(work);
  return { clock, serial, port, sim, store, hub, window, radio, lines, run, connect: () => run(radio.connect()) };
}
