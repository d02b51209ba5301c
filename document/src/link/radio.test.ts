import { describe, expect, it } from 'vitest';
import { type Rig, rig } from '../../../tests/support/radio/rig';
import { frame } from './frame';
import { STUCK_TEXT } from './link';
import { NO_RADIO } from './radio';

const L = (sector: number, part: number): Uint8Array => Uint8Array.of(sector & 0xff, sector >> 8, part);
const readPart = (r: Rig, sector: number, part: number) => r.run(r.radio.cmd('L', L(sector, part), 3000, 0, 1024));

/** A radio whose channel area holds a pattern, connected. */
async function connected(options: Parameters<typeof rig>[0] = {}): Promise<Rig> {
  const r = rig(options);
  r.sim.area('channels').forEach((_, i, a) => { a[i] = ((i * 7) ^ (i >> 10)) & 0xff; });
  await r.connect();
  return r;
}
const partBytes = (r: Rig, sector: number, part: number): number[] =>
  [...r.sim.area('channels').subarray(sector * 4096 + part * 1024, sector * 4096 + part * 1024 + 1024)];

describe('one command at a time', () => {
  it('runs commands in the order asked, and a failed one does not hold up the next', async () => {
    const r = await connected();
    r.sim.inject({ kind: 'drop', on: 'S', times: 3 });
    const first = r.radio.status();
    const second = r.radio.holds();
    await expect(r.run(first)).rejects.toThrow("the radio didn't answer (S)");
    expect((await r.run(second)).channels).toBe(true);
    expect(r.sim.letters()).toBe('INSSSN');
    expect(r.radio.stat).toEqual({ sent: 6, again: 0, failed: 1 });
    expect(r.lines.at(-1)).toBe('no answer to S (3 tries): 0 bytes came back');
  });

  it('finds the reply after stray bytes and another letter\'s reply, and leaves none of them queued', async () => {
    const r = await connected();
    r.sim.inject({ kind: 'stray', on: 'L' }).inject({ kind: 'otherFirst', on: 'L', letter: 'N' });
    expect([...await readPart(r, 5, 2)]).toEqual(partBytes(r, 5, 2));
    expect([r.sim.commands('L').length, r.radio.pc?.q.length, r.radio.stat.again]).toEqual([1, 0, 0]);
  });

  it.each([
    ['a wrong checksum', { kind: 'badSum' } as const],
    ['a read of 1023 bytes', { kind: 'length', by: 1 } as const],
  ])('passes over %s and asks again after the time-out', async (_what, fault) => {
    const r = await connected();
    r.sim.inject({ ...fault, on: 'L' });
    const t0 = r.clock.now();
    expect([...await readPart(r, 1, 3)]).toEqual(partBytes(r, 1, 3));
    const [a, b] = r.sim.commands('L');
    expect(b!.at - a!.at).toBeGreaterThan(3000);
    expect(r.clock.now() - t0).toBeLessThan(3000 + 1500);
    expect(r.radio.stat.again).toBe(1);
  });

  it('sends a save of the settings only once', async () => {
    const r = await connected();
    r.sim.inject({ kind: 'drop', on: 'C' });
    await expect(r.run(r.radio.cmd('C', Uint8Array.of(0), 4000))).rejects.toThrow("the radio didn't answer (C)");
    expect(r.sim.commands('C').length).toBe(1);
    expect(r.lines.at(-1)).toBe('no answer to C (1 try): 0 bytes came back');
  });

  it('counts the tries an answer on the third took, and lets late answers pass before the next command', async () => {
    const r = await connected();
    // The first try gets nothing; the answer to the second comes while the third waits.
    r.sim.inject({ kind: 'drop', on: 'L' }).inject({ kind: 'late', on: 'L', skip: 1, ms: 3100 });
    expect([...await readPart(r, 7, 0)]).toEqual(partBytes(r, 7, 0));
    expect(r.radio.stat).toEqual({ sent: 2 + 3, again: 2, failed: 0 });
    // The late answer for part 0 of sector 7 came while the line settled and was thrown away,
    // so it is not taken for the answer to the next read.
    expect([...await readPart(r, 8, 0)]).toEqual(partBytes(r, 8, 0));
    expect([r.sim.commands('L').length, r.radio.pc?.q.length]).toEqual([4, 0]);
  });

  it('logs what came back from a command that got no acceptable answer', async () => {
    const r = await connected();
    r.sim.inject({ kind: 'length', on: 'L', by: 1, times: 3 }).inject({ kind: 'lineError', on: 'L' });
    await expect(readPart(r, 2, 0)).rejects.toThrow("the radio didn't answer (L)");
    const short = frame(0xcc, Uint8Array.from(partBytes(r, 2, 0).slice(0, 1023)));
    const last = [...short.subarray(short.length - 16)].map((v) => v.toString(16).padStart(2, '0')).join(' ');
    expect(r.lines.at(-1)).toBe(`no answer to L (3 tries): ${3 * short.length} bytes came back (last: ${last}), 1 line errors`);
    expect([r.radio.stat.failed, r.port.opened]).toEqual([1, false]);
  });

  it('stops waiting when the connection is dropped during a command', async () => {
    const r = await connected();
    r.sim.inject({ kind: 'drop', on: 'L', times: 3 });
    const t0 = r.clock.now();
    const asked = expect(readPart(r, 0, 0)).rejects.toThrow('Connect to the radio first');
    await r.clock.advance(50);
    await r.run(r.radio.disconnect());
    await asked;
    // Not after three time-outs of 3 s: the close (with its drain) was all it waited for.
    expect(r.clock.now() - t0).toBeLessThan(300);
  });
});

