import { describe, expect, it } from 'vitest';
import { p16 } from '../image';
import { type Rig, rig } from '../../../tests/support/radio/rig';
import { firstDiff, picture } from './areas.fixture';

const SIZE = 153616;

async function connected(firmware = '1.6'): Promise<Rig> {
  const r = rig({ firmware });
  await r.connect();
  r.sim.received.length = 0;
  return r;
}
const sectorOf = (c: { payload: Uint8Array }): number => c.payload[0]! | (c.payload[1]! << 8);

describe('the start-up picture', () => {
  it.each(['1.4.1', '1.6'])('is cleared, written sectors 1 to 37 first and sector 0 last, and read back as written on %s', async (firmware) => {
    const r = await connected(firmware);
    const bytes = picture();
    const seen: number[] = [];
    expect((await r.run(r.radio.writeBoot(bytes, (f) => seen.push(f)))).boot).toBe(true);
    expect(r.sim.letters()).toBe('E' + 'B'.repeat(152) + 'N');
    const parts = r.sim.commands('B').map((c) => [sectorOf(c), c.payload[2]]);
    expect(parts.slice(0, 5)).toEqual([[1, 0], [1, 1], [1, 2], [1, 3], [2, 0]]);
    expect(parts.slice(-5)).toEqual([[37, 3], [0, 0], [0, 1], [0, 2], [0, 3]]);
    expect([seen.length, seen[0], seen.at(-1)]).toEqual([152, 1 / 152, 1]);
    expect(firstDiff(r.sim.area('boot').subarray(0, SIZE), bytes)).toBe(-1);
    expect(r.lines.at(-1)).toBe('boot picture: written, the radio has one');
    r.sim.received.length = 0;
    const seenRead: number[] = [];
    expect(firstDiff((await r.run(r.radio.readBoot((f) => seenRead.push(f))))!, bytes)).toBe(-1);
    expect(r.sim.commands('r').length).toBe(38 * 4);
    expect([seenRead.length, seenRead.at(-1)]).toEqual([38, 1]);
  });

  it.each([
    ['a width other than 240', 4, 241],
    ['a height other than 320', 6, 240],
  ])('reads a header with %s as no picture', async (_what, at, value) => {
    const r = await connected();
    const bytes = picture();
    p16(bytes, at, value);
    r.sim.put('boot', 0, bytes);
    expect(await r.run(r.radio.readBoot())).toBeUndefined();
    expect(r.sim.commands('r').length).toBe(4);
  });

  it('reads none from a radio without a picture', async () => {
    const r = await connected();
    expect(await r.run(r.radio.readBoot())).toBeUndefined();
  });

  it.each([
    ['the clear', 'E', 0, "the radio didn't clear its boot picture", 'E'],
    ['a part of sector 9', 'B', 33, 'the boot picture write failed at sector 9', 'E' + 'B'.repeat(34)],
  ])('fails when the radio refuses %s', async (_what, on, skip, message, letters) => {
    const r = await connected();
    r.sim.inject({ kind: 'refuse', on, skip });
    await expect(r.run(r.radio.writeBoot(picture()))).rejects.toThrow(message);
    expect(r.sim.letters()).toBe(letters);
  });

  it('erases the picture again when sector 0 is cut short, rather than leave a header over missing rows', async () => {
    const r = await connected();
    r.sim.inject({ kind: 'refuse', on: 'B', skip: 149 });
    await expect(r.run(r.radio.writeBoot(picture()))).rejects.toThrow('the boot picture write failed at sector 0');
    expect(r.sim.letters()).toBe('E' + 'B'.repeat(150) + 'E');
    expect((await r.run(r.radio.holds())).boot).toBe(false);
  });

  it('takes the picture off the radio', async () => {
    const r = await connected();
    r.sim.put('boot', 0, picture());
    expect((await r.run(r.radio.eraseBoot())).boot).toBe(false);
    r.sim.inject({ kind: 'refuse', on: 'E' });
    await expect(r.run(r.radio.eraseBoot())).rejects.toThrow("the radio couldn't erase its boot picture");
  });
});
