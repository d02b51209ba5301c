import { describe, it, expect } from 'vitest';
import { decodeText } from './decode';
import { seeded } from '../../../tests/support/random';

const bytes = (...b: number[]): Uint8Array => Uint8Array.from(b);
const utf16le = (s: string, bom = true): Uint8Array => {
  const out = new Uint8Array(s.length * 2 + (bom ? 2 : 0));
  let o = 0;
  if (bom) out.set([0xff, 0xfe], (o += 2) - 2);
  for (let i = 0; i < s.length; i++, o += 2) {
    const c = s.charCodeAt(i);
    out[o] = c & 0xff;
    out[o + 1] = c >> 8;
  }
  return out;
};
const swap = (b: Uint8Array): Uint8Array => b.map((_, i) => b[i ^ 1] ?? 0);


describe('decodeText', () => {
  const cases: [string, Uint8Array, string][] = [
    ['UTF-16 LE with a mark', utf16le('Name\tFrequency\r\nZoë\t145.5'), 'Name\tFrequency\r\nZoë\t145.5'],
    ['UTF-16 LE without a mark', bytes(0x4e, 0x00, 0x61, 0x00), 'Na'],
    ['UTF-16 BE with a mark', swap(utf16le('Näme')), 'Näme'],
    ['UTF-16 BE without a mark', bytes(0x00, 0x4e, 0x00, 0x61), 'Na'],
    ['UTF-8 without a mark', new TextEncoder().encode('Zoë,ß'), 'Zoë,ß'],
    ['UTF-8 with a mark', bytes(0xef, 0xbb, 0xbf, 0x4e, 0x61), 'Na'],
    ['Windows-1252 with accents', bytes(0x52, 0xe9, 0x6d, 0x79, 0x2c, 0x80), 'Rémy,€'],
    ['Windows-1252 quotes, dashes and an unassigned byte', bytes(0x93, 0x41, 0x94, 0x96, 0x9d), '\u201cA\u201d\u2013\x9d'],
    ['a mark written twice', bytes(0xef, 0xbb, 0xbf, 0xef, 0xbb, 0xbf, 0x41), 'A'],
    ['empty', bytes(), ''],
    ['three bytes only: not taken as UTF-16', bytes(0x41, 0x00, 0x42), 'A\u0000B'],
  ];
  it.each(cases)('%s', (_, input, want) => {
    expect(decodeText(input)).toBe(want);
  });

  it('turns a bad UTF-16 unit into the replacement character', () => {
    expect(decodeText(bytes(0xff, 0xfe, 0x41, 0x00, 0x00, 0xd8, 0x42, 0x00))).toBe('A\ufffdB');
  });

  it('never throws on random bytes', () => {
    seeded(101, (r) => {
      for (let k = 0; k < 500; k++) {
        const b = Uint8Array.from({ length: Math.floor(r() * 64) }, () => Math.floor(r() * 256));
        if (r() < 0.3) b.set([0xff, 0xfe].slice(0, b.length));
        expect(typeof decodeText(b)).toBe('string');
      }
    });
  });
});
