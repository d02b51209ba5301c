import { describe, it, expect } from 'vitest';
import { hex, p16, p32, putTxt, txt, u16, u32, unhex } from './bytes';

describe('byte routines', () => {
  it('reads and writes little-endian values, keeping the low bits', () => {
    const b = new Uint8Array(8);
    p16(b, 0, 0x12345);
    p32(b, 2, 0x1_8765_4321);
    expect(hex(b)).toBe('452321436587' + '0000');
    expect(u16(b, 0)).toBe(0x2345);
    expect(u32(b, 2)).toBe(0x87654321);
    expect(u32(new Uint8Array([0xff, 0xff, 0xff, 0xff]), 0)).toBe(0xffffffff);
  });

  it('reads past the end as 0 and drops writes past it', () => {
    const b = new Uint8Array([1, 2]);
    expect(u32(b, 1)).toBe(2);
    p32(b, 1, 0xffffffff);
    expect([...b]).toEqual([1, 0xff]);
  });

  const hexCases: [string | undefined, number[]][] = [
    ['00ff7a', [0, 255, 0x7a]],
    ['ABc', [0xab]],
    ['', []],
    [undefined, []],
  ];
  it.each(hexCases)('unhex %j', (s, bytes) => {
    expect([...unhex(s)]).toEqual(bytes);
  });
  it('hex is lower case, two digits a byte', () => {
    expect(hex(new Uint8Array([0, 10, 255]))).toBe('000aff');
  });

  const textCases: [number[], string][] = [
    [[0x41, 0x42, 0x00, 0x43], 'AB'],
    [[0x41, 0xff, 0x43], 'A'],
    [[0x41, 0x07, 0x80, 0x7e], 'A??~'],
    [[0x41, 0x42, 0x43, 0x44, 0x45], 'ABCD'],
  ];
  it.each(textCases)('txt %j', (bytes, s) => {
    expect(txt(new Uint8Array(bytes), 0, 4)).toBe(s);
  });
  it('putTxt writes at most n 7-bit codes and leaves the rest', () => {
    const b = new Uint8Array(6).fill(0xee);
    putTxt(b, 1, 'AB\u00e9CD', 3);
    expect([...b]).toEqual([0xee, 0x41, 0x42, 0x69, 0xee, 0xee]);
  });
});
