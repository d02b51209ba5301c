import { describe, it, expect } from 'vitest';
import { isNarrow, memberSplit, modeOf, num, powerOf, toneCell, yes } from './cells';

describe('modeOf', () => {
  const cases: [string, number | undefined, boolean?][] = [
    ['', 0, false],
    ['fm', 0, false],
    ['NFM', 0, true],
    ['FM Narrow', 0, true],
    ['Analogue', 0, false],
    ['A-Analog', 0, false],
    ['WFM', 0, false],
    ['NAM', 100, true],
    ['AM receive', 100, false],
    ['lsb', 101, false],
    ['Digital', 1, false],
    ['MOTOTRBO', 1, false],
    ['APCO 25', 3, false],
    ['NXDN48', 2, false],
    ['nxdn 9600', 4, false],
    ['dPMR', 5, false],
    ['C4FM', 6, false],
    ['System Fusion', 6, false],
    ['D-Star', 8, false],
    ['DStar', 8, false],
    ['DV', 8, false],
    ['Other 9', 1009, false],
    ['Other 255', 1255, false],
    ['Other 8', undefined],
    ['Other 256', undefined],
    ['CW', undefined],
    ['DIG', undefined],
    // mixed-mode repeaters answer in FM
    ['Analog/analog', 0, false],
    ['DMR/analog', 0, false],
    ['YSF+FM', 0, false],
    ['P25, NFM', 0, true],
    ['DMR/YSF', undefined],
  ];
  it.each(cases)('%j', (text, mode, narrow) => {
    const m = modeOf(text);
    if (mode === undefined) expect(m).toBeUndefined();
    else expect(m).toEqual({ mode, narrow });
  });
});

describe('cell readers', () => {
  it.each([
    ['N', true], ['narrow', true], ['12.5', true], ['125', true], ['12.5 kHz', true], ['12.5KHz', true], ['12,5', true],
    ['0', true], ['NFM', true], ['W', false], ['25', false], ['25KHz', false], ['', false], ['wide', false],
  ])('isNarrow(%j) is %s', (t, want) => expect(isNarrow(t)).toBe(want));

  it.each([['Low', 1], ['Medium', 2], ['Middle', 2], ['mid', 2], ['HIGH', 3], ['H', 0], ['5W', 0], ['', 0]])(
    'powerOf(%j) is %i', (t, want) => expect(powerOf(t)).toBe(want));

  it.each([['S', true], [' yes ', true], ['x', true], ['On', true], ['skip', true], ['P', false], ['0', false], ['', false]])(
    'yes(%j) is %s', (t, want) => expect(yes(t)).toBe(want));

  it.each([['12', 12], [' 7 ', 7], ['1.5', NaN], ['-1', NaN], ['', NaN], ['1e3', NaN]])('num(%j)', (t, want) => expect(num(t)).toBe(want));

  it('reads tones with decimal commas and notes what it cannot', () => {
    const notes: string[] = [];
    expect([toneCell('88,5', notes, 'TX tone'), toneCell('D023N', notes, 'RX tone'), toneCell('None', notes, 'tone')]).toEqual([885, 0x8013, 0]);
    expect(notes).toEqual([]);
    expect(toneCell(' abc ', notes, 'TX tone')).toBe(0);
    expect(notes).toEqual(['TX tone "abc" not understood: none']);
  });

  it.each([
    ['A|B;C', ['A', 'B;C']],
    ['A; B ;;C', ['A', 'B', 'C']],
    ['A\nB, C', ['A', 'B, C']],
    ['A, B,,', ['A', 'B']],
    ['', []],
  ])('memberSplit(%j)', (t, want) => expect(memberSplit(t)).toEqual(want));
});
