import { describe, expect, it } from 'vitest';
import { parseOffset, typedOffset } from '.';

const RX = 146_940_000;
const SIMPLEX = RX;
const DOWN = RX - 600_000;

describe('parseOffset', () => {
  // [text, current TX, resulting TX]
  const cases: [string, number, number][] = [
    ['+600', SIMPLEX, RX + 600_000],
    ['-0.6', SIMPLEX, RX - 600_000],
    ['600k', DOWN, RX - 600_000],
    ['600k', SIMPLEX, RX + 600_000],
    ['0.6 MHz', DOWN, RX - 600_000],
    ['5', SIMPLEX, RX + 5_000_000],
    ['5', DOWN, RX - 5_000_000],
    ['1.6', SIMPLEX, RX + 1_600_000],
    ['1,6 mhz', SIMPLEX, RX + 1_600_000],
    ['\u22127.6 MHz', SIMPLEX, RX - 7_600_000],
    ['+ 600', DOWN, RX + 600_000],
    ['  600  KHZ ', SIMPLEX, RX + 600_000],
    ['600', 0, RX + 600_000],
    ['12.5k', SIMPLEX, RX + 12_500],
    ['', DOWN, RX],
    ['simplex', DOWN, RX],
    ['S', DOWN, RX],
    ['=', DOWN, RX],
    ['none', DOWN, RX],
    ['0 khz', DOWN, RX],
    ['00.000', DOWN, RX],
    ['0m', DOWN, RX],
    ['off', DOWN, 0],
    ['rx only', DOWN, 0],
    ['Receive Only', DOWN, 0],
    ['notx', DOWN, 0],
  ];
  it.each(cases)('reads %j (TX now %d) as TX %d', (text, tx, want) => expect(parseOffset(text, RX, tx)).toBe(want));

  it.each(['600 hz', 'up', '+-600', '6 00', '600 k hz', '.6', '--5'])('cannot read %j', (text) => {
    expect(parseOffset(text, RX, SIMPLEX)).toBeNaN();
  });
});

describe('typedOffset', () => {
  it('fails with the sentence the table shows', () => {
    expect(() => typedOffset('up', RX, RX)).toThrow('Offset: +600 (kHz), -5 (MHz), simplex, or off for receive only');
    expect(() => typedOffset('+500', 1_299_800_000, 1_299_800_000)).toThrow('Offset: that puts TX at 1300.3000 MHz, outside 16-1300 MHz');
    expect(typedOffset('off', RX, RX)).toBe(0);
    expect(typedOffset('-600', RX, RX)).toBe(DOWN);
  });
});
