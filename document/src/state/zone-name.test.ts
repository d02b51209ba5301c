import { describe, expect, it } from 'vitest';
import { uniqueZoneName } from './zone-name';

describe('uniqueZoneName', () => {
  it('keeps a free base and numbers a taken one, comparing in any case and trimmed', () => {
    const cases: [names: string[], base: string, numbered: boolean, expected: string][] = [
      [[], 'Imported', false, 'Imported'],
      [['imported '], 'Imported', false, 'Imported 2'],
      [['Imported', 'IMPORTED 2'], 'Imported', false, 'Imported 3'],
      [['HAM CALLING'], 'HAM CALLING', false, 'HAM CALLING 2'],
      [[], 'A', true, 'A 2'],
      [['A', 'a 2'], 'A', true, 'A 3'],
      // the base is cut so that the space and the number fit, and loses a space at its end
      [['ABCDEFGHIJKLMNOP'], 'ABCDEFGHIJKLMNOP', false, 'ABCDEFGHIJKLMN 2'],
      [['Sixteen chars ok'], 'Sixteen chars ok', false, 'Sixteen chars 2'],
      // longer than a zone name: cleaned to 16 first
      [[], 'A very long zone name', false, 'A very long zone'],
      [[], 'Caf\u00e9 \u00fcber', false, 'Cafe uber'],
    ];
    for (const [names, base, numbered, expected] of cases) {
      expect(uniqueZoneName(names, base, numbered), `${base} among ${names.join(', ')}`).toBe(expected);
    }
  });

  it('stays within 16 characters past the hundredth name', () => {
    const names = ['Sixteen chars ok'];
    for (let i = 0; i < 120; i++) names.push(uniqueZoneName(names, 'Sixteen chars ok'));
    expect(Math.max(...names.map((n) => n.length))).toBe(16);
    expect(new Set(names.map((n) => n.toLowerCase())).size).toBe(names.length);
    expect(names).toContain('Sixteen chars 99');
    expect(names).toContain('Sixteen char 100');
  });
});
