import { describe, expect, it } from 'vitest';
import type { KeyValueStore } from '../state';
import { AUTO_OFFSET_KEY, autoOffsetOn, setAutoOffset } from '.';

function memory(init: Record<string, string> = {}): KeyValueStore & { data: Record<string, string> } {
  const data = { ...init };
  return { data, getItem: (k) => data[k] ?? null, setItem: (k, v) => { data[k] = v; } };
}

const broken: KeyValueStore = {
  getItem: () => { throw new Error('denied'); },
  setItem: () => { throw new Error('full'); },
};

describe('the Auto offset setting', () => {
  it('is on with no entry, with any value but "0", and when the storage cannot be read', () => {
    expect(autoOffsetOn(memory())).toBe(true);
    expect(autoOffsetOn(memory({ [AUTO_OFFSET_KEY]: 'yes' }))).toBe(true);
    expect(autoOffsetOn(memory({ [AUTO_OFFSET_KEY]: '0' }))).toBe(false);
    expect(autoOffsetOn(broken)).toBe(true);
    expect(autoOffsetOn(undefined)).toBe(true);
  });
  it('stores "1" for on and "0" for off, and lets a refusing storage be', () => {
    const s = memory();
    setAutoOffset(false, s);
    expect(s.data[AUTO_OFFSET_KEY]).toBe('0');
    expect(autoOffsetOn(s)).toBe(false);
    setAutoOffset(true, s);
    expect(s.data[AUTO_OFFSET_KEY]).toBe('1');
    expect(() => setAutoOffset(false, broken)).not.toThrow();
  });
});
