import { describe, it, expect } from 'vitest';
import { CTCSS, DCS, dcsCode, isDcs, parseTone, toneStandard, toneText } from './tones';
import { UserError } from './fail';

const D023N = 0x8000 + 0o23;

describe('parseTone', () => {
  it('reads every accepted form', () => {
    const cases: [string | null | undefined, number][] = [
      ['D23', D023N], ['DCS023', D023N], ['D023N', D023N], ['023N', D023N], [' dcs 023 n ', D023N],
      ['d754r', 0xc000 + 0o754], ['D754I', 0xc000 + 0o754], ['023I', 0xc000 + 0o23],
      ['88.5', 885], ['88,5', 885], ['88.5Hz', 885], ['88', 880], ['100', 1000], ['88.55', 886], ['88.549', 885],
      ['254.1', 2541], ['260', 2600], ['50', 500],
      ['', 0], [null, 0], [undefined, 0], ['none', 0], ['OFF', 0], ['-', 0], ['0', 0], ['0.0', 0], ['no', 0],
    ];
    for (const [text, tone] of cases) expect([text, parseTone(text)]).toEqual([text, tone]);
  });

  it('fails with the cleaned text in the message', () => {
    const cases: [string, string][] = [
      ['D8', 'tone "D8": use 88.5, D023N or D023I'],
      ['023', 'tone "023": use 88.5, D023N or D023I'],
      ['260.1', 'tone "260.1": use 88.5, D023N or D023I'],
      ['49.9', 'tone "49.9": use 88.5, D023N or D023I'],
      ['abc', 'tone "ABC": use 88.5, D023N or D023I'],
      [' d 8 x ', 'tone "D8X": use 88.5, D023N or D023I'],
    ];
    for (const [text, msg] of cases) {
      expect(() => parseTone(text)).toThrow(UserError);
      expect(() => parseTone(text)).toThrow(msg);
    }
  });
});

describe('tone text and standard lists', () => {
  it('shows tones', () => {
    const cases: [number, string][] = [[0, ''], [D023N, 'D023N'], [0xc000 + 0o754, 'D754I'], [885, '88.5'], [1000, '100.0']];
    for (const [tone, text] of cases) expect(toneText(tone)).toBe(text);
    expect(dcsCode(D023N)).toBe('023');
    expect(isDcs(D023N)).toBe(true);
    expect(isDcs(885)).toBe(false);
  });

  it('round-trips every standard tone through its text', () => {
    for (const t of CTCSS) expect(parseTone(toneText(t))).toBe(t);
    for (const code of DCS) {
      const tone = 0x8000 + parseInt(String(code), 8);
      expect(parseTone(toneText(tone))).toBe(tone);
      expect(parseTone(toneText(tone | 0x4000))).toBe(tone | 0x4000);
    }
  });

  it('tells standard tones whatever the polarity', () => {
    const cases: [string, boolean][] = [
      ['0', true], ['254.1', true], ['260', false], ['88.5', true], ['88.6', false],
      ['D023N', true], ['D023I', true], ['D024N', false], ['D754R', true],
    ];
    for (const [text, std] of cases) expect([text, toneStandard(parseTone(text))]).toEqual([text, std]);
    expect(CTCSS).toHaveLength(50);
    expect(DCS).toHaveLength(104);
  });
});
