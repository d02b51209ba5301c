import { describe, it, expect } from 'vitest';
import { fmtFreq, fmtOffset, isAirband, parseFreq, parseTx } from './freq';

describe('parseFreq', () => {
  it('reads MHz, kHz and Hz by size', () => {
    const cases: [string | null | undefined, number][] = [
      ['146.52', 146520000], ['146520', 146520000], ['146520000', 146520000], ['146.52 MHz', 146520000],
      ['146.52mhz', 146520000], [' 1 4 6 . 5 2 ', 146520000], ['145,5', 145500000], ['1000000', 1000000000],
      ['10000', 10000000000], ['10001', 10001000], ['446.00625', 446006250], ['0.0000005', 1],
      ['0', 0], ['0.0', 0], ['', 0], [null, 0], [undefined, 0], ['MHz', 0],
    ];
    for (const [text, hz] of cases) expect([text, parseFreq(text)]).toEqual([text, hz]);
  });

  it('gives NaN for text that is not a number', () => {
    for (const text of ['1,450,000', 'abc', '145.5.5', '-145.5', '145.', '.5', '145,5 kHz', '1e6', '1e400']) {
      expect([text, parseFreq(text)]).toEqual([text, NaN]);
    }
  });

  it('gives NaN for a number too large to count in whole hertz', () => {
    const cases: [string, number][] = [
      ['9'.repeat(400), NaN], ['9'.repeat(400) + '.5', NaN], ['1' + '0'.repeat(30), NaN], ['9007199254740992', NaN],
      ['9007199254740991', 9007199254740991], ['9999', 9999000000], ['0.' + '0'.repeat(400) + '1', 0],
    ];
    for (const [text, hz] of cases) expect([text.length, parseFreq(text)]).toEqual([text.length, hz]);
  });
});

describe('fmtFreq', () => {
  it('shows four to six decimals', () => {
    const cases: [number, string][] = [
      [0, ''], [446000000, '446.0000'], [146520000, '146.5200'], [446006250, '446.00625'], [145123456, '145.123456'],
      [16000000, '16.0000'], [1300000000, '1300.0000'],
    ];
    for (const [hz, text] of cases) expect(fmtFreq(hz)).toBe(text);
  });
});

describe('fmtOffset', () => {
  it('shows the offset, split or receive only', () => {
    const M = 1e6;
    const cases: [number, number, string][] = [
      [145 * M, 0, 'RX only'], [145 * M, 145 * M, ''],
      [145 * M, 145.6 * M, '+0.600'], [439 * M, 434 * M, '\u22125.000'], [145 * M, 145.0125 * M, '+0.0125'],
      [145 * M, 195 * M, 'split'], [195 * M, 145 * M, 'split'], [145 * M, 194.999 * M, '+49.999'],
      [194.999 * M, 145 * M, '\u221249.999'], [446 * M, 446.00625 * M, '+0.0063'],
    ];
    for (const [rx, tx, text] of cases) expect([rx, tx, fmtOffset(rx, tx)]).toEqual([rx, tx, text]);
  });
});

describe('parseTx', () => {
  const rx = 145500000;
  it('reads simplex, receive only, offsets and frequencies', () => {
    const cases: [string | null | undefined, number][] = [
      ['', rx], [null, rx], ['=', rx], ['Same', rx], [' simplex ', rx],
      ['off', 0], ['RX only', 0], ['rx-only', 0], ['rx', 0], ['none', 0], ['0', 0], ['-', 0], ['no', 0],
      ['+0.6', 146100000], ['-5', 140500000], ['\u2212 7.6', 137900000], ['+0,6', 146100000], ['+ .6', 146100000],
      ['146.1', 146100000], ['146100', 146100000], ['145,5', 145500000], ['1,450,000', NaN], ['up', NaN],
    ];
    for (const [text, hz] of cases) expect([text, parseTx(text, rx)]).toEqual([text, hz]);
  });

  it('gives NaN for an offset too large to count in whole hertz', () => {
    expect(parseTx('+' + '9'.repeat(400), rx)).toBeNaN();
    expect(parseTx('-' + '9'.repeat(400), rx)).toBeNaN();
  });

  it('lets an offset go below zero for the caller to reject', () => {
    expect(parseTx('-5', 1000000)).toBe(-4000000);
  });
});

describe('isAirband', () => {
  it('covers 108 MHz up to, not including, 136 MHz', () => {
    const cases: [number, boolean][] = [[107999999, false], [108000000, true], [135999999, true], [136000000, false]];
    for (const [hz, air] of cases) expect(isAirband(hz)).toBe(air);
  });
});
