import { describe, expect, it } from 'vitest';
import { crc32 } from '../ease';
import { type Rig, rig } from '../../../tests/support/radio/rig';
import { channelImage, firstDiff, flip, noise } from './areas.fixture';

const SIZE = 196608;
const sectorOf = (b: Uint8Array, s: number): Uint8Array => b.subarray(s * 4096, (s + 1) * 4096);

async function connected(firmware = '1.6'): Promise<Rig> {
  const r = rig({ firmware });
  await r.connect();
  r.sim.received.length = 0;
  return r;
}

/** The sector and part of each 'H' received. */
const written = (r: Rig): [number, number][] => r.sim.commands('H').map((c) => [c.payload[0]! | (c.payload[1]! << 8), c.payload[2]!]);
const partsOf = (sectors: number[]): [number, number][] => sectors.flatMap((s) => [0, 1, 2, 3].map((p): [number, number] => [s, p]));

describe('writing channel area sectors', () => {
  it.each([
    [[0, 5, 5, 60, 3], [3, 5, 0]],
    [[], [0]],
    [[47, 1, -1, 2.5], [1, 47, 0]],
  ])('with sectors %j clears the zone list, then writes %j', async (given, order) => {
    const r = await connected();
    const img = noise(SIZE);
    const seen: number[] = [];
    expect(await r.run(r.radio.writeChannelsAt(img, given, (f) => seen.push(f)))).toEqual(order);
    expect(r.sim.letters()).toBe('Y' + 'H'.repeat(4 * order.length));
    expect(written(r)).toEqual(partsOf(order));
    expect(seen).toEqual(order.map((_, i) => (i + 1) / order.length));
    for (const s of order) expect(firstDiff(sectorOf(r.sim.area('channels'), s), sectorOf(img, s))).toBe(-1);
    expect(r.lines.at(-1)).toBe(`wrote channel area: sectors ${order.join(', ')}`);
  });

  it('refuses an image of another size before sending anything', async () => {
    const r = await connected();
    await expect(r.run(r.radio.writeChannelsAt(new Uint8Array(SIZE - 1), [3]))).rejects.toThrow('not a complete channel image');
    expect(r.sim.received).toEqual([]);
  });

  it.each([
    ['the clear', { on: 'Y' }, "the radio couldn't clear its zone list", 'Y'],
    ['a part of sector 5', { on: 'H', skip: 5 }, "the radio couldn't save sector 5", 'YHHHHHH'],
  ])('fails when the radio refuses %s', async (_what, aim, message, letters) => {
    const r = await connected();
    r.sim.inject({ kind: 'refuse', ...aim });
    await expect(r.run(r.radio.writeChannelsAt(noise(SIZE), [3, 5]))).rejects.toThrow(message);
    expect(r.sim.letters()).toBe(letters);
  });

  it('clears the zone list again when the header sector is cut short, so no zones point at what never came', async () => {
    const r = await connected();
    r.sim.putSector('channels', 0, noise(4096, 2));
    r.sim.inject({ kind: 'refuse', on: 'H', when: (c) => c.payload[0] === 0 && c.payload[2] === 2 });
    await expect(r.run(r.radio.writeChannelsAt(channelImage(3, 4), [3]))).rejects.toThrow("the radio couldn't save sector 0");
    expect(r.sim.letters()).toBe('Y' + 'H'.repeat(4 + 3) + 'Y');
    expect(sectorOf(r.sim.area('channels'), 0).every((v) => v === 0xff)).toBe(true);
    expect((await r.run(r.radio.holds())).zones).toBe(0);
  });

  it('needs a firmware with the channel area commands', async () => {
    const r = await connected('1.0');
    await expect(r.run(r.radio.writeChannelsAt(noise(SIZE), []))).rejects.toThrow('install Quelta 1.1 or newer');
    await expect(r.run(r.radio.readChannels())).rejects.toThrow('install Quelta 1.1 or newer');
    expect(r.sim.received).toEqual([]);
  });
});

