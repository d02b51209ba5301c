// A stand-in for the browser's Web Serial: allowed ports and the picker, ports that
// open, read, write and close with Web Serial's rules, the disconnect event, and
// a wire between the port and a device (the firmware simulator) that takes real
// line time at 115200 baud, 8N1, on whatever clock it is given.
import type { Clock, SerialLike, SerialPortLike } from '../../../document/src/link';

/** Marks this file in a bundle, so a test can tell the document holds none of it. */
export const FAKE_SERIAL_MARK = 'fake Web Serial (test code only)';

/** Milliseconds one byte takes on the line: 10 bit times at 115200 baud. */
export const BYTE_MS = 10_000 / 115_200;

/** What a device on the far end of the cable is given. */
export interface Wire {
  readonly clock: Clock;
  /** Sends bytes to the computer, on the line's timing. */
  send(bytes: Uint8Array): void;
  /** Pulls the cable out. */
  unplug(): void;
  /** From now on the computer's writes never complete (until aborted). */
  stall(): void;
  /** A line error (break, framing, parity, overrun) on the computer's side. */
  lineError(name?: string): void;
}

/** A device on the cable. */
export interface Device {
  attach(wire: Wire): void;
  /** Bytes the computer sent; byte i ended on the line at `at + i * BYTE_MS`. */
  receive(bytes: Uint8Array, at: number): void;
}

/** Who holds which port open, shared by the pages of one browser. */
export interface PortLock {
  take(id: string, holder: object): boolean;
  give(id: string, holder: object): void;
}

export class MemoryLock implements PortLock {
  private held = new Map<string, object>();
  take(id: string, holder: object): boolean {
    const h = this.held.get(id);
    if (h && h !== holder) return false;
    this.held.set(id, holder);
    return true;
  }
  give(id: string, holder: object): void {
    if (this.held.get(id) === holder) this.held.delete(id);
  }
}

export interface PortOptions {
  readonly usbVendorId?: number;
  readonly usbProductId?: number;
  /** The device on the cable; none for a port with nothing on it. */
  readonly device?: Device;
  /** Whether this page is already allowed to use the port (default true). */
  readonly allowed?: boolean;
  /** Names the physical port across pages sharing a lock (default: one of its own). */
  readonly id?: string;
  /** Bytes the adapter passes to the computer at once (default 64). */
  readonly chunk?: number;
  /** How long the adapter keeps a short last chunk before passing it on (default 1 ms). */
  readonly latencyMs?: number;
  /** Bytes the adapter buffers before a write must wait (default 4096). */
  readonly txBuffer?: number;
}

/** One write the computer made: when, and its bytes. */
export interface Written {
  readonly at: number;
  readonly bytes: Uint8Array;
}

const dom = (name: string, message: string): Error => new DOMException(message, name);

const MESSAGES: Record<string, string> = {
  NetworkError: 'Failed to open serial port.',
  InvalidStateError: 'The port is already open.',
  NotFoundError: 'No port selected by the user.',
  SecurityError: 'Access denied.',
  FramingError: 'A framing error was detected.',
  BreakError: 'A break condition was detected.',
  BufferOverrunError: 'A buffer overrun was detected.',
  ParityError: 'A parity error was detected.',
};

/** An error as the browser gives it, by name. */
export const serialError = (name: string): Error => dom(name, MESSAGES[name] ?? name);

interface InFlight {
  readonly handle: unknown;
  readonly bytes: Uint8Array;
  readonly start: number;
}

let ports = 0;

export class FakePort implements SerialPortLike {
  readonly id: string;
  readonly info: { usbVendorId?: number; usbProductId?: number };
  readonly device: Device | undefined;
  allowed: boolean;
  opened = false;
  gone = false;
  baudRate = 0;
  /** Opening fails with NetworkError, as when another program holds the port. */
  heldElsewhere = false;
  /** Names of errors the next opens fail with, one each. */
  readonly openErrors: string[] = [];
  /** Names of errors the next closes fail with, one each. */
  readonly closeErrors: string[] = [];
  /** Every open tried and every close done, with the clock's time. */
  readonly history: { readonly at: number; readonly what: string }[] = [];
  /** Every write the computer made. */
  readonly writes: Written[] = [];
  /** Writes left before they stall; Infinity while they go through. */
  stallAfter = Infinity;

  private rs: ReadableStream<Uint8Array> | null = null;
  private rc: ReadableStreamDefaultController<Uint8Array> | null = null;
  private ws: WritableStream<Uint8Array> | null = null;
  private backlog: Uint8Array[] = [];
  private txFreeAt = 0;
  private rxFreeAt = 0;
  private inFlight = new Set<InFlight>();
  private stuck = new Set<(e: Error) => void>();
  private readonly chunk: number;
  private readonly latencyMs: number;
  private readonly txBuffer: number;

