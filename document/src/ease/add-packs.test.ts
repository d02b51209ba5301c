import { describe, expect, it } from 'vitest';
import type { EditorState } from '../core';
import { counts, newRec } from '../core';
import { ALL_THERE, TOO_MANY_CHANNELS, TOO_MANY_ZONES, addPacks, packRecs } from '.';
import { deepFreeze, fm, invariantProblems, stateOf } from '../state/state.fixture';

const names = (st: EditorState, zi: number) => st.zones[zi]!.members.map((id) => st.recs[id]!.name);

/** A state of `n` channels in one zone "Many", and `zones` zones in all. */
function withChannels(n: number, zones = 1): EditorState {
  const list = Array.from({ length: n }, (_, i) => newRec({ name: `CH ${i}`, rx: 400_000_000 + i * 12_500, tx: 400_000_000 + i * 12_500 }));
  const more = Object.fromEntries(Array.from({ length: zones - 1 }, (_, i) => [`Z ${i + 2}`, []]));
  return stateOf({ Many: list, ...more });
}

describe('addPacks into new zones', () => {
  it('makes a zone per pack at the end, named as the pack and free in any case', () => {
    const st = deepFreeze(stateOf({ Calling: [fm('2M CALL', 146.52)], 'noaa wx': [] }));
    const out = addPacks(st, ['noaa', 'ham-na', 'ham-eu'], 'new');
    expect(out.state.zones.map((z) => z.name)).toEqual(['Calling', 'noaa wx', 'NOAA WX 2', 'HAM CALLING', 'HAM CALLING 2']);
    expect(names(out.state, 2)).toEqual(['NOAA 1', 'NOAA 2', 'NOAA 3', 'NOAA 4', 'NOAA 5', 'NOAA 6', 'NOAA 7']);
    // A new zone takes every pack channel, also one another zone already has.
    expect(names(out.state, 3)).toContain('2M CALL');
    expect(out).toMatchObject({ first: 2, label: 'Add 3 channel packs', message: 'Added NOAA WX 2 (7), HAM CALLING (8), HAM CALLING 2 (8).' });
    expect(invariantProblems(out.state)).toEqual([]);
  });

  it('names one pack\'s step after its title', () => {
    expect(addPacks(stateOf({ A: [] }), ['marine'], 'new')).toMatchObject({ label: 'Add the Marine VHF pack', message: 'Added MARINE (13).' });
  });

  it('refuses what the radio cannot hold before anything changes', () => {
    expect(() => addPacks(withChannels(3990), ['marine'], 'new')).toThrow(TOO_MANY_CHANNELS);
    expect(() => addPacks(withChannels(3994), ['noaa'], 0)).toThrow(TOO_MANY_CHANNELS);
    expect(addPacks(withChannels(3987), ['marine'], 'new').state.zones).toHaveLength(2);
    expect(() => addPacks(withChannels(0, 127), ['noaa', 'air'], 'new')).toThrow(TOO_MANY_ZONES);
    expect(addPacks(withChannels(0, 127), ['noaa'], 'new').state.zones).toHaveLength(128);
  });

  it('counts every pack channel, also those the zone would leave out', () => {
    const st = withChannels(3990);
    const full = addPacks(st, ['noaa'], 0).state;
    expect(counts(full).recs).toBe(3997);
    // The NOAA channels are all there, yet 3,997 + 7 is past 4,000.
    expect(() => addPacks(full, ['noaa'], 0)).toThrow(TOO_MANY_CHANNELS);
  });
});

describe('addPacks into a zone', () => {
  it('adds at the end what the zone does not have, and says what it left out', () => {
    const noaa3 = packRecs('noaa')[2]!;
    const st = deepFreeze(stateOf({ Weather: [fm('LOCAL', 145.5), { ...noaa3, name: 'MY WX' }] }));
    const out = addPacks(st, ['noaa', 'marine'], 0);
    expect(names(out.state, 0)).toEqual(['LOCAL', 'MY WX', 'NOAA 1', 'NOAA 2', 'NOAA 4', 'NOAA 5', 'NOAA 6', 'NOAA 7',
      ...packRecs('marine').map((r) => r.name)]);
    expect(out).toMatchObject({ first: 0, message: 'Added NOAA weather radio (6), Marine VHF (13); 1 the zone already had left out.' });
  });

  it('puts a channel two packs share in once', () => {
    const out = addPacks(stateOf({ Ham: [] }), ['ham-na', 'ham-eu'], 0);
    expect(names(out.state, 0).filter((n) => n === 'ISS VOICE')).toHaveLength(1);
    expect(out.message).toBe('Added Ham calling, North America (8), Ham calling, Europe (7); 1 the zone already had left out.');
  });

  it('changes nothing when the zone has every channel', () => {
    const st = addPacks(stateOf({ Weather: [] }), ['noaa'], 0).state;
    const again = addPacks(st, ['noaa'], 0);
    expect(again.state).toBe(st);
    expect(again.message).toBe(ALL_THERE);
  });

  it('refuses a zone that is not there', () => {
    expect(() => addPacks(stateOf({ A: [] }), ['noaa'], 3)).toThrow('That zone is no longer there.');
  });
});
