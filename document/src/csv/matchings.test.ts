import { describe, it, expect } from 'vitest';
import { CM_KEY, colMapFor, colSig, keepColMap, type KeyStore } from './matchings';
import { blankMap, type ChColMap } from './channel-columns';

/** A local storage of its own for each test; `refuse` makes every write fail, as a full storage does. */
function store(initial?: string, refuse = false): KeyStore & { data: Map<string, string> } {
  const data = new Map<string, string>(initial === undefined ? [] : [[CM_KEY, initial]]);
  return {
    data,
    getItem: (k) => data.get(k) ?? null,
    setItem: (k, v) => {
      if (refuse) throw new Error('QuotaExceededError');
      data.set(k, v);
    },
  };
}

const map = (p: Partial<ChColMap>): ChColMap => ({ ...blankMap(), ...p });
const HEAD = ['Freq', 'Label', 'Tone'];

describe('remembered matchings', () => {
  it('keeps a map under its layout and gives it back whole, storing only the roles that have a column', () => {
    const s = store();
    keepColMap(HEAD, map({ rx: 0, name: 1, txTone: 2 }), s, 1000);
    expect(JSON.parse(s.data.get(CM_KEY) ?? '')).toEqual({ [colSig(HEAD)]: { map: { name: 1, rx: 0, txTone: 2 }, at: 1000 } });
    expect(colMapFor(HEAD, s)).toEqual(map({ rx: 0, name: 1, txTone: 2 }));
  });

  it('tells layouts apart by their names in order, ignoring case and the ends', () => {
    const s = store();
    keepColMap(HEAD, map({ rx: 0 }), s);
    expect(colSig(HEAD)).toBe('freq\u0001label\u0001tone');
    expect(colMapFor([' FREQ', 'label ', 'TONE'], s)?.rx).toBe(0);
    expect(colMapFor(['Freq', 'La bel', 'Tone'], s)).toBeUndefined();
    expect(colMapFor(['Label', 'Freq', 'Tone'], s)).toBeUndefined();
    expect(colMapFor(['Freq', 'Label'], s)).toBeUndefined();
  });

  it('keeps the 20 stored last', () => {
    const s = store();
    for (let k = 0; k < 21; k++) keepColMap([`Col ${k}`, 'RX'], map({ rx: 1 }), s, 1000 + k);
    expect(Object.keys(JSON.parse(s.data.get(CM_KEY) ?? ''))).toHaveLength(20);
    expect(colMapFor(['Col 0', 'RX'], s)).toBeUndefined();
    expect(colMapFor(['Col 1', 'RX'], s)?.rx).toBe(1);
    // storing a layout again makes it new
    keepColMap(['Col 1', 'RX'], map({ rx: 1 }), s, 5000);
    keepColMap(['Col 99', 'RX'], map({ rx: 1 }), s, 5001);
    expect(colMapFor(['Col 1', 'RX'], s)?.rx).toBe(1);
    expect(colMapFor(['Col 2', 'RX'], s)).toBeUndefined();
  });

  const unreadable: [string, string][] = [
    ['not JSON', '{"'],
    ['a list', '[1,2]'],
    ['an entry without a map', JSON.stringify({ [colSig(HEAD)]: { at: 1 } })],
    ['a map without a receive column', JSON.stringify({ [colSig(HEAD)]: { map: { name: 1 }, at: 1 } })],
    ['a receive column past the last column', JSON.stringify({ [colSig(HEAD)]: { map: { rx: 3 }, at: 1 } })],
    ['a receive column that is no index', JSON.stringify({ [colSig(HEAD)]: { map: { rx: '0' }, at: 1 } })],
  ];
  it.each(unreadable)('counts %s as no entry', (_, text) => {
    expect(colMapFor(HEAD, store(text))).toBeUndefined();
  });

  it('drops roles it cannot use and writes over what it cannot read', () => {
    const s = store(JSON.stringify({ [colSig(HEAD)]: { map: { rx: 0, name: 7, tone: 2, tx: -1 }, at: 1 } }));
    expect(colMapFor(HEAD, s)).toEqual(map({ rx: 0 }));
    const broken = store('{"');
    keepColMap(HEAD, map({ rx: 0 }), broken, 2);
    expect(colMapFor(HEAD, broken)?.rx).toBe(0);
  });

  it('goes on without a storage, or with one that refuses', () => {
    expect(() => keepColMap(HEAD, map({ rx: 0 }), store(undefined, true))).not.toThrow();
    expect(() => keepColMap(HEAD, map({ rx: 0 }), undefined)).not.toThrow();
    expect(colMapFor(HEAD, undefined)).toBeUndefined();
  });
});
