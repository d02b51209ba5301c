import { describe, expect, it } from 'vitest';
import { parseSats } from '../sat';
import { type Rig, rig } from '../../../tests/support/radio/rig';
import { firstDiff, satSector, satellitesOf } from './areas.fixture';

async function connected(firmware = '1.6'): Promise<Rig> {
  const r = rig({ firmware });
  await r.connect();
  r.sim.received.length = 0;
  return r;
}

describe('the satellite list', () => {
  it.each(['1.4.1', '1.6'])('is written a part at a time, read back to check, and read as written on %s', async (firmware) => {
    const r = await connected(firmware);
    const sector = satSector(7);
    const seen: number[] = [];
    const h = await r.run(r.radio.writeSats(sector, 7, (f) => seen.push(f)));
    expect([h.sats, h.satWeb]).toEqual([7, true]);
    expect(r.sim.letters()).toBe('UUUU' + 'rrrr' + 'N');
    expect(r.sim.commands('U').map((c) => c.payload[0])).toEqual([0, 1, 2, 3]);
    expect(seen).toEqual([0.25, 0.5, 0.75, 1]);
    expect(firstDiff(r.sim.sector('sats', 0), sector)).toBe(-1);
    expect(r.lines.at(-1)).toBe('satellites: 7 written, the radio uses 7 from the list');
    expect(await r.run(r.radio.readSats())).toEqual(parseSats(sector));
    expect((await r.run(r.radio.readSats()))?.map((x) => x.name)).toEqual(satellitesOf(7).map((x) => x.name));
  });

  it('cannot check by reading back on a firmware without it, and trusts the radio\'s count', async () => {
    const r = await connected('1.4');
    expect((await r.run(r.radio.writeSats(satSector(2), 2))).sats).toBe(2);
    expect(r.sim.letters()).toBe('UUUUN');
  });

  it('fails, and goes back to the built-in list, when what was written reads back different', async () => {
    const r = await connected();
    r.sim.inject({ kind: 'corrupt', on: 'U', skip: 1, at: 10 });
    await expect(r.run(r.radio.writeSats(satSector(8), 8))).rejects.toThrow("the radio didn't take the satellites (part 1)");
    expect(r.sim.letters()).toBe('UUUUrrrrV');
    expect((await r.run(r.radio.holds())).satWeb).toBe(false);
  });

  it.each([
    ['the first part', 0, 'UUUU'.slice(0, 1)],
    ['a later part', 2, 'UUUV'],
  ])('fails when the radio refuses %s, and leaves no half list', async (_what, skip, letters) => {
    const r = await connected();
    r.sim.putSector('sats', 0, satSector(3));
    r.sim.inject({ kind: 'refuse', on: 'U', skip });
    await expect(r.run(r.radio.writeSats(satSector(9), 9))).rejects.toThrow(`the radio didn't take the satellites (part ${skip})`);
    expect(r.sim.letters()).toBe(letters);
    // Refused at once: the list the radio had; later: the built-in list.
    expect((await r.run(r.radio.holds())).sats).toBe(skip ? 8 : 3);
  });

  it('refuses a sector of another size before sending anything', async () => {
    const r = await connected();
    await expect(r.run(r.radio.writeSats(new Uint8Array(4095), 1))).rejects.toThrow('satellite sector?');
    expect(r.sim.received).toEqual([]);
  });

  it('goes back to the built-in list', async () => {
    const r = await connected();
    await r.run(r.radio.writeSats(satSector(2), 2));
    expect((await r.run(r.radio.resetSats())).satWeb).toBe(false);
    expect(await r.run(r.radio.readSats())).toBeUndefined();
    r.sim.inject({ kind: 'refuse', on: 'V' });
    await expect(r.run(r.radio.resetSats())).rejects.toThrow("the radio couldn't go back to its own satellites");
  });
});
