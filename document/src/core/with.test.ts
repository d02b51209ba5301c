import { describe, it, expect } from 'vitest';
import { with_ } from './with';
import { newState } from './state';
import { newRec } from './records';

describe('with_', () => {
  it('gives the very same object when nothing changes', () => {
    const st = newState();
    expect(with_(st, {})).toBe(st);
    expect(with_(st, { setVer: '1.3', zones: st.zones, base: undefined })).toBe(st);
    const r = newRec({ name: 'A' });
    expect(with_(r, { name: 'A', rx: 0 })).toBe(r);
  });

  it('replaces the given fields and shares every untouched part', () => {
    const st = newState();
    const next = with_(st, { setVer: '1.6' });
    expect(next).not.toBe(st);
    expect(next.setVer).toBe('1.6');
    expect(st.setVer).toBe('1.3');
    for (const k of Object.keys(st) as (keyof typeof st)[]) {
      if (k !== 'setVer') expect([k, next[k] === st[k]]).toEqual([k, true]);
    }
  });

  it('adds to a map of records without copying the records', () => {
    const a = newRec({ name: 'A' });
    const b = newRec({ name: 'B' });
    const recs = with_<Readonly<Record<string, typeof a>>>({ [a.id]: a }, { [b.id]: b });
    expect(Object.keys(recs)).toEqual([a.id, b.id]);
    expect(recs[a.id]).toBe(a);
  });

  it('keeps a list a list', () => {
    const list: readonly string[] = ['a', 'b', 'c'];
    const next = with_(list, { 1: 'B' });
    expect(Array.isArray(next)).toBe(true);
    expect(next).toEqual(['a', 'B', 'c']);
    expect(list).toEqual(['a', 'b', 'c']);
    expect(with_(list, { 1: 'b' })).toBe(list);
  });

  it('clears an optional field given as undefined', () => {
    const r = newRec({ x: { f26: 0x80, f28: 0, s35: [0, 0, 0, 0, 0] } });
    expect(with_(r, { x: undefined }).x).toBeUndefined();
  });

  it('replaces only fields the value has', () => {
    const r = newRec();
    // @ts-expect-error: a record has no field "colour"
    with_(r, { colour: 1 });
    // @ts-expect-error: a frequency is a number
    with_(r, { rx: '145.5' });
    expect(r).not.toHaveProperty('colour');
  });
});
