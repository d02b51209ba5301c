import { describe, it, expect } from 'vitest';
import { copyRec, newRec } from './records';
import { newId } from './ids';

describe('identifiers', () => {
  it('are "c" and a growing counter', () => {
    const a = newId();
    const b = newId();
    expect(a).toMatch(/^c[1-9]\d*$/);
    expect(Number(b.slice(1))).toBe(Number(a.slice(1)) + 1);
  });
});

describe('newRec', () => {
  it('fills the defaults', () => {
    const r = newRec();
    expect(r).toEqual({
      id: r.id, name: '', rx: 0, tx: 0, mode: 0, wide: true, rxTone: 0, txTone: 0,
      cc: 1, ts: 1, tg: 0, group: true, power: 0, sq: 0, rxg: 0, skip: false, x: undefined,
    });
    expect(r.id).toMatch(/^c\d+$/);
  });

  it('keeps a given identifier and replaces an empty one', () => {
    expect(newRec({ id: 'c999999' }).id).toBe('c999999');
    const fresh = newRec({ id: '' }).id;
    expect(fresh).toMatch(/^c\d+$/);
    expect(newRec({ id: '' }).id).not.toBe(fresh);
  });

  it('takes the given fields, leaving defaults for fields given as undefined', () => {
    const r = newRec({ name: 'Home', rx: 145500000, tx: undefined, wide: false });
    expect([r.name, r.rx, r.tx, r.wide]).toEqual(['Home', 145500000, 0, false]);
  });

  it('takes only record fields', () => {
    const row = { name: 'Home', rx: 145500000, comment: 'from a file' };
    expect(newRec(row)).not.toHaveProperty('comment');
  });
});

describe('copyRec', () => {
  const x = { f26: 0x80, f28: 0x20, s35: [1, 2, 3, 4, 5] };

  it('copies with a new identifier and the changes overlaid', () => {
    const r = newRec({ name: 'A', rx: 145500000, x });
    const c = copyRec(r, { name: 'B' });
    expect(c.id).not.toBe(r.id);
    expect({ ...c, id: r.id }).toEqual({ ...r, name: 'B' });
  });

  it('gives the copy its own s35', () => {
    const r = newRec({ x });
    const c = copyRec(r);
    expect(c.x).toEqual(r.x);
    expect(c.x?.s35).not.toBe(r.x?.s35);
    (c.x?.s35 as number[])[0] = 99;
    expect(r.x?.s35).toEqual([1, 2, 3, 4, 5]);
  });

  it('copies preserved bits given as a change, and clears them when given as undefined', () => {
    const r = newRec();
    const c = copyRec(r, { x });
    expect(c.x).toEqual(x);
    expect(c.x?.s35).not.toBe(x.s35);
    expect(copyRec(newRec({ x }), { x: undefined }).x).toBeUndefined();
  });
});