  constructor(private readonly serial: FakeSerial, options: PortOptions) {
    this.id = options.id ?? `port-${++ports}`;
    this.info = {
      ...(options.usbVendorId !== undefined ? { usbVendorId: options.usbVendorId } : {}),
      ...(options.usbProductId !== undefined ? { usbProductId: options.usbProductId } : {}),
    };
    this.device = options.device;
    this.allowed = options.allowed ?? true;
    this.chunk = options.chunk ?? 64;
    this.latencyMs = options.latencyMs ?? 1;
    this.txBuffer = options.txBuffer ?? 4096;
    this.device?.attach(this.wire);
  }

  private get clock(): Clock {
    return this.serial.clock;
  }

  getInfo(): { usbVendorId?: number; usbProductId?: number } {
    return { ...this.info };
  }

  get readable(): ReadableStream<Uint8Array> | null {
    if (!this.opened || this.gone) return null;
    if (!this.rs) {
      const stream: ReadableStream<Uint8Array> = new ReadableStream<Uint8Array>({
        start: (c) => {
          this.rc = c;
        },
        cancel: () => {
          if (this.rs === stream) {
            this.rs = null;
            this.rc = null;
          }
        },
      });
      this.rs = stream;
      for (const b of this.backlog) this.rc?.enqueue(b);
      this.backlog = [];
    }
    return this.rs;
  }

  get writable(): WritableStream<Uint8Array> | null {
    if (!this.opened || this.gone) return null;
    if (!this.ws) {
      const stream: WritableStream<Uint8Array> = new WritableStream<Uint8Array>({
        write: (chunk, controller) => this.take(chunk, controller),
        abort: () => {
          if (this.ws === stream) this.ws = null;
        },
        close: () => {
          if (this.ws === stream) this.ws = null;
        },
      });
      this.ws = stream;
    }
    return this.ws;
  }

  async open(options: { baudRate: number }): Promise<void> {
    await Promise.resolve();
    const forced = this.openErrors.shift();
    const refuse = (name: string): never => {
      this.history.push({ at: this.clock.now(), what: `open failed: ${name}` });
      throw serialError(name);
    };
    if (this.gone) refuse('NetworkError');
    if (forced) refuse(forced);
    if (this.opened) refuse('InvalidStateError');
    if (this.heldElsewhere || !this.serial.lock.take(this.id, this.serial)) refuse('NetworkError');
    this.opened = true;
    this.baudRate = options.baudRate;
    this.history.push({ at: this.clock.now(), what: 'open' });
  }

  async close(): Promise<void> {
    await Promise.resolve();
    const forced = this.closeErrors.shift();
    if (forced) throw serialError(forced);
    if (!this.opened) throw dom('InvalidStateError', 'The port is already closed.');
    if (this.rs?.locked || this.ws?.locked) throw new TypeError('Cannot cancel a locked stream');
    // What the adapter has not put on the line yet is lost with the port.
    const now = this.clock.now();
    for (const f of this.inFlight) {
      this.clock.clearTimeout(f.handle);
      const sent = Math.max(0, Math.min(f.bytes.length, Math.floor((now - f.start) / BYTE_MS + 1e-9)));
      if (sent) this.toDevice(f.bytes.subarray(0, sent), f.start);
    }
    this.inFlight.clear();
    this.txFreeAt = Math.min(this.txFreeAt, now);
    const rs = this.rs;
    this.rs = null;
    this.rc = null;
    this.ws = null;
    await rs?.cancel().catch(() => undefined);
    this.backlog = [];
    this.opened = false;
    this.serial.lock.give(this.id, this.serial);
    this.history.push({ at: now, what: 'close' });
  }

  /** The opens and closes, as words. */
  get opens(): string[] {
    return this.history.map((h) => h.what);
  }

  private toDevice(bytes: Uint8Array, start: number): void {
    if (this.baudRate === 115_200) this.device?.receive(bytes, start + BYTE_MS);
  }

