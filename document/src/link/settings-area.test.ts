import { describe, expect, it } from 'vitest';
import { type Rig, rig } from '../../../tests/support/radio/rig';
import { firstDiff, flip, noise } from './areas.fixture';

const SIZE = 2120;

async function connected(options: Parameters<typeof rig>[0] = {}): Promise<Rig> {
  const r = rig(options);
  r.sim.put('settings', 0, noise(SIZE, 5));
  await r.connect();
  r.sim.received.length = 0;
  return r;
}

/** Every byte changed, the first and last four too. */
const flipAll = (b: Uint8Array): Uint8Array => b.map((v) => v ^ 0x5a);
const offsetAndLength = (r: Rig, letter: string): [number, number][] =>
  r.sim.commands(letter).map((c) => [c.payload[0]! | (c.payload[1]! << 8), letter === 'R' ? c.payload[2]! | (c.payload[3]! << 8) : c.payload.length - 2]);

describe('reading the settings block', () => {
  it.each(['1.0', '1.4.1', '1.6'])('opens a working copy and reads it in 512-byte pieces on %s', async (firmware) => {
    const r = await connected({ firmware });
    expect(firstDiff(await r.run(r.radio.readSettings()), r.sim.area('settings'))).toBe(-1);
    expect(r.sim.letters()).toBe('ORRRRR');
    expect(offsetAndLength(r, 'R')).toEqual([[0, 512], [512, 512], [1024, 512], [1536, 512], [2048, 72]]);
  });

  it('fails when the radio does not open its settings', async () => {
    const r = await connected();
    r.sim.inject({ kind: 'refuse', on: 'O' });
    await expect(r.run(r.radio.readSettings())).rejects.toThrow("the radio didn't open its settings");
  });

  it('reads no block of a layout it does not know', async () => {
    const r = await connected({ settingsSize: 2200 });
    await expect(r.run(r.radio.readSettings())).rejects.toThrow("The radio's settings block is layout 5, 2200 bytes; this tool knows layout 5 (2120 bytes). Nothing in the settings is written.");
    expect(r.sim.received).toEqual([]);
  });
});

describe('writing the settings block', () => {
  it.each(['1.0', '1.1.1', '1.6'])('writes bytes 4 to 2115 in eight pieces of 256 and one of 64, saves, and reads back what it wrote on %s', async (firmware) => {
    const r = await connected({ firmware });
    const old = r.sim.area('settings').slice();
    const seen: number[] = [];
    const w = await r.run(r.radio.writeSettings(flipAll, (f) => seen.push(f)));
    expect(r.sim.letters()).toBe('ORRRRR' + 'W'.repeat(9) + 'C');
    expect(offsetAndLength(r, 'W')).toEqual([[4, 256], [260, 256], [516, 256], [772, 256], [1028, 256], [1284, 256], [1540, 256], [1796, 256], [2052, 64]]);
    expect([...r.sim.commands('C')[0]!.payload]).toEqual([0]);
    expect(seen).toEqual([260, 516, 772, 1028, 1284, 1540, 1796, 2052, 2116].map((o) => o / SIZE));
    expect(firstDiff(w.before, old)).toBe(-1);
    expect(firstDiff(w.block, flipAll(old))).toBe(-1);
    expect(w.ok).toBe(true);
    // The radio takes neither the first nor the last 4 bytes over the link.
    const saved = r.sim.area('settings');
    expect([...saved.subarray(0, 4), ...saved.subarray(SIZE - 4)]).toEqual([...old.subarray(0, 4), ...old.subarray(SIZE - 4)]);
    expect(firstDiff(saved.subarray(4, SIZE - 4), w.block.subarray(4, SIZE - 4))).toBe(-1);
    expect(await r.run(r.radio.verifySettings(w.block, [[4, SIZE - 4]]))).toEqual([]);
    expect(r.lines.at(-1)).toBe('settings: saved, read back right; turn the radio off and on to start with them');
  });

  it('tells when the radio\'s own read-back after saving failed', async () => {
    const r = await connected();
    r.sim.inject({ kind: 'readback', on: 'C' });
    expect((await r.run(r.radio.writeSettings(flipAll))).ok).toBe(false);
    expect(r.lines.at(-1)).toBe('settings: saved, read-back failed; turn the radio off and on to start with them');
  });

  it('refuses a patch that gives a block of another size, before writing anything', async () => {
    const r = await connected();
    await expect(r.run(r.radio.writeSettings((b) => b.subarray(1)))).rejects.toThrow('settings block?');
    expect(r.sim.letters()).toBe('ORRRRR');
  });

  it('fails at the write the radio refuses, and saves nothing', async () => {
    const r = await connected();
    const old = r.sim.area('settings').slice();
    r.sim.inject({ kind: 'refuse', on: 'W', skip: 2 });
    await expect(r.run(r.radio.writeSettings(flipAll))).rejects.toThrow('the radio refused a write at 516');
    expect(r.sim.letters()).toBe('ORRRRRWWW');
    expect(firstDiff(r.sim.area('settings'), old)).toBe(-1);
  });

  it('sends the save once only', async () => {
    const r = await connected();
    r.sim.inject({ kind: 'drop', on: 'C' });
    await expect(r.run(r.radio.writeSettings(flipAll))).rejects.toThrow("the radio didn't answer (C)");
    expect(r.sim.commands('C').length).toBe(1);
  });
});

describe('checking the settings block', () => {
  it('gives the first differing offset of each range that differs', async () => {
    const r = await connected();
    const block = r.sim.area('settings').slice();
    flip(r.sim.area('settings'), 100, 1);
    flip(r.sim.area('settings'), 103, 1);
    flip(r.sim.area('settings'), 2000, 1);
    expect(await r.run(r.radio.verifySettings(block, [[4, 50], [90, 200], [1999, 2001], [2001, 2116]]))).toEqual([100, 2000]);
    // Read again as it stands: no new working copy.
    expect(r.sim.letters()).toBe('RRRRR');
  });

  it('reads the block but reports nothing with no ranges', async () => {
    const r = await connected();
    flip(r.sim.area('settings'), 100, 1);
    expect(await r.run(r.radio.verifySettings(new Uint8Array(SIZE), []))).toEqual([]);
    expect(r.sim.letters()).toBe('RRRRR');
  });
});
