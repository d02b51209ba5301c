import { describe, expect, it } from 'vitest';
import { find, frame } from './frame';

const show = (b: Uint8Array): string => [...b].map((v) => v.toString(16).toUpperCase().padStart(2, '0')).join(' ');

describe('frames', () => {
  it.each([
    ['I', [], 'AB CD 49 00 00 49'],
    ['L', [5, 0, 2], 'AB CD 4C 03 00 05 00 02 56'],
    ['R', [0, 2, 0, 2], 'AB CD 52 04 00 00 02 00 02 5A'],
    ['h', [0], 'AB CD 68 01 00 00 69'],
  ])('%s %j is %s', (letter, payload, bytes) => {
    expect(show(frame(letter, Uint8Array.from(payload)))).toBe(bytes);
  });

  it('sums the letter, both length bytes and a long payload modulo 256', () => {
    const f = frame('H', new Uint8Array(1027).fill(0xff));
    expect([f.length, f[3], f[4]]).toEqual([1033, 0x03, 0x04]);
    expect(f[1032]).toBe((0x48 + 3 + 4 + 1027 * 0xff) & 0xff);
  });
});

describe('finding a reply', () => {
  const reply = (letter: string, payload: number[]): number[] => [...frame(letter.charCodeAt(0) | 0x80, Uint8Array.from(payload))];

  it('passes over stray bytes and another letter\'s whole reply, and takes everything up to the wanted one', () => {
    const q = Uint8Array.from([0x00, 0xab, 0x13, ...reply('N', [9, 9]), 0xab, 0xcd, ...reply('I', [1, 2, 3]), 0x77]);
    const got = find(q, 0xc9);
    expect(got && [...got.payload]).toEqual([1, 2, 3]);
    expect(got?.end).toBe(q.length - 1);
  });

  it.each([
    ['a wrong checksum', [...reply('L', [1, 2]).slice(0, -1), 0], 0],
    ['a payload one byte short of the length wanted', reply('L', new Array<number>(1023).fill(7)), 1024],
    ['a frame not complete yet', reply('L', [1, 2, 3]).slice(0, -1), 0],
    ['a length over 1100', [0xab, 0xcd, 0xcc, 0x4d, 0x04, ...new Array<number>(1102).fill(0)], 0],
  ])('ignores %s', (_what, bytes, len) => {
    expect(find(Uint8Array.from(bytes), 0xcc, len)).toBeUndefined();
  });

  it('takes the exact length when one is wanted, after a shorter reply of the same letter', () => {
    const q = Uint8Array.from([...reply('L', [1]), ...reply('L', [5, 6])]);
    expect([...(find(q, 0xcc, 2)?.payload ?? [])]).toEqual([5, 6]);
  });
});
