import { describe, it, expect } from 'vitest';
import { newId, newRec, newState, with_ } from '../core';
import type { EditorState, Rec } from '../core';
import { validateForImage } from './validate';
import { layout } from './area';
import { stateWith } from './sample-states.fixture';

/** A state with the given zones, each a name and its records. */
const ok = (p: Partial<Rec> = {}): Rec => newRec({ rx: 145_500_000, ...p });
const failure = (st: EditorState): string => {
  try {
    validateForImage(st);
  } catch (e) {
    return (e as Error).message;
  }
  return '';
};

describe('checks before building the image', () => {
  it('numbers each record once, in zone and member order', () => {
    const [a, b, c] = [ok(), ok(), ok()];
    const lay = validateForImage(stateWith([['A', [b, a]], ['B', [a, c, b]]]));
    expect(lay.ids).toEqual([b.id, a.id, c.id]);
    expect([...lay.index.values()]).toEqual([0, 1, 2]);
    expect(lay.entries).toBe(5);
    expect(layout(stateWith([['A', []]])).entries).toBe(0);
  });

  const cases: [string, EditorState, string][] = [
    ['a receive frequency out of range', stateWith([['Home', [ok(), ok({ rx: 15_999_999 })]]]), 'Home #2: receive frequency?'],
    ['a transmit frequency out of range', stateWith([['', [ok({ tx: 1_300_000_001 })]]]), 'Zone #1: transmit frequency?'],
    ['a talk group out of range', stateWith([['A', [ok({ tg: 2 ** 32 })]]]), 'A #1: a value out of range'],
    ['a tone out of range', stateWith([['A', [ok({ txTone: 0x10000 })]]]), 'A #1: a value out of range'],
    [
      'a missing record',
      with_(newState(), { zones: [{ id: newId(), name: 'A', members: ['nowhere'] }] }),
      'A #1: missing record',
    ],
    [
      'a receive list of 13 talk groups',
      with_(newState(), { rxg: with_(newState().rxg, { 2: { name: 'L', tgs: Array.from({ length: 13 }, (_, i) => i + 1) } }) }),
      'receive list 3',
    ],
    [
      'a receive list talk group above 24 bits',
      with_(newState(), { rxg: with_(newState().rxg, { 0: { name: 'L', tgs: [0x1000000] } }) }),
      'receive list 1',
    ],
    [
      'a receive list talk group of 0',
      with_(newState(), { rxg: with_(newState().rxg, { 15: { name: 'L', tgs: [91, 0] } }) }),
      'receive list 16',
    ],
    [
      'a talk group name problem',
      with_(newState(), { tgn: [{ kind: 1, num: 91, name: 'W' }, { kind: 1, num: 91, name: 'X' }] }),
      'talk group names: DMR 91 is named twice (also row 1).',
    ],
  ];
  it.each(cases)('stops on %s', (_n, st, msg) => {
    expect(failure(st)).toBe('Not written: ' + msg);
  });

  it('tests a shared record at each of its entries', () => {
    const bad = ok({ rx: 0 });
    expect(failure(stateWith([['A', [bad]], ['B', [ok(), bad]]]))).toBe(
      'Not written: A #1: receive frequency?; B #2: receive frequency?',
    );
  });

  it('counts zones, channels and entries against the limits', () => {
    const r = ok();
    const many = stateWith(Array.from({ length: 129 }, (_, i): [string, Rec[]] => ['Z' + i, i === 0 ? Array(4097).fill(r) : []]));
    expect(failure(many)).toBe(`Not written: 129 zones (128 at most); ${(4097).toLocaleString()} zone entries (4096 at most)`);
    const recs = stateWith([['A', Array.from({ length: 4001 }, () => ok())]]);
    expect(failure(recs)).toBe(`Not written: ${(4001).toLocaleString()} channels (4000 at most)`);
  });

  it('shows the first four of five problems and "; ..."', () => {
    const st = stateWith([['A', [ok({ rx: 1 }), ok({ rx: 2 }), ok({ rx: 3 }), ok({ rx: 4 }), ok({ rx: 5 })]]]);
    expect(failure(st)).toBe(
      'Not written: A #1: receive frequency?; A #2: receive frequency?; A #3: receive frequency?; A #4: receive frequency?; ...',
    );
    const four = stateWith([['A', [ok({ rx: 1 }), ok({ rx: 2 }), ok({ rx: 3 }), ok({ rx: 4 })]]]);
    expect(failure(four)).not.toContain('...');
  });
});
