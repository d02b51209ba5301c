import { describe, expect, it } from 'vitest';
import { p32 } from '../image';
import { type Repeater, parseRpt } from '../rpt';
import { type Rig, rig } from '../../../tests/support/radio/rig';
import { firstDiff, repeatersOf } from './areas.fixture';
import { AREA } from './read-back';

async function connected(firmware = '1.6'): Promise<Rig> {
  const r = rig({ firmware });
  await r.connect();
  r.sim.received.length = 0;
  return r;
}
const sectorsOf = (r: Rig, letter: string): number[] =>
  [...new Set(r.sim.commands(letter).map((c) => (letter === 'r' ? c.payload[1]! | (c.payload[2]! << 8) : c.payload[0]! | (c.payload[1]! << 8))))];

describe('the repeater list', () => {
  it.each(['1.4.1', '1.6'])('is cleared, written record sectors first and header last, and read back as written on %s', async (firmware) => {
    const r = await connected(firmware);
    // 300 repeaters of 32 bytes: three record sectors.
    const build = repeatersOf(300);
    const seen: number[] = [];
    expect((await r.run(r.radio.writeRpt(build, (f) => seen.push(f)))).rpt).toBe(300);
    expect(r.sim.letters()).toBe('J' + 'Q'.repeat(16) + 'N');
    expect(sectorsOf(r, 'Q')).toEqual([1, 2, 3, 0]);
    expect(seen).toEqual([1 / 4, 2 / 4, 3 / 4, 1]);
    build.sectors.forEach((s, i) => expect(firstDiff(r.sim.sector('rpt', i + 1), s)).toBe(-1));
    expect(firstDiff(r.sim.sector('rpt', 0), build.header)).toBe(-1);
    expect(r.lines.at(-1)).toBe('repeaters: 300 written, the radio reports 300');
    r.sim.received.length = 0;
    const seenRead: number[] = [];
    const plain = (list: readonly Repeater[] | null | undefined) => list?.map(({ id: _id, ...rest }) => rest);
    expect(plain(await r.run(r.radio.readRpt((f) => seenRead.push(f))))).toEqual(plain(parseRpt(build.header, build.sectors)));
    expect(sectorsOf(r, 'r')).toEqual([0, 1, 2, 3]);
    expect(seenRead).toEqual([1 / 4, 2 / 4, 3 / 4, 1]);
    const sent = [build.header, ...build.sectors];
    for (let s = 0; s < sent.length; s++) expect(firstDiff(await r.run(r.radio.readArea(AREA.rpt, s)), sent[s]!)).toBe(-1);
  });

  it('refuses more than 47 record sectors before sending anything', async () => {
    const r = await connected();
    const build = repeatersOf(1);
    await expect(r.run(r.radio.writeRpt({ ...build, sectors: Array.from({ length: 48 }, () => build.sectors[0]!) }))).rejects.toThrow('too many repeaters');
    expect(r.sim.received).toEqual([]);
  });

  it.each([
    ['the clear', 'J', 0, "the radio didn't clear its repeater list"],
    ['a part of record sector 1', 'Q', 3, 'the flash write failed at repeater sector 1'],
    ['a part of the header', 'Q', 4, 'the flash write failed at repeater sector 0'],
  ])('fails when the radio refuses %s', async (_what, on, skip, message) => {
    const r = await connected();
    r.sim.inject({ kind: 'refuse', on, skip });
    await expect(r.run(r.radio.writeRpt(repeatersOf(10)))).rejects.toThrow(message);
  });

  it('goes back to the firmware\'s own list', async () => {
    const r = await connected();
    await r.run(r.radio.writeRpt(repeatersOf(10)));
    expect((await r.run(r.radio.resetRpt())).rpt).toBe(0);
    expect(await r.run(r.radio.readRpt())).toBeUndefined();
    r.sim.inject({ kind: 'refuse', on: 'J' });
    await expect(r.run(r.radio.resetRpt())).rejects.toThrow("the radio couldn't clear its repeater list");
  });

  it.each([
    ['a record size of 40', (h: Uint8Array) => { h[8] = 40; }],
    ['another magic', (h: Uint8Array) => { h[3] = 0x58; }],
  ])('reads a header with %s as no list, reading nothing more', async (_what, spoil) => {
    const r = await connected();
    const build = repeatersOf(10);
    const head = build.header.slice();
    spoil(head);
    r.sim.putSector('rpt', 0, head);
    r.sim.putSector('rpt', 1, build.sectors[0]!);
    expect(await r.run(r.radio.readRpt())).toBeUndefined();
    expect(sectorsOf(r, 'r')).toEqual([0]);
  });

  it('reads no more records than the area holds, whatever the header counts', async () => {
    const r = await connected();
    const build = repeatersOf(3);
    const head = build.header.slice();
    p32(head, 4, 0xffffff);
    head[8] = 48;
    r.sim.putSector('rpt', 0, head);
    const list = await r.run(r.radio.readRpt());
    // 4010 records of 48 bytes fill 47 sectors.
    expect([list?.length, sectorsOf(r, 'r').at(-1)]).toEqual([4010, 47]);
  });
});
