// The simulator is what the link's and the radio jobs' tests stand on: check that
// it answers as the firmware does.
import { describe, expect, it } from 'vitest';
import { sectorCrcs } from '../../../document/src/ease';
import { u16, u32 } from '../../../document/src/image';
import { type Rig, rig } from './rig';
import type { RigOptions } from './rig';

async function on(options: RigOptions = {}): Promise<Rig> {
  const r = rig(options);
  await r.connect();
  return r;
}
const cmd = (r: Rig, letter: string, payload: number[] | Uint8Array = [], len = 0, tries = 0) =>
  r.run(r.radio.cmd(letter, Uint8Array.from(payload), 4000, tries, len));
const part = (fill: number): number[] => new Array<number>(1024).fill(fill);
const ascii = (s: string): number[] => [...s].map((c) => c.charCodeAt(0));

describe('the channel area', () => {
  it('writes and reads parts, clears the zone list, and sums each sector as the application does', async () => {
    const r = await on();
    expect([...await cmd(r, 'H', [3, 0, 2, ...part(0x11)])]).toEqual([1]);
    expect([...await cmd(r, 'L', [3, 0, 2], 1024)]).toEqual(part(0x11));
    r.sim.put('channels', 0, Uint8Array.from(ascii('QLC1')));
    const h = await cmd(r, 'h', [0]);
    expect([h.length, h[0], h[1]]).toEqual([194, 0, 48]);
    const crcs = Array.from({ length: 48 }, (_, s) => u32(h, 2 + 4 * s));
    expect(crcs).toEqual(sectorCrcs(r.sim.area('channels')));
    expect([...await cmd(r, 'Y')]).toEqual([1]);
    expect(r.sim.sector('channels', 0).every((b) => b === 0xff)).toBe(true);
  });

  it.each([
    ['a sector past the area', 'H', [48, 0, 0, ...part(0)]],
    ['a part past 3', 'H', [1, 0, 4, ...part(0)]],
    ['a short part', 'H', [1, 0, 0, 1, 2, 3]],
  ])('refuses %s', async (_what, letter, payload) => {
    const r = await on();
    expect([...await cmd(r, letter, payload)]).toEqual([0]);
  });

  it('lists its zones in pieces, the given ones first and then the user\'s own from the channel area', async () => {
    const r = await on();
    const rec = (n: number) => Uint8Array.from({ length: 40 }, (_, i) => (i === 0 ? 65 + n : n));
    r.sim.zones = [
      { kind: 0, name: 'Quelta', chans: [rec(0), rec(1)] },
      ...Array.from({ length: 20 }, (_, i) => ({ kind: 4, name: `Old ${i}`, tick: i === 0, chans: Array.from({ length: 20 }, (_, j) => rec(j)) })),
    ];
    const a = r.sim.area('channels');
    a.set(ascii('QLC1'));
    a.set([1, 0], 4);
    a.set(ascii('Home'), 16);
    a.set([0, 0, 1, 0], 32);
    a.set([7, 0], 4096);
    a.set(rec(9), 12288 + 40 * 7);
    const k0 = await cmd(r, 'k', [0]);
    expect([k0[0], k0[1], k0[2], k0.length]).toEqual([22, 0, 16, 3 + 16 * 22]);
    const k16 = await cmd(r, 'k', [16]);
    expect([k16[0], k16[1], k16[2]]).toEqual([22, 16, 6]);
    const last = 3 + 5 * 22;
    expect([k16[last], k16[last + 1], u16(k16, last + 2), String.fromCharCode(...k16.subarray(last + 4, last + 8))]).toEqual([1, 1, 1, 'Home']);
    expect([k0[3 + 22 + 1], k0[3 + 22 * 2 + 1]]).toEqual([3, 1]);
    expect((await cmd(r, 'k', [22]))[2]).toBe(0);
    const c = await cmd(r, 'c', [1, 16, 0]);
    expect([c[0], u16(c, 1), c[3], c.length]).toEqual([1, 16, 4, 4 + 4 * 40]);
    expect([...(await cmd(r, 'c', [21, 0, 0])).subarray(4)]).toEqual([...rec(9)]);
  });
});

describe('the settings block', () => {
  it('reads and writes a working copy opened by O, and saves it with C', async () => {
    const r = await on();
    r.sim.put('settings', 0, Uint8Array.from([9, 9, 9, 9, 1, 2, 3]));
    expect([...await cmd(r, 'O')]).toEqual([1]);
    expect([...await cmd(r, 'R', [0, 0, 8, 0], 8)]).toEqual([9, 9, 9, 9, 1, 2, 3, 0]);
    expect([...await cmd(r, 'W', [4, 0, 7, 7])]).toEqual([1]);
    expect(r.sim.area('settings')[4]).toBe(1);
    expect([...await cmd(r, 'C', [0])]).toEqual([1]);
    expect([...r.sim.area('settings').subarray(0, 7)]).toEqual([9, 9, 9, 9, 7, 7, 3]);
    // After the save the copy reads as saved, without another O.
    expect([...await cmd(r, 'R', [4, 0, 2, 0], 2)]).toEqual([7, 7]);
  });

  it.each([
    ['into the first 4 bytes', [2, 0, 1, 1]],
    ['into the last 4 bytes', [0x45, 0x08, 1]],
    ['more than 256 bytes', [4, 0, ...new Array<number>(257).fill(0)]],
  ])('refuses a write %s', async (_what, payload) => {
    const r = await on();
    await cmd(r, 'O');
    expect([...await cmd(r, 'W', payload)]).toEqual([0]);
  });

  it('says when its own read-back after saving did not match', async () => {
    const r = await on();
    await cmd(r, 'O');
    r.sim.inject({ kind: 'readback', on: 'C' });
    expect([...await cmd(r, 'C', [0])]).toEqual([0]);
  });
});

