import { describe, expect, it } from 'vitest';
import { type Device, FakeSerial, type Wire } from '../../../tests/support/radio/fake-serial';
import { VirtualClock } from '../../../tests/support/radio/virtual-clock';
import { Link, STUCK_TEXT, wireMs } from './link';

/** A device that keeps what it got and can be made to talk. */
class Listener implements Device {
  got: number[] = [];
  wire!: Wire;
  attach(wire: Wire): void {
    this.wire = wire;
  }
  receive(bytes: Uint8Array): void {
    this.got.push(...bytes);
  }
}

function setup() {
  const clock = new VirtualClock();
  const serial = new FakeSerial(clock);
  const device = new Listener();
  const port = serial.addPort({ device });
  const link = new Link(port, clock);
  return { clock, port, device, link };
}

describe('opening', () => {
  it.each([
    ['InvalidStateError', []],
    ['NetworkError', ['NetworkError']],
  ])('closes a port left open in this page and opens it once more after %s', async (name, forced) => {
    const { clock, port, link } = setup();
    await clock.run(port.open({ baudRate: 115200 }));
    port.openErrors.push(...forced);
    await clock.run(link.open());
    expect(port.opened).toBe(true);
    expect(port.opens).toEqual(['open', `open failed: ${name}`, 'close', 'open']);
  });

  it('reports the first error when the close in between fails too', async () => {
    const { clock, port, link } = setup();
    port.openErrors.push('NetworkError');
    port.closeErrors.push('UnknownError');
    await expect(clock.run(link.open())).rejects.toMatchObject({ name: 'NetworkError' });
    expect(port.opens).toEqual(['open failed: NetworkError']);
  });

  it('reports any other error unchanged, without trying again', async () => {
    const { clock, port, link } = setup();
    port.openErrors.push('SecurityError');
    await expect(clock.run(link.open())).rejects.toMatchObject({ name: 'SecurityError', message: 'Access denied.' });
    expect(port.opens).toEqual(['open failed: SecurityError']);
  });
});

describe('reading', () => {
  it('queues every byte in order, counts them and wakes the waiter', async () => {
    const { clock, device, link } = setup();
    await clock.run(link.open());
    let woken = 0;
    link.w = () => woken++;
    device.wire.send(Uint8Array.from({ length: 100 }, (_, i) => i));
    await clock.advance(20);
    expect([...link.q.bytes()]).toEqual(Array.from({ length: 100 }, (_, i) => i));
    expect([link.rx, woken]).toEqual([100, 2]);
  });

  it('counts line errors and reads on with a new reader', async () => {
    const { clock, port, device, link } = setup();
    await clock.run(link.open());
    port.lineError('FramingError');
    await clock.advance(10);
    port.lineError('BreakError');
    await clock.advance(10);
    device.wire.send(Uint8Array.of(1, 2, 3));
    await clock.advance(10);
    expect([link.errs, (link.lastErr as Error).name, link.err, [...link.q.bytes()]]).toEqual([2, 'BreakError', undefined, [1, 2, 3]]);
  });

  it('ends when the device is gone', async () => {
    const { clock, port, link } = setup();
    await clock.run(link.open());
    port.lose();
    await clock.advance(10);
    expect([link.errs, link.err]).toEqual([1, 'The device has been lost.']);
  });

  it('ends after more than three readers that ended with nothing', async () => {
    const { clock, port, link } = setup();
    await clock.run(link.open());
    for (let i = 0; i < 3; i++) {
      port.endReader();
      await clock.advance(10);
    }
    expect(link.err).toBeUndefined();
    port.endReader();
    await clock.advance(10);
    expect(link.err).toBe('the port stopped reading');
  });
});

describe('writing and closing', () => {
  it('lets the last bytes leave the adapter before closing the port', async () => {
    const { clock, port, device, link } = setup();
    await clock.run(link.open());
    const bytes = new Uint8Array(1000).fill(7);
    await clock.run(link.write(bytes));
    expect(link.outUntil).toBe(wireMs(1000));
    await clock.run(link.close());
    expect([device.got.length, port.opened]).toEqual([1000, false]);
    // The drain waited for the estimate of the wire time and the adapter's own 150 ms.
    expect(clock.now()).toBe(wireMs(1000) + 150);
  });

  it('fails a write the adapter does not take within 5 s, and the close then skips the drain', async () => {
    const { clock, port, link } = setup();
    await clock.run(link.open());
    port.stallAfter = 0;
    const t0 = clock.now();
    await expect(clock.run(link.write(new Uint8Array(0)))).rejects.toThrow(STUCK_TEXT);
    expect([clock.now() - t0, link.fault]).toEqual([5000, true]);
    await clock.run(link.write(new Uint8Array(2000)).catch(() => undefined));
    const t1 = clock.now();
    await clock.run(link.close());
    expect([clock.now() - t1, port.opened]).toEqual([0, false]);
  });

  it('gives a long write its wire time on top of the 5 s', async () => {
    const { clock, port, link } = setup();
    await clock.run(link.open());
    port.stallAfter = 0;
    const t0 = clock.now();
    await expect(clock.run(link.write(new Uint8Array(1152)))).rejects.toThrow(STUCK_TEXT);
    expect(clock.now() - t0).toBe(5000 + 100);
  });

  it('tries to close a stubborn port five times, 200 ms apart, and never fails', async () => {
    const { clock, port, link } = setup();
    await clock.run(link.open());
    port.closeErrors.push('UnknownError', 'UnknownError', 'UnknownError', 'UnknownError', 'UnknownError');
    const t0 = clock.now();
    await clock.run(link.close());
    expect([port.opened, clock.now() - t0]).toEqual([true, 150 + 4 * 200]);
    expect(port.closeErrors).toEqual([]);
  });

  it('stops at a close that finds the port closed already', async () => {
    const { clock, port, link } = setup();
    await clock.run(link.open());
    await clock.run(link.close());
    await clock.run(link.close());
    expect(port.opens).toEqual(['open', 'close']);
  });
});
