import { describe, it, expect } from 'vitest';
import { toneSuggestions } from './tones';

describe('the tone suggestions', () => {
  const list = toneSuggestions();
  it('hold the 50 CTCSS tones, then the 104 DCS codes normal, then inverted', () => {
    expect(list).toHaveLength(50 + 104 * 2);
    expect(list.slice(0, 3)).toEqual(['67.0', '69.3', '71.9']);
    expect(list[12]).toBe('100.0');
    expect(list[49]).toBe('254.1');
    expect(list.slice(50, 52)).toEqual(['D023N', 'D025N']);
    expect(list[153]).toBe('D754N');
    expect(list.slice(154, 156)).toEqual(['D023I', 'D025I']);
    expect(list.at(-1)).toBe('D754I');
  });
});