describe('lists, picture and track', () => {
  it('counts what its areas hold in its holdings, and forgets each list when it is cleared', async () => {
    const r = await on();
    await cmd(r, 'D', [0, 0, 0, ...ascii('QLID'), 0x39, 0x30, 0, 0, 24, ...new Array<number>(1015).fill(0xff)]);
    await cmd(r, 'Q', [0, 0, 0, ...ascii('QLRP'), 3, 0, 0, 0, 32, ...new Array<number>(1015).fill(0xff)]);
    await cmd(r, 'U', [0, ...ascii('QLTL'), 12, 0, 0, 0, 176, ...new Array<number>(1015).fill(0xff)]);
    await cmd(r, 'B', [0, 0, 0, ...ascii('QLBI'), ...new Array<number>(1020).fill(0)]);
    expect(await r.run(r.radio.holds())).toEqual({ ids: 12345, rpt: 3, sats: 10, satWeb: true, boot: true, zones: 0, channels: true });
    for (const letter of ['K', 'J', 'V', 'E']) expect([...await cmd(r, letter)]).toEqual([1]);
    expect(await r.run(r.radio.holds())).toEqual({ ids: 0, rpt: 0, sats: 8, satWeb: false, boot: false, zones: 0, channels: true });
  });

  it.each([
    [0, 'boot', 39],
    [1, 'ids', 1911],
    [2, 'rpt', 47],
    [3, 'sats', 0],
  ] as const)('reads back area %i (%s) up to sector %i', async (area, name, lastSector) => {
    const r = await on();
    r.sim.putSector(name, lastSector, Uint8Array.from(part(area + 1)));
    expect([...await cmd(r, 'r', [area, lastSector & 0xff, lastSector >> 8, 0], 1024)]).toEqual(part(area + 1));
    r.sim.inject({ kind: 'refuse' });
    expect([...await cmd(r, 'r', [area, (lastSector + 1) & 0xff, (lastSector + 1) >> 8, 0])]).toEqual([0]);
  });

  it('reads the track in parts', async () => {
    const r = await on();
    r.sim.putSector('track', 7, Uint8Array.from([...part(1), ...part(2), ...part(3), ...part(4)]));
    expect([...await cmd(r, 'Z', [7, 3], 1024)]).toEqual(part(4));
  });

  it.each([
    ['stores nothing', { kind: 'lostWrite' } as const, part(0xff)],
    ['turns a byte over', { kind: 'corrupt', at: 2 } as const, [0x22, 0x22, 0xdd, ...part(0x22).slice(3)]],
  ])('a flash write that %s is still answered as done', async (_what, fault, stored) => {
    const r = await on();
    r.sim.inject({ ...fault, on: 'B' });
    expect([...await cmd(r, 'B', [5, 0, 1, ...part(0x22)])]).toEqual([1]);
    expect([...r.sim.area('boot').subarray(5 * 4096 + 1024, 5 * 4096 + 2048)]).toEqual(stored);
  });
});

describe('generations', () => {
  it.each([
    ['1.0', 'L'],
    ['1.1', 'r'],
    ['1.1', 'k'],
    ['1.1', 'h'],
  ])('firmware %s does not answer %s', async (firmware, letter) => {
    const r = await on({ firmware });
    await expect(cmd(r, letter, [0, 0, 0, 0], 0, 1)).rejects.toThrow(`the radio didn't answer (${letter})`);
  });

  it('sends the holdings of its generation', async () => {
    const lengths = [];
    for (const firmware of ['1.0', '1.1', '1.4', '1.4.1']) {
      const r = await on({ firmware });
      lengths.push((await cmd(r, 'N')).length);
    }
    expect(lengths).toEqual([12, 13, 13, 14]);
  });
});

describe('faults', () => {
  it('each acts on the commands it is aimed at, as many times as asked', async () => {
    const r = await on();
    r.sim.inject({ kind: 'refuse', on: 'H', skip: 1, times: 2, when: (c) => c.payload[0] === 4 });
    const results = [];
    for (const s of [4, 5, 4, 4, 4]) results.push((await cmd(r, 'H', [s, 0, 0, ...part(0)]))[0]);
    expect(results).toEqual([1, 1, 0, 0, 1]);
  });

  it('a stalled cable leaves the computer\'s writes hanging', async () => {
    const r = await on();
    r.sim.inject({ kind: 'stall', on: 'N' });
    await expect(r.run(r.radio.holds())).rejects.toThrow('the cable took no data for 5 s');
    // The first try went out and was not answered; the two after it could not go out.
    expect(r.sim.commands('N').length).toBe(2);
    expect(r.port.opens).toEqual(['open', 'close', 'open', 'close']);
  });
});