describe('reading the channel area', () => {
  it.each(['1.1', '1.1.1', '1.4.1', '1.6'])('reads back every sector written, byte for byte, on %s', async (firmware) => {
    const r = await connected(firmware);
    const img = noise(SIZE, 7);
    await r.run(r.radio.writeChannelsAt(img, Array.from({ length: 48 }, (_, s) => s)));
    const seen: number[] = [];
    expect(firstDiff(await r.run(r.radio.readChannelsAll((f) => seen.push(f))), img)).toBe(-1);
    expect(seen.length).toBe(48);
    expect(seen.at(-1)).toBe(1);
    expect(r.sim.lost).toBe(0);
  });

  it('reads the header, the member list, the record sectors the zones use and the tail, each once', async () => {
    const r = await connected();
    // Two zones of 60 channels: 120 records of 40 bytes fill sector 3 and part of 4.
    const img = channelImage(2, 60);
    r.sim.put('channels', 0, img);
    const seen: number[] = [];
    const read = await r.run(r.radio.readChannels((f) => seen.push(f)));
    expect(read.sectors).toEqual([0, 1, 3, 4, 42, 43, 44, 45, 46, 47]);
    expect(r.sim.commands('L').length).toBe(4 * 10);
    for (let s = 0; s < 48; s++) {
      expect(firstDiff(sectorOf(read.img, s), read.sectors.includes(s) ? sectorOf(img, s) : new Uint8Array(4096).fill(0xff))).toBe(-1);
    }
    expect(seen).toEqual([1, 2, 3, 4, 5, 6, 7, 8].map((i) => i / 8));
    expect(r.lines.at(-1)).toBe('read channel area: 10 sectors');
  });

  it('reads sector 2 as well when the zones use more than half the member list', async () => {
    const r = await connected();
    // 2100 entries: more than the 2048 that sector 1 holds.
    const img = channelImage(21, 100);
    r.sim.put('channels', 0, img);
    const read = await r.run(r.radio.readChannels());
    expect(read.sectors.slice(0, 3)).toEqual([0, 1, 2]);
  });

  it('stops with "Stopped." when asked to before a record sector', async () => {
    const r = await connected();
    r.sim.put('channels', 0, channelImage(2, 60));
    let asked = 0;
    await expect(r.run(r.radio.readChannels(undefined, () => ++asked > 2))).rejects.toThrow('Stopped.');
    expect(r.sim.commands('L').length).toBe(4 * 4);
  });
});

describe('checking the channel area', () => {
  it('lists the sectors whose checksums differ, and logs it', async () => {
    const r = await connected();
    const img = noise(SIZE, 3);
    r.sim.put('channels', 0, img);
    expect(await r.run(r.radio.crcs())).toEqual(Array.from({ length: 48 }, (_, s) => crc32(img, s * 4096, 4096)));
    expect(await r.run(r.radio.verifyCrcs(img))).toEqual([]);
    expect(r.lines.at(-1)).toBe('verify (checksums): all 48 sectors match');
    flip(r.sim.area('channels'), 9 * 4096 + 17, 1);
    flip(r.sim.area('channels'), 2 * 4096, 1);
    expect(await r.run(r.radio.verifyCrcs(img))).toEqual([2, 9]);
    expect(r.lines.at(-1)).toBe('verify (checksums): sectors 2, 9 differ');
    expect(r.sim.letters()).toBe('hhh');
  });

  it.each([
    ['a byte short', (b: Uint8Array) => b.subarray(0, 193)],
    ['a first byte other than 0', (b: Uint8Array) => Uint8Array.from(b, (v, i) => (i === 0 ? 1 : v))],
    ['a count other than 48', (b: Uint8Array) => Uint8Array.from(b, (v, i) => (i === 1 ? 47 : v))],
  ])('fails on a checksum reply %s', async (_what, fn) => {
    const r = await connected();
    r.sim.inject({ kind: 'alter', on: 'h', fn });
    await expect(r.run(r.radio.crcs())).rejects.toThrow("the radio's sector checksums came back wrong");
  });

  it('does not ask a radio without checksums for them', async () => {
    const r = await connected('1.4');
    await expect(r.run(r.radio.verifyCrcs(noise(SIZE)))).rejects.toThrow('This radio sends no sector checksums: that needs Quelta 1.4.1 or newer.');
    expect(r.sim.received).toEqual([]);
  });

  it('reads back the given sectors and lists each that differs once', async () => {
    const r = await connected('1.1');
    const img = noise(SIZE, 4);
    r.sim.put('channels', 0, img);
    flip(r.sim.area('channels'), 5 * 4096 + 4095, 0x80);
    const seen: number[] = [];
    expect(await r.run(r.radio.verifySectors(img, [5, 0, 5], (f) => seen.push(f)))).toEqual([5]);
    expect(seen).toEqual([1 / 3, 2 / 3, 1]);
    expect(r.sim.commands('L').length).toBe(12);
  });
});
