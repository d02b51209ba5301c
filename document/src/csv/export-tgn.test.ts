import { describe, expect, it } from 'vitest';
import { exportTgn } from '.';

describe('exportTgn', () => {
  it('sorts by kind, then number, and quotes names when needed', () => {
    const names = [
      { kind: 3, num: 70, name: 'NX' },
      { kind: 1, num: 3100, name: 'USA' },
      { kind: 2, num: 10100, name: 'P25, wide' },
      { kind: 1, num: 91, name: 'World' },
    ];
    expect(exportTgn(names)).toBe('Type,Number,Name\r\nDMR,91,World\r\nDMR,3100,USA\r\nP25,10100,"P25, wide"\r\nNXDN,70,NX\r\n');
    expect(names[0]?.kind).toBe(3);
  });
});
