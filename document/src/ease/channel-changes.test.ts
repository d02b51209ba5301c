import { describe, expect, it } from 'vitest';
import { newRec, newState } from '../core';
import type { EditorState, Rec } from '../core';
import { buildImage, parseImage } from '../image';
import { channelChanges, chKey, zoneList } from '.';
import type { ZoneChans } from '.';

const ch = (name: string, mhz: number, p: Partial<Rec> = {}): Rec =>
  newRec({ name, rx: Math.round(mhz * 1e6), tx: Math.round(mhz * 1e6), ...p });
const zone = (name: string, ...chans: Rec[]): ZoneChans => ({ name, chans });

const A = ch('Alpha', 145.5);
const B = ch('Bravo', 146.52);
const C = ch('Charlie', 433.5);

describe('chKey', () => {
  it('tells apart what the change list shows and nothing else', () => {
    expect(chKey(ch('x', 145.5))).toBe(chKey(ch('x', 145.5, { cc: 7 })));
    for (const p of [{ name: 'y' }, { rx: 145.6e6 }, { power: 3 }, { sq: 4 }, { rxg: 2 }, { skip: true }]) {
      expect(chKey(ch('x', 145.5, p))).not.toBe(chKey(ch('x', 145.5)));
    }
  });
});

describe('zoneList', () => {
  it('gives each zone of a read image with its channels in entry order', () => {
    const st: EditorState = {
      ...newState(),
      zones: [{ id: 'z1', name: 'Local', members: [B.id, A.id] }, { id: 'z2', name: 'Far', members: [A.id] }],
      recs: { [A.id]: A, [B.id]: B },
    };
    const list = zoneList(parseImage(buildImage(st).img));
    expect(list.map((z) => [z.name, z.chans.map((r) => r.name)])).toEqual([['Local', ['Bravo', 'Alpha']], ['Far', ['Alpha']]]);
  });
  it('is empty for an area without its header', () => {
    expect(zoneList(parseImage(new Uint8Array(196608).fill(0xff)))).toEqual([]);
  });
});

describe('channelChanges', () => {
  it('finds nothing when both sides are equal', () => {
    const c = channelChanges([zone('Local', A, B)], [zone('local', ch('Alpha', 145.5), ch('Bravo', 146.52))]);
    expect(c).toEqual({ zonesAdded: [], zonesRemoved: [], zones: [], same: true });
  });

  it('takes a renamed zone as one removed and one added', () => {
    const c = channelChanges([zone('Local', A, B)], [zone('Home', A, B)]);
    expect(c.zonesRemoved).toEqual([{ name: 'Local', n: 2 }]);
    expect(c.zonesAdded).toEqual([{ name: 'Home', n: 2 }]);
    expect(c.zones).toEqual([]);
    expect(c.same).toBe(false);
  });

  it('matches zones of the same name in order', () => {
    const c = channelChanges(
      [zone('Dup', A), zone('Dup', B)],
      [zone('Dup', A), zone('Dup', B, C)],
    );
    expect(c.zones).toEqual([{ name: 'Dup', added: ['Charlie'], removed: [], changed: [], moved: false }]);
    expect(c.zonesAdded).toEqual([]);
    expect(c.zonesRemoved).toEqual([]);
  });

  it('marks a reordered zone as moved and nothing else', () => {
    const c = channelChanges([zone('Local', A, B, C)], [zone('Local', C, A, B)]);
    expect(c.zones).toEqual([{ name: 'Local', added: [], removed: [], changed: [], moved: true }]);
  });

  it('lists a channel whose power changed by its name', () => {
    const c = channelChanges([zone('Local', A, B)], [zone('Local', A, { ...B, power: 3 })]);
    expect(c.zones).toEqual([{ name: 'Local', added: [], removed: [], changed: ['Bravo'], moved: false }]);
  });

  it('lists a channel renamed in place with its old name', () => {
    const c = channelChanges([zone('Local', A, B)], [zone('Local', A, { ...B, name: 'Base', rx: 146.55e6 })]);
    expect(c.zones[0]?.changed).toEqual(['Base (was Bravo)']);
    expect(c.zones[0]?.added).toEqual([]);
    expect(c.zones[0]?.removed).toEqual([]);
  });

  it('lists two unnamed channels at the same place as changed without a "was"', () => {
    const c = channelChanges([zone('Local', ch('', 145.5))], [zone('Local', ch('', 145.55))]);
    expect(c.zones[0]?.changed).toEqual(['(no name)']);
  });

  it('adds and removes what has no partner, by name in order', () => {
    const c = channelChanges(
      [zone('Local', A, B, ch('', 430.1))],
      [zone('Local', B, ch('Delta', 147.0), ch('Echo', 147.2), ch('Fox', 147.3))],
    );
    // Bravo pairs with itself; Delta's place holds Bravo, taken; Echo takes the unnamed one's place.
    expect(c.zones).toEqual([{
      name: 'Local', added: ['Delta', 'Fox'], removed: ['Alpha'], changed: ['Echo (was (no name))'], moved: false,
    }]);
  });

  it('prefers the same channel, then the same name, then the same place', () => {
    const c = channelChanges(
      [zone('Local', ch('one', 145.2), ch('TWO', 145.3), ch('three', 145.4))],
      [zone('Local', ch('two', 145.3), ch('x', 145.9), ch('three', 145.4))],
    );
    // "three" is the same channel; "two" differs only by case from "TWO", so pairs by name;
    // "x" stands where "TWO" stood, but that one is taken, so it is new and "one" goes.
    expect(c.zones[0]).toMatchObject({ added: ['x'], removed: ['one'], changed: ['two'] });
  });
});
