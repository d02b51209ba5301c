import { describe, expect, it } from 'vitest';
import { rig } from '../../../tests/support/radio/rig';
import { firstDiff, noise } from './areas.fixture';
import { AREA } from './read-back';

describe('reading back', () => {
  it.each([
    ['boot', AREA.boot],
    ['ids', AREA.ids],
    ['rpt', AREA.rpt],
    ['sats', AREA.sats],
  ] as const)('gives a sector of the %s area from its four parts', async (name, area) => {
    const r = rig({ firmware: '1.4.1' });
    await r.connect();
    const s = name === 'sats' ? 0 : 1;
    r.sim.putSector(name, s, noise(4096, area + 1));
    expect(firstDiff(await r.run(r.radio.readArea(area, s)), r.sim.sector(name, s))).toBe(-1);
    expect(r.sim.commands('r').map((c) => [...c.payload])).toEqual([0, 1, 2, 3].map((p) => [area, s, 0, p]));
  });

  it('reads the GPS track\'s 8 sectors a part at a time', async () => {
    const r = rig({ firmware: '1.1' });
    await r.connect();
    r.sim.put('track', 0, noise(8 * 4096, 9));
    const seen: number[] = [];
    expect(firstDiff(await r.run(r.radio.track((f) => seen.push(f))), r.sim.area('track'))).toBe(-1);
    expect(r.sim.commands('Z').map((c) => [...c.payload])).toEqual(Array.from({ length: 32 }, (_, i) => [i >> 2, i & 3]));
    expect([seen.length, seen[0], seen.at(-1)]).toEqual([32, 1 / 32, 1]);
  });
});