  /** The adapter takes a write: on the line after what is queued, delivered to the device as it ends. */
  private take(chunk: Uint8Array, controller: WritableStreamDefaultController): Promise<void> | void {
    if (this.gone) throw dom('NetworkError', 'The device has been lost.');
    const bytes = chunk.slice();
    const now = this.clock.now();
    this.writes.push({ at: now, bytes });
    if (this.stallAfter <= 0) {
      return new Promise<void>((_, reject) => {
        const fail = (e: Error): void => {
          this.stuck.delete(fail);
          reject(e);
        };
        this.stuck.add(fail);
        controller.signal.addEventListener('abort', () => fail(dom('AbortError', 'The write was aborted.')));
      });
    }
    this.stallAfter--;
    const start = Math.max(now, this.txFreeAt);
    this.txFreeAt = start + bytes.length * BYTE_MS;
    const flight: InFlight = {
      start,
      bytes,
      handle: this.clock.setTimeout(() => {
        this.inFlight.delete(flight);
        this.toDevice(bytes, start);
      }, this.txFreeAt - now),
    };
    this.inFlight.add(flight);
    const queued = (this.txFreeAt - now) / BYTE_MS;
    if (queued <= this.txBuffer) return undefined;
    return new Promise<void>((resolve) => this.clock.setTimeout(resolve, (queued - this.txBuffer) * BYTE_MS));
  }

  private toComputer(bytes: Uint8Array): void {
    if (!this.opened || this.gone) return;
    if (this.rc) this.rc.enqueue(bytes);
    else this.backlog.push(bytes);
  }

  /** The device's end of the cable. */
  readonly wire: Wire = {
    clock: { now: () => this.clock.now(), setTimeout: (fn, ms) => this.clock.setTimeout(fn, ms), clearTimeout: (h) => this.clock.clearTimeout(h) },
    send: (bytes) => {
      const now = this.clock.now();
      const start = Math.max(now, this.rxFreeAt);
      this.rxFreeAt = start + bytes.length * BYTE_MS;
      const copy = bytes.slice();
      for (let o = 0; o < copy.length; o += this.chunk) {
        const end = Math.min(copy.length, o + this.chunk);
        const piece = copy.subarray(o, end);
        const full = end - o === this.chunk;
        const at = start + end * BYTE_MS + (full ? 0 : this.latencyMs);
        this.clock.setTimeout(() => this.toComputer(piece), at - now);
      }
    },
    unplug: () => this.serial.unplug(this),
    stall: () => {
      this.stallAfter = 0;
    },
    lineError: (name = 'FramingError') => this.lineError(name),
  };

  /** A line error: the current reader fails with it; the port stays open and a new reader reads on. */
  lineError(name = 'FramingError'): void {
    if (!this.rc) return;
    this.rc.error(serialError(name));
    this.rs = null;
    this.rc = null;
  }

  /** The current reader ends without a byte or an error, as a confused driver's does. */
  endReader(): void {
    if (!this.rc) return;
    this.rc.close();
    this.rs = null;
    this.rc = null;
  }

  /** The device went away: reads and writes fail with NetworkError. */
  lose(): void {
    if (this.gone) return;
    this.gone = true;
    const e = dom('NetworkError', 'The device has been lost.');
    this.rc?.error(e);
    this.rs = null;
    this.rc = null;
    this.ws = null;
    for (const f of [...this.stuck]) f(e);
    for (const f of this.inFlight) this.clock.clearTimeout(f.handle);
    this.inFlight.clear();
  }

  /** The cable is back: the port can be opened again. */
  restore(): void {
    this.gone = false;
    this.opened = false;
    this.serial.lock.give(this.id, this.serial);
  }
}

export class FakeSerial extends EventTarget implements SerialLike {
  readonly ports: FakePort[] = [];
  /** What the picker gives: a port, or none as when the user closes it. */
  pick: FakePort | undefined = undefined;
  /** Times the picker was opened. */
  pickerOpened = 0;

  constructor(readonly clock: Clock, readonly lock: PortLock = new MemoryLock()) {
    super();
  }

  addPort(options: PortOptions = {}): FakePort {
    const p = new FakePort(this, options);
    this.ports.push(p);
    return p;
  }

  async getPorts(): Promise<FakePort[]> {
    return this.ports.filter((p) => p.allowed && !p.gone);
  }

  async requestPort(): Promise<FakePort> {
    this.pickerOpened++;
    await Promise.resolve();
    const p = this.pick;
    if (!p || p.gone) throw serialError('NotFoundError');
    p.allowed = true;
    return p;
  }

  /** Pulls the cable of `port` out, and tells the page as the browser does. */
  unplug(port: FakePort): void {
    port.lose();
    this.disconnectEvent(port);
  }

  /** A "disconnect" event naming `port`, or no port. */
  disconnectEvent(port?: FakePort): void {
    const e = new Event('disconnect');
    if (port) Object.defineProperty(e, 'port', { value: port });
    this.dispatchEvent(e);
  }

  override toString(): string {
    return FAKE_SERIAL_MARK;
  }
}
