import { describe, it, expect } from 'vitest';
import { SAT_KNOWN, parseTleText, tleCheck, tleEpoch, tleSum } from '.';

const ISS1 = '1 25544U 98067A   26339.00491399  .00008056  00000-0  15037-3 0  9996';
const ISS2 = '2 25544  51.6302 174.7198 0007324  96.2338 263.9486 15.49722988598233';
/** A line of 68 characters completed with its checksum digit. */
const sum = (s: string): string => s + tleSum(s);
const GEO1 = sum('1 28884U 05041A   26339.50000000 -.00000150  00000-0  00000-0 0  999');
const GEO2 = sum('2 28884   0.0150 278.1000 0002500 120.0000 300.0000  1.00271000 7654');

describe('element set checks', () => {
  it('passes every built-in set', () => {
    for (const s of SAT_KNOWN) expect(tleCheck(s.l1, s.l2), s.name).toBe('');
  });

  it('counts digits and a minus as 1 over the first 68 characters', () => {
    expect(tleSum(ISS1)).toBe(6);
    expect(tleSum(ISS2)).toBe(3);
    expect(tleSum('1 -- 9')).toBe(2);
  });

  const cases: [string, string, string][] = [
    ['', '', 'not a two-line element set'],
    [ISS2, ISS1, 'not a two-line element set'],
    [ISS1, ISS1, 'not a two-line element set'],
    [ISS1.slice(0, 68), ISS2, 'not a two-line element set'],
    [ISS1.slice(0, 68) + '7', ISS2, 'checksum wrong (a damaged line)'],
    [ISS1, ISS2.replace('51.6302', '51.6312'), 'checksum wrong (a damaged line)'],
    [ISS1, sum(ISS2.slice(0, 68).replace('25544', '25545')), 'the two lines are for different satellites'],
    [GEO1, GEO2, "a high orbit (1.00 revolutions a day): the radio's SAT app handles near-Earth orbits only"],
    [
      GEO1,
      sum(GEO2.slice(0, 52) + '           ' + GEO2.slice(63, 68)),
      "a high orbit (? revolutions a day): the radio's SAT app handles near-Earth orbits only",
    ],
  ];
  it.each(cases)('refuses %s / %s with its reason', (l1, l2, why) => {
    expect(tleCheck(l1, l2)).toBe(why);
  });

  it('takes lines longer than 69 characters', () => {
    expect(tleCheck(ISS1 + '  x', ISS2 + ' ')).toBe('');
  });
});

describe('finding element sets in a text', () => {
  it('names three-line sets without the "0 " prefix and bare pairs not at all', () => {
    const text = `\uFEFF0 ISS (ZARYA)  \r\n${ISS1}\r\n${ISS2}\r\n\r\n${GEO1}\n${GEO2}\n0 DAMAGED\n${ISS1.slice(0, 68)}0\n${ISS2}`;
    const found = parseTleText(text);
    expect(found.map((f) => [f.name, f.num, f.err])).toEqual([
      ['ISS (ZARYA)', 25544, ''],
      ['', 28884, "a high orbit (1.00 revolutions a day): the radio's SAT app handles near-Earth orbits only"],
      ['DAMAGED', 25544, 'checksum wrong (a damaged line)'],
    ]);
    expect(found[0]?.l1).toBe(ISS1);
    expect(found[0]?.l2).toBe(ISS2);
  });

  it('cuts lines to 69 characters and skips lines that are not a pair', () => {
    const found = parseTleText(`junk\n${ISS2}\n${ISS1}    extra\n${ISS2}9999\n${ISS1}\n`);
    expect(found).toEqual([{ name: '', num: 25544, l1: ISS1, l2: ISS2, err: '' }]);
  });

  it('reads a file with a long run of blanks inside a line in one pass', () => {
    // trimming line ends must not go back over the blanks again for each one
    const text = `x${' '.repeat(100000)}y\n${ISS1}\n${ISS2}`;
    expect(parseTleText(text).map((f) => [f.name.length, f.err])).toEqual([[100002, '']]);
  });

  it('finds nothing in an empty text', () => {
    expect(parseTleText('')).toEqual([]);
  });
});

describe('epoch', () => {
  const epochCases: [string, number][] = [
    ['26339.00491399', Date.UTC(2026, 0, 1) + 338.00491399 * 86400000],
    ['56001.00000000', Date.UTC(2056, 0, 1)],
    ['57001.50000000', Date.UTC(1957, 0, 1, 12)],
    ['00366.25000000', Date.UTC(2000, 11, 31, 6)],
  ];
  it.each(epochCases)('reads the epoch %s', (field, ms) => {
    const l1 = ISS1.slice(0, 18) + field + ISS1.slice(32);
    expect(tleEpoch(l1)).toBeCloseTo(ms, 0);
  });
});
