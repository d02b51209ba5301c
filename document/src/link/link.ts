// One period during which the port is open: the read loop filling the receive
// queue, writes with a time limit, and a close that lets the last bytes leave.
import { fail } from '../core';
import { type Clock, sleep, within } from './clock';
import { ByteQueue } from './queue';
import type { SerialPortLike } from './serial';
import { errName, errText } from './serial';

/** The cable's line speed (8 data bits, no parity, 1 stop bit are the defaults). */
export const BAUD = 115200;

/** Whole milliseconds `n` bytes take on the wire, at 10 bit times a byte. */
export const wireMs = (n: number): number => Math.ceil((n * 10000) / BAUD);

export const WRITE_LIMIT_MS = 5000;
export const STUCK_TEXT = 'the cable took no data for 5 s: unplug it from the computer and plug it back in';

type Reader = ReadableStreamDefaultReader<Uint8Array>;
type Writer = WritableStreamDefaultWriter<Uint8Array>;

const ignore = (): void => undefined;

export class Link {
  readonly q = new ByteQueue();
  /** Bytes received since the link opened. */
  rx = 0;
  /** Line errors seen, and the last of them. */
  errs = 0;
  lastErr: unknown = undefined;
  /** Set once the link must not be used again. */
  err: string | undefined = undefined;
  closing = false;
  /** Set when a write timed out: the close then skips the drain. */
  fault = false;
  /** When everything written so far has left the wire, by the estimate. */
  outUntil = 0;
  /** Called whenever bytes arrive. */
  w: (() => void) | undefined = undefined;

  private writer: Writer | undefined;
  private reader: Reader | undefined;
  private pump: Promise<void> = Promise.resolve();

  constructor(readonly port: SerialPortLike, private readonly clock: Clock) {}

  /** Opens the port and starts the read loop; fails with the port's error. */
  async open(): Promise<void> {
    try {
      await this.port.open({ baudRate: BAUD });
    } catch (first) {
      const n = errName(first);
      if (n !== 'InvalidStateError' && n !== 'NetworkError') throw first;
      // Left open by an earlier page or a lost link: close it and try once more.
      try {
        await this.port.close();
      } catch {
        throw first;
      }
      await this.port.open({ baudRate: BAUD });
    }
    try {
      const w = this.port.writable;
      if (!w) throw new Error('the port has no writable side');
      this.writer = w.getWriter();
    } catch (e) {
      await this.port.close().catch(ignore);
      throw e;
    }
    this.pump = this.readLoop();
  }

  private async readLoop(): Promise<void> {
    let empty = 0;
    while (!this.closing) {
      const side = this.port.readable;
      if (!side) break;
      let reader: Reader;
      try {
        reader = side.getReader();
      } catch (e) {
        this.err = errText(e);
        break;
      }
      this.reader = reader;
      let active = false;
      try {
        for (;;) {
          const { value, done } = await reader.read();
          if (done) break;
          if (value && value.length) {
            active = true;
            this.q.push(value);
            this.rx += value.length;
            this.w?.();
          }
        }
      } catch (e) {
        // A break, framing or overrun error ends this reader, not the port.
        active = true;
        if (!this.closing) {
          this.errs++;
          this.lastErr = e;
          if (errName(e) === 'NetworkError') this.err = errText(e);
        }
      }
      try {
        reader.releaseLock();
      } catch {
        // already released
      }
      this.reader = undefined;
      if (this.closing || this.err) break;
      if (!active && ++empty > 3) {
        this.err = 'the port stopped reading';
        break;
      }
      await sleep(this.clock, 5);
    }
    if (!this.closing && !this.err) this.err = 'the port closed';
  }

  /** Writes bytes; fails when the adapter takes none for 5 s beyond their wire time. */
  async write(bytes: Uint8Array): Promise<void> {
    const writer = this.writer;
    if (!writer) fail('the port is not open');
    const wire = wireMs(bytes.length);
    this.outUntil = Math.max(this.clock.now(), this.outUntil) + wire;
    const done = writer.write(bytes).then(() => true);
    done.catch(ignore); // an abandoned write may still fail later
    if ((await within(this.clock, done, WRITE_LIMIT_MS + wire)) === undefined) {
      this.fault = true;
      writer.abort().catch(ignore);
      fail(STUCK_TEXT);
    }
  }

  /** Empties the receive queue. */
  drop(): void {
    this.q.drop();
  }

  /** Lets the written bytes leave, stops the read loop and closes the port; never fails. */
  async close(): Promise<void> {
    this.closing = true;
    const c = this.clock;
    if (!this.fault) {
      const wait = Math.min(3000, this.outUntil + 150 - c.now());
      if (wait > 0) await sleep(c, wait);
    }
    await this.reader?.cancel().catch(ignore);
    await within(c, this.pump, 2000);
    try {
      this.reader?.releaseLock();
    } catch {
      // released already
    }
    const writer = this.writer;
    this.writer = undefined;
    if (writer) {
      try {
        writer.releaseLock();
      } catch {
        await writer.abort().catch(ignore);
        try {
          writer.releaseLock();
        } catch {
          // nothing more to do
        }
      }
    }
    for (let attempt = 1; attempt <= 5; attempt++) {
      try {
        await this.port.close();
        return;
      } catch (e) {
        if (errName(e) === 'InvalidStateError' && !this.port.readable) return;
        const r = this.port.readable;
        if (r && !r.locked) await r.cancel().catch(ignore);
        const w = this.port.writable;
        if (w && !w.locked) await w.abort().catch(ignore);
        if (attempt < 5) await sleep(c, 200);
      }
    }
  }
}
