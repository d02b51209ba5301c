import { describe, expect, it } from 'vitest';
import { SAT_KNOWN } from '../../sat';
import { ISS, issAt, tleText } from './sats.fixture';
import { addUsual, bestSets, setAction, useSets, usedToast } from './pick';
import { editSat } from './edit';

const damaged = { l1: issAt('26350.00000000').l1, l2: ISS.l2.slice(0, 30) + '9' + ISS.l2.slice(31) };

describe('choosing element sets', () => {
  it('a later damaged set of the ISS leaves the earlier good one', () => {
    const sets = bestSets(tleText({ ...ISS, name: 'ISS (ZARYA)' }, { name: 'ISS (ZARYA)', ...damaged }));
    expect(sets).toHaveLength(1);
    expect(sets[0]).toMatchObject({ l1: ISS.l1, err: '' });
  });

  it('between good sets the later epoch wins', () => {
    const later = issAt('26345.50000000');
    expect(bestSets(tleText({ name: 'ISS', ...later }, { ...ISS, name: 'ISS' }))[0]?.l1).toBe(later.l1);
  });

  it('renews ISS and ISS rptr together: 2 orbits', () => {
    const later = issAt('26345.50000000');
    const [set] = bestSets(tleText({ name: 'ISS', ...later }));
    const list = SAT_KNOWN.slice(0, 2);
    expect(setAction(set!, list)).toBe('renews the orbit of ISS, ISS rptr');
    const u = useSets(list, [set!]);
    expect([u.renewed, u.added, u.sats.every((s) => s.l1 === later.l1)]).toEqual([2, 0, true]);
    expect(usedToast(u)).toBe('2 orbits renewed.');
  });

  it('adds an unknown satellite without a downlink, and the built-in ones with their frequencies', () => {
    const other = { name: 'MYSAT', num: 99999, l1: '', l2: '', err: '' };
    expect(setAction(other, [])).toBe('adds it: fill in the downlink');
    expect(useSets([], [{ ...other, l1: ISS.l1, l2: ISS.l2 }]).sats[0]).toMatchObject({ name: 'MYSAT', down: 0 });
    const [iss] = bestSets(tleText({ ...ISS, name: 'ISS' }));
    expect(setAction(iss!, [])).toBe('adds ISS, ISS rptr with its usual frequencies');
  });

  it('with 9 satellites, two new built-in ones add one and report one not added', () => {
    const nine = Array.from({ length: 9 }, (_, i) => ({ ...SAT_KNOWN[2]!, name: 'S' + i, num: 1000 + i }));
    const [iss] = bestSets(tleText({ ...ISS, name: 'ISS' }));
    const u = useSets(nine, [iss!]);
    expect([u.added, u.notAdded, u.sats.length]).toEqual([1, 1, 10]);
    expect(usedToast(u)).toBe('1 satellite added, 1 not added (the radio holds 10).');
  });

  it('adds the usual satellites not yet in the list by name, their notes cut to the radio\'s 10', () => {
    const r = addUsual([{ ...SAT_KNOWN[0]!, name: 'iss' }]);
    expect(r.sats[1]).toMatchObject({ name: 'ISS rptr', note: 'Cross-band' });
    expect(r.sats.slice(1).every((s) => s.note.length <= 10 && s.name.length <= 15)).toBe(true);
    expect(r.added).toBe(SAT_KNOWN.length - 1);
    expect(addUsual(r.sats).added).toBe(0);
  });
});

describe('editing a satellite', () => {
  it.each([
    ['tone', 'D023N', 'The SAT app sends a CTCSS tone only'],
    ['down', '', 'Downlink: 16-1300 MHz'],
    ['up', '2400', 'Uplink: 16-1300 MHz, or blank'],
  ] as const)('refuses %s %j', (f, v, msg) => {
    expect(() => editSat(ISS, f, v)).toThrow(msg);
  });
  it.each([
    ['tone', '67', { tone: 670 }],
    ['up', ' ', { up: 0 }],
    ['note', ' a very long note ', { note: 'a very lon' }],
    ['name', 'International Space Station', { name: 'International S' }],
  ] as const)('takes %s %j', (f, v, want) => {
    expect(editSat(ISS, f, v)).toMatchObject(want);
  });
});