describe('sending', () => {
  it('writes frames over 64 bytes in 16-byte pieces 3 ms apart, and shorter ones at once', async () => {
    const r = await connected({ firmware: '1.1.1' });
    const part = new Uint8Array(1024).fill(0x5a);
    const before = r.port.writes.length;
    expect([...await r.run(r.radio.cmd('H', Uint8Array.from([9, 0, 1, ...part]), 4000))]).toEqual([1]);
    const pieces = r.port.writes.slice(before);
    expect(pieces.map((w) => w.bytes.length)).toEqual([...new Array(64).fill(16), 9]);
    expect(pieces.slice(1).map((w, i) => Math.round(w.at - pieces[i]!.at))).toEqual(new Array(64).fill(3));
    // The radio that loses bytes at full speed got every one of them.
    expect([r.sim.lost, [...r.sim.area('channels').subarray(9 * 4096 + 1024, 9 * 4096 + 2048)]]).toEqual([0, [...part]]);
    await r.run(r.radio.holds());
    expect(r.port.writes.at(-1)!.bytes.length).toBe(6);
  });

  it('is what keeps a 1.1.1 radio from losing bytes', async () => {
    const r = await connected({ firmware: '1.1.1' });
    await r.run(r.radio.pc!.write(frame('H', new Uint8Array(1027))));
    await r.clock.advance(200);
    expect(r.sim.lost).toBeGreaterThan(0);
    expect(r.sim.commands('H').length).toBe(0);
  });

  it('shuts a port that takes no data, tries on a fresh one, and says why when the last try could not go out', async () => {
    const r = await connected();
    r.port.stallAfter = 0;
    await expect(r.run(r.radio.holds())).rejects.toThrow(STUCK_TEXT);
    expect(r.port.opens).toEqual(['open', 'close', 'open', 'close', 'open', 'close']);
    expect(r.radio.stat).toEqual({ sent: 2, again: 0, failed: 1 });
    r.port.stallAfter = Infinity;
    expect((await r.run(r.radio.holds())).channels).toBe(true);
  });
});

