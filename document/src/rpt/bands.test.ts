import { describe, it, expect } from 'vitest';
import { bandOf } from './bands';

describe('bandOf', () => {
  const cases: [number, string][] = [
    [50e6, '6 m'], [54e6, '6 m'], [54_000_001, 'Other'],
    [144e6, '2 m'], [146.94e6, '2 m'], [148e6, '2 m'],
    [223.5e6, '1.25 m'], [442.1e6, '70 cm'], [462.5e6, 'GMRS'], [467.75e6, 'GMRS'], [462.4e6, 'Other'],
    [915e6, '33 cm'], [1296e6, '23 cm'], [0, 'Other'], [29.6e6, 'Other'],
  ];
  it.each(cases)('%i Hz is %s', (hz, want) => expect(bandOf(hz)).toBe(want));
});
