import { describe, expect, it } from 'vitest';
import { LIM } from '../core';
import { idParse, p32 } from '../image';
import { type Rig, rig } from '../../../tests/support/radio/rig';
import { direct } from '../../../tests/support/radio/direct';
import { firstDiff, idsOf } from './areas.fixture';
import { AREA } from './read-back';

async function connected(firmware = '1.6'): Promise<Rig> {
  const r = rig({ firmware });
  await r.connect();
  r.sim.received.length = 0;
  return r;
}
const sectorsOf = (r: { sim: Rig['sim'] }, letter: string): number[] =>
  [...new Set(r.sim.commands(letter).map((c) => (letter === 'r' ? c.payload[1]! | (c.payload[2]! << 8) : c.payload[0]! | (c.payload[1]! << 8))))];

describe('the DMR ID database', () => {
  it.each(['1.4.1', '1.6'])('is cleared, written record sectors first and header last, and read back as written on %s', async (firmware) => {
    const r = await connected(firmware);
    // 400 records: 9600 bytes, three record sectors, the last one partly zero.
    const build = idsOf(400);
    const seen: number[] = [];
    expect(await r.run(r.radio.writeIds(build, (f) => seen.push(f)))).toBe(400);
    expect(r.sim.letters()).toBe('K' + 'D'.repeat(16) + 'N');
    expect(sectorsOf(r, 'D')).toEqual([1, 2, 3, 0]);
    expect(seen).toEqual([1 / 4, 2 / 4, 3 / 4, 1]);
    const area = r.sim.area('ids');
    expect(firstDiff(area.subarray(4096, 4096 + build.recs.length), build.recs)).toBe(-1);
    expect(area.subarray(4096 + build.recs.length, 4 * 4096).every((v) => v === 0)).toBe(true);
    expect(firstDiff(area.subarray(0, 4096), build.head)).toBe(-1);
    expect(r.lines.at(-1)).toBe('ID database: 400 written, the radio reports 400');
    r.sim.received.length = 0;
    expect(await r.run(r.radio.readIds())).toEqual(idParse(build.recs, 400));
    expect(sectorsOf(r, 'r')).toEqual([0, 1, 2, 3]);
    // Byte for byte as sent: the header, then the records with zeros after the last.
    const sent = new Uint8Array(4 * 4096);
    sent.set(build.head);
    sent.set(build.recs, 4096);
    for (let s = 0; s < 4; s++) expect(firstDiff(await r.run(r.radio.readArea(AREA.ids, s)), sent.subarray(s * 4096, (s + 1) * 4096))).toBe(-1);
  });

  it('writes an empty database as a header alone', async () => {
    const r = await connected();
    expect(await r.run(r.radio.writeIds(idsOf(0)))).toBe(0);
    expect(r.sim.letters()).toBe('KDDDDN');
    expect(await r.run(r.radio.readIds())).toEqual([]);
  });

  it.each([
    ['the clear', 'K', 0, "the radio couldn't clear its ID database"],
    ['a part of record sector 2', 'D', 5, 'the flash write failed at sector 2'],
    ['a part of the header', 'D', 9, 'the flash write failed at sector 0'],
  ])('fails when the radio refuses %s', async (_what, on, skip, message) => {
    const r = await connected();
    r.sim.inject({ kind: 'refuse', on, skip });
    await expect(r.run(r.radio.writeIds(idsOf(200)))).rejects.toThrow(message);
  });

  it('gives no count when the radio does not say how many it holds', async () => {
    const r = await connected();
    r.sim.inject({ kind: 'drop', on: 'N', times: 3 });
    expect(await r.run(r.radio.writeIds(idsOf(3)))).toBeUndefined();
    expect(r.lines.at(-1)).toBe('ID database: 3 written, the radio reports no count');
  });

  it('reads none from a radio without a database', async () => {
    const r = await connected();
    const seen: number[] = [];
    expect(await r.run(r.radio.readIds((f) => seen.push(f)))).toEqual([]);
    expect([sectorsOf(r, 'r'), seen]).toEqual([[0], [1]]);
  });

  it('reads only LIM.idMax records from a header that claims more', async () => {
    const d = direct();
    const build = idsOf(2);
    const head = build.head.slice();
    p32(head, 4, LIM.idMax + 5000);
    d.sim.putSector('ids', 0, head);
    d.sim.putSector('ids', 1, build.recs);
    const rows = await d.radio.readIds();
    expect(rows.map((x) => x.id)).toEqual([3_100_000, 3_100_001]);
    const read = sectorsOf(d, 'r');
    expect([read.length, read.at(-1)]).toEqual([1 + Math.ceil((LIM.idMax * 24) / 4096), 1911]);
  });

  it('needs a firmware that reads back', async () => {
    const r = await connected('1.4');
    await expect(r.run(r.radio.readIds())).rejects.toThrow('Reading these back needs Quelta 1.4.1 or newer on the radio (it runs 1.4).');
    expect(r.sim.received).toEqual([]);
  });
});
