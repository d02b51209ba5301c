import { describe, expect, it } from 'vitest';
import { newRec } from '../core';
import { encodeRec, p16 } from '../image';
import { type Rig, rig } from '../../../tests/support/radio/rig';
import type { SimZone } from '../../../tests/support/radio/radio-sim';
import { channelImage } from './areas.fixture';

/** A channel's 40 bytes; `more` goes into bytes 35 and 36, where the old radio's zones keep the end of a longer name. */
function record(name: string, mhz: number, more = ''): Uint8Array {
  const b = new Uint8Array(40);
  encodeRec(b, 0, newRec({ name, rx: mhz * 1e6, tx: mhz * 1e6 }));
  for (let i = 0; i < more.length; i++) b[35 + i] = more.charCodeAt(i);
  return b;
}
const records = (n: number): Uint8Array[] => Array.from({ length: n }, (_, i) => record(`R${i}`, 430 + i / 100));

async function connected(zones: SimZone[], firmware = '1.6'): Promise<Rig> {
  const r = rig({ firmware });
  r.sim.zones = zones;
  r.sim.put('channels', 0, channelImage(2, 3));
  await r.connect();
  r.sim.received.length = 0;
  return r;
}

describe('the radio\'s other zones', () => {
  it('keeps the shown zones with channels that are neither the user\'s own nor the Memories, in listing order', async () => {
    const r = await connected([
      { kind: 0, name: 'Quelta', chans: [record('QUELTA 1', 446.00625)] },
      { kind: 4, name: 'Old radio zone 16', tick: true, chans: [record('LONGNAMEDCHANNE', 145.5, 'LS'), record('SHORT', 145.6, 'X')] },
      { kind: 4, name: 'Hidden', shown: false, chans: records(2) },
      { kind: 4, name: 'Empty', chans: [] },
      { kind: 3, name: 'Memories', chans: records(2) },
      { kind: 2, name: 'Nearest', chans: records(40) },
    ]);
    const seen: number[] = [];
    const zones = (await r.run(r.radio.readOtherZones((f) => seen.push(f))))!;
    expect(zones.map((z) => [z.kind, z.name, z.tick, z.before, z.chans.length])).toEqual([
      [0, 'Quelta', false, true, 1],
      [4, 'Old radio zone 16', true, false, 2],
      [2, 'Nearest', false, true, 40],
    ]);
    expect(zones[1]!.chans.map((c) => [c.name, c.rx, c.x])).toEqual([
      ['LONGNAMEDCHANNLS', 145_500_000, undefined],
      ['SHORTX', 145_600_000, undefined],
    ]);
    expect(zones[2]!.chans.map((c) => c.name)).toEqual(Array.from({ length: 40 }, (_, i) => `R${i}`));
    // The listing (8 zones, 16 to a reply) and the channels: 1 + 1 + 3 replies of at most 16.
    expect(r.sim.commands('k').map((c) => c.payload[0])).toEqual([0]);
    expect(r.sim.commands('c').map((c) => [c.payload[0], c.payload[1]! | (c.payload[2]! << 8)])).toEqual([[0, 0], [1, 0], [5, 0], [5, 16], [5, 32]]);
    expect(seen.at(-1)).toBe(1);
    expect(seen.slice(0, 3)).toEqual([1 / 43, 3 / 43, 19 / 43]);
  });

  it('lists zones over several replies', async () => {
    const r = await connected(Array.from({ length: 20 }, (_, i) => ({ kind: 4, name: `Z${i}`, chans: records(1) })));
    const zones = (await r.run(r.radio.readOtherZones()))!;
    expect(zones.map((z) => z.name)).toEqual(Array.from({ length: 20 }, (_, i) => `Z${i}`));
    expect(r.sim.commands('k').map((c) => c.payload[0])).toEqual([0, 16]);
  });

  it('gives none, asking nothing, when the firmware cannot list every zone', async () => {
    const r = await connected([{ kind: 0, name: 'Quelta', chans: records(1) }], '1.4');
    expect(await r.run(r.radio.readOtherZones())).toBeUndefined();
    expect(r.sim.received).toEqual([]);
  });

  it.each([
    ['the wrong first index', (b: Uint8Array) => Uint8Array.from(b, (v, i) => (i === 1 ? v + 1 : v))],
    ['fewer entries than it counts', (b: Uint8Array) => b.subarray(0, b.length - 1)],
  ])('fails the whole listing on a reply with %s', async (_what, fn) => {
    const r = await connected([{ kind: 0, name: 'Quelta', chans: records(1) }]);
    r.sim.inject({ kind: 'alter', on: 'k', fn });
    await expect(r.run(r.radio.readOtherZones())).rejects.toThrow("the radio's zone list came back wrong");
    expect(r.sim.commands('c')).toEqual([]);
  });

  it.each([
    ['another zone', (b: Uint8Array) => Uint8Array.from(b, (v, i) => (i === 0 ? v + 1 : v))],
    ['another first channel', (b: Uint8Array) => Uint8Array.from(b, (v, i) => (i === 1 ? v + 1 : v))],
    ['fewer records than it counts', (b: Uint8Array) => b.subarray(0, 4 + 40 * 3 - 1)],
  ])('fails on a channel reply for %s', async (_what, fn) => {
    const r = await connected([{ kind: 4, name: 'Old', chans: records(3) }]);
    r.sim.inject({ kind: 'alter', on: 'c', fn });
    await expect(r.run(r.radio.readOtherZones())).rejects.toThrow('zone Old: its channels came back wrong');
  });

  it('stops a zone at its listed count however long the radio goes on answering', async () => {
    const r = await connected([{ kind: 4, name: 'Endless', chans: records(20) }]);
    // Every reply says 16 more follow.
    r.sim.inject({ kind: 'alter', on: 'c', times: Infinity, fn: (_b, c) => {
      const out = new Uint8Array(4 + 40 * 16);
      out.set(c.payload.subarray(0, 3));
      out[3] = 16;
      for (let j = 0; j < 16; j++) out.set(record(`E${j}`, 145), 4 + 40 * j);
      return out;
    } });
    const zones = (await r.run(r.radio.readOtherZones()))!;
    expect(zones[0]!.chans.length).toBe(20);
    expect(r.sim.commands('c').length).toBe(2);
  });

  it('fetches 4000 channels of a zone at most', async () => {
    const r = await connected([{ kind: 4, name: 'Huge', chans: records(16) }]);
    // The listing claims 5000 channels; the radio answers every position with 16.
    r.sim.inject({ kind: 'alter', on: 'k', fn: (b) => { const o = b.slice(); p16(o, 3 + 2, 5000); return o; } });
    r.sim.inject({ kind: 'alter', on: 'c', times: Infinity, fn: (_b, c) => {
      const out = new Uint8Array(4 + 40 * 16);
      out.set(c.payload.subarray(0, 3));
      out[3] = 16;
      return out;
    } });
    const zones = (await r.run(r.radio.readOtherZones()))!;
    expect(zones[0]!.chans.length).toBe(4000);
    expect(r.sim.commands('c').length).toBe(250);
  });
});
