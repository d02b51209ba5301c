import { describe, expect, it } from 'vitest';
import { FakeSerial } from '../../../tests/support/radio/fake-serial';
import { SimRadio } from '../../../tests/support/radio/radio-sim';
import { type Rig, rig } from '../../../tests/support/radio/rig';
import { HELD_TEXT } from './port-choice';
import { Radio } from './radio';

const opens = (r: Rig) => r.port.history.map((h) => h.what);

/** A second page of the application on the same computer: its own serial access to the same cable, the same broadcast channel. */
function secondPage(a: Rig) {
  const serial = new FakeSerial(a.clock, a.serial.lock);
  const port = serial.addPort({ id: a.port.id, device: new SimRadio() });
  const radio = new Radio({ serial, clock: a.clock, channel: a.hub.open() });
  return { serial, port, radio };
}

describe('opening the port on demand', () => {
  it('tries a port held by another program 8 times, 500 ms apart, asks other pages once to let go, then says why', async () => {
    const r = rig();
    r.port.heldElsewhere = true;
    await expect(r.connect()).rejects.toThrow(HELD_TEXT);
    const tries = r.port.history.filter((h) => h.what === 'open failed: NetworkError').map((h) => h.at);
    expect(tries.length).toBe(8);
    expect(tries.slice(1).map((t, i) => t - tries[i]!)).toEqual(new Array(7).fill(500));
    expect(r.hub.posted).toEqual(['release']);
    expect(r.radio.connected).toBe(false);
  });

  it('takes the cable from another page that holds it idle', async () => {
    const a = rig();
    await a.connect();
    const b = secondPage(a);
    const info = await a.run(b.radio.connect());
    expect(info.name).toBe('QUELTA DM-32 v1.6');
    expect(opens(a)).toEqual(['open', 'close']);
    expect(b.port.history.map((h) => h.what)).toEqual(['open failed: NetworkError', 'open']);
    // The first page stays connected and opens the port again for its next command, once the other has let go.
    expect(a.radio.connected).toBe(true);
    await a.run(b.radio.disconnect());
    await a.run(a.radio.holds());
    expect(opens(a)).toEqual(['open', 'close', 'open']);
  });

  it('does not let go of the cable during a radio job', async () => {
    const a = rig();
    await a.connect();
    a.radio.busy = true;
    const b = secondPage(a);
    let done = false;
    const job = (async () => {
      while (!done) await a.radio.holds();
    })();
    await expect(a.run(b.radio.connect())).rejects.toThrow(HELD_TEXT);
    done = true;
    await a.run(job);
    expect(opens(a)).toEqual(['open']);
  });
});

describe('closing the port when idle', () => {
  it('closes 1500 ms after the last answered command, and opens again for the next', async () => {
    const r = rig();
    await r.connect();
    await r.run(r.radio.holds());
    const answered = r.clock.now();
    await r.clock.advance(1499);
    expect(r.port.opened).toBe(true);
    await r.clock.advance(1);
    expect(r.port.opened).toBe(false);
    expect(r.port.history.at(-1)?.at).toBe(answered + 1500);
    await r.run(r.radio.holds());
    expect(opens(r)).toEqual(['open', 'close', 'open']);
  });

  it('a shut asked for during a command waits for it to finish', async () => {
    const r = rig();
    await r.connect();
    // The first 'N' goes unanswered, so the command takes a second try.
    r.sim.inject({ kind: 'drop', on: 'N' });
    const asked = r.radio.holds();
    await r.clock.advance(100);
    r.hub.open().postMessage('release');
    await r.run(asked);
    expect(r.sim.letters()).toBe('INNN');
    expect(opens(r)).toEqual(['open', 'close']);
    expect(r.port.history[1]!.at).toBeGreaterThan(r.sim.received.at(-1)!.at);
  });

  it('a connection closed by the user is not opened again', async () => {
    const r = rig();
    await r.connect();
    const pc = r.radio.pc!;
    await r.run(r.radio.disconnect());
    await expect(r.run(pc.ensure())).rejects.toThrow('Connect to the radio first');
    await expect(r.run(r.radio.holds())).rejects.toThrow('Connect to the radio first');
    expect(opens(r)).toEqual(['open', 'close']);
  });
});