describe('the greeting', () => {
  it('keeps what the radio says and logs it', async () => {
    const r = rig();
    r.sim.putSector('channels', 0, Uint8Array.from([0x51, 0x4c, 0x43, 0x31, 3, 0]));
    r.sim.putSector('ids', 0, Uint8Array.from([0x51, 0x4c, 0x49, 0x44, 0x10, 0x27, 0, 0, 24]));
    const info = await r.connect();
    expect(info).toMatchObject({ version: '1.6', settingsSize: 2120, layout: 5, zones: 3, ids: 10000, channels: true, reads: true, zonesAll: true, hash: true });
    expect(r.lines).toEqual([`connected: QUELTA DM-32 v1.6, settings 2120 bytes, 3 zones, ${(10000).toLocaleString()} IDs`]);
    expect(r.radio.info).toBe(info);
  });

  it('refuses a device that is not Quelta on a DM-32, and lets go of the port', async () => {
    const r = rig({ name: 'BAOFENG "DM-32"' });
    await expect(r.connect()).rejects.toThrow('Something answered, but not Quelta on a DM-32 ("BAOFENG \\"DM-32\\"").');
    expect([r.radio.connected, r.radio.info, r.port.opened]).toEqual([false, undefined, false]);
  });

  it('says what to check when nothing answers', async () => {
    const r = rig();
    r.sim.inject({ kind: 'drop', on: 'I', times: 3 });
    await expect(r.connect()).rejects.toThrow(NO_RADIO);
    expect(r.radio.connected).toBe(false);
  });

  it('connects when only \'I\' is answered, with zones and channels refused', async () => {
    const r = rig();
    r.sim.inject({ kind: 'drop', on: 'N', times: 3 });
    const info = await r.connect();
    expect(info).toMatchObject({ ids: 0, rpt: 0, zones: 0, channels: false, reads: false, zonesAll: false, hash: false });
    expect(() => r.radio.needChannels()).toThrow('This radio has an older Quelta: install Quelta 1.1 or newer for zones and channels.');
  });

  it.each([
    ['1.0', { channels: false, reads: false, zonesAll: false, hash: false }],
    ['1.1', { channels: true, reads: false, zonesAll: false, hash: false }],
    ['1.4.1', { channels: true, reads: true, zonesAll: true, hash: true }],
  ])('firmware %s announces %j', async (firmware, flags) => {
    const r = rig({ firmware });
    expect(await r.connect()).toMatchObject({ version: firmware, ...flags });
  });

  it('reads a short greeting\'s missing fields as 0', async () => {
    const r = rig({ greetingBytes: 31 });
    expect(await r.connect()).toMatchObject({ flashId: 0, cable: 0, settingsSize: 2120 });
  });
});

describe('holdings and status', () => {
  it('keeps the ID and zone counts of each holdings query in the greeting', async () => {
    const r = await connected();
    r.sim.putSector('ids', 0, Uint8Array.from([0x51, 0x4c, 0x49, 0x44, 5, 0, 0, 0, 24]));
    r.sim.putSector('boot', 0, Uint8Array.from([0x51, 0x4c, 0x42, 0x49]));
    expect(await r.run(r.radio.holds())).toEqual({ ids: 5, rpt: 0, sats: 8, satWeb: false, boot: true, zones: 0, channels: true });
    expect(r.radio.info).toMatchObject({ ids: 5, zones: 0 });
  });

  it('takes only a 64-byte status', async () => {
    const r = await connected();
    r.sim.status = { hz: 145_500_000, mode: 1, rx: true, level: 9, dbm: -93, call: 'N0CALL', fix: true, lat: 51.5, lon: -0.125 };
    r.sim.inject({ kind: 'length', on: 'S', by: 1 });
    const s = await r.run(r.radio.status());
    expect(s).toMatchObject({ hz: 145_500_000, mode: 1, rx: true, tx: false, level: 9, dbm: -93, call: 'N0CALL', fix: true, lat: 51.5, lon: -0.125 });
    expect(r.sim.commands('S').length).toBe(2);
  });
});
