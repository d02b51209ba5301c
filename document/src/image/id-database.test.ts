import { describe, it, expect } from 'vitest';
import { LIM } from '../core';
import type { Contact } from '../core';
import { IDS, idBuild, idMerge, idParse } from './ids';
import type { RadioIdRow } from './ids';
import { idBuildList, idDatabaseSteps, idMergeList, idParseList } from './id-database';
import type { IdMerged } from './id-database';
import { RadioIdListBuilder, radioIdListOf, radioIdRow, radioIdRows } from './radioid-list';
import { finish } from './steps';
import { int, pick, randomBytes, seeded } from '../../../tests/support/random';
import type { Rand } from '../../../tests/support/random';

const COUNTRIES = ['United States', 'Canada', 'Mexico', 'Germany', ''];
const TEXTS = ['W1AW', 'k1abc', 'José Müller-Lüdenscheidt', '😀 \ud83d', '', 'A'.repeat(30), 'ß', 'Ann\u0301', '\u00a0x', 'x\u0007y'];

function rows(r: Rand, n: number, idRange: number): RadioIdRow[] {
  return Array.from({ length: n }, () => ({
    id: int(r, 1, idRange),
    call: pick(r, TEXTS),
    name: pick(r, TEXTS),
    c: pick(r, COUNTRIES),
  }));
}

function contacts(r: Rand, idRange: number): Contact[] {
  return Array.from({ length: int(r, 0, 8) }, () => ({
    id: r() < 0.8 ? int(r, 1, idRange) : pick(r, [0, 16777216, 2.5, -1]),
    call: pick(r, TEXTS),
    name: pick(r, TEXTS),
  }));
}

describe('the compact RadioID list', () => {
  it('gives back every row as it was given, text beyond ASCII and long text included', () => {
    const given = [
      { id: 1, call: 'W1AW', name: 'Hiram', c: 'United States' },
      { id: 16777215, call: 'DL1ÄBC', name: '😀 \ud83d', c: 'Deutschland' },
      { id: 7, call: '', name: 'x'.repeat(70000), c: '' },
      { id: 7, call: 'Ω', name: 'ﬁ', c: 'Deutschland' },
    ];
    const list = radioIdListOf(given);
    expect(list.n).toBe(4);
    expect(radioIdRows(list)).toEqual(given);
    expect(radioIdRow(list, 1)).toEqual(given[1]);
    expect(list.countries).toEqual(['United States', 'Deutschland', '']);
  });

  it('leaves out rows whose ID no record could hold', () => {
    const list = radioIdListOf([0, 2.5, -1, 16777216, 5].map((id) => ({ id, call: 'C', name: 'N', c: '' })));
    expect(radioIdRows(list).map((e) => e.id)).toEqual([5]);
  });

  it('still reads with more countries than 16 bits can number', () => {
    const b = new RadioIdListBuilder(4);
    for (let i = 0; i < 70000; i++) {
      b.row(i + 1);
      b.endCall();
      b.endName();
      b.countryStr('C' + i);
    }
    const list = b.done();
    expect([radioIdRow(list, 0).c, radioIdRow(list, 69999).c]).toEqual(['C0', 'C69999']);
  });
});

describe('idMergeList and idBuildList', () => {
  it('merge as idMerge does and build the very bytes idBuild writes', () => {
    for (let seed = 1; seed <= 60; seed++) {
      seeded(seed, (r) => {
        const range = pick(r, [20, 1000, 16777215]);
        const bulk = rows(r, int(r, 0, 300), range);
        const own = contacts(r, range);
        for (const keep of [undefined, 'all', 'us', 'usca', 'na', 'elsewhere']) {
          const want = idMerge(own, bulk, keep);
          const got = idMergeList(own, radioIdListOf(bulk), keep);
          expect(got.cut).toBe(want.cut);
          expect(Array.from(got.ids.subarray(0, got.n))).toEqual(want.list.map((e) => e.id));
          const a = idBuildList(got);
          const b = idBuild(want.list);
          const same = (x: Uint8Array, y: Uint8Array): boolean => Buffer.from(x).equals(Buffer.from(y));
          expect([same(a.recs, b.recs), same(a.head, b.head), a.n, a.sectors]).toEqual([true, true, b.n, b.sectors]);
        }
      });
    }
  });

  it('folds any text to the radio\'s ASCII as idBuild does, one character at a time', () => {
    // Ranges of characters: ASCII with controls, Latin, combining marks of several classes, Hebrew
    // and Arabic marks, Hangul, CJK, typographic quotes and dashes, beyond 16 bits, lone surrogates.
    const RANGES: [number, number][] = [[0x00, 0x7f], [0x80, 0x24f], [0x300, 0x36f], [0x591, 0x5c7], [0x610, 0x61a], [0x1dc0, 0x1dff],
      [0x20d0, 0x20ff], [0x2013, 0x201d], [0xac00, 0xd7a3], [0x4e00, 0x4e20], [0xf900, 0xfa10], [0x1d15e, 0x1d172], [0x1f600, 0x1f64f],
      [0xd800, 0xdfff]];
    seeded(11, (r) => {
      const text = (): string => {
        let s = '';
        for (let k = int(r, 0, 20); k > 0; k--) {
          const [lo, hi] = pick(r, RANGES);
          const cp = int(r, lo, hi);
          s += cp >= 0xd800 && cp <= 0xdfff ? String.fromCharCode(cp) : String.fromCodePoint(cp);
        }
        return s;
      };
      const bulk = Array.from({ length: 3000 }, (_, i) => ({ id: i + 1, call: text(), name: text(), c: '' }));
      const a = idBuildList(idMergeList([], radioIdListOf(bulk), 'all'));
      const b = idBuild(idMerge([], bulk, 'all').list);
      expect(Buffer.from(a.recs).equals(Buffer.from(b.recs))).toBe(true);
    });
  });

  it('fills the room with 326,144 IDs and leaves the highest out of one more, the contacts winning', () => {
    const b = new RadioIdListBuilder();
    for (let i = LIM.idMax + 1; i >= 1; i--) {
      b.row(i);
      b.str('C' + i);
      b.endCall();
      b.endName();
      b.countryStr('Canada');
    }
    const own = [{ id: 5, call: 'ME', name: 'Mine' }];
    const merged = idMergeList(own, b.done(), 'usca');
    expect([merged.n, merged.cut, merged.ids[0], merged.ids[merged.n - 1]]).toEqual([326144, 1, 1, 326144]);
    const { build } = finish(idDatabaseSteps(own, b.done(), 'all'));
    expect([build.n, build.sectors]).toEqual([326144, 1911]);
    expect(idParse(build.recs, 6).slice(3, 6)).toEqual([
      { id: 4, call: 'C4', name: '', c: '' }, { id: 5, call: 'ME', name: 'Mine', c: '' }, { id: 6, call: 'C6', name: '', c: '' },
    ]);
  });

  it.each<[string, Partial<IdMerged>, string]>([
    ['falling IDs', { ids: Uint32Array.of(2, 1), src: Uint32Array.of(0, 0), n: 2 }, 'The ID list must rise by ID, each ID once.'],
    ['an ID of 0', { ids: Uint32Array.of(0), src: Uint32Array.of(0), n: 1 }, 'DMR ID 0 is outside 1-16777215.'],
    ['a contact it does not have', { ids: Uint32Array.of(3), src: Uint32Array.of(9), n: 1 }, 'The ID list names a contact it does not have.'],
    ['more than fit', { n: LIM.idMax + 1 }, 'The radio holds ' + (326144).toLocaleString() + ' DMR IDs at most.'],
  ])('refuses a merged list with %s', (_, change, msg) => {
    const merged = { ...idMergeList([], radioIdListOf([{ id: 1, call: '', name: '', c: '' }])), ...change };
    expect(() => idBuildList(merged)).toThrow(msg);
  });
});

describe('idParseList', () => {
  it('reads back what idParse reads, from built and from random records', () => {
    seeded(3, (r) => {
      const built = idBuild(idMerge([], rows(r, 500, 100000), 'all').list);
      expect(radioIdRows(idParseList(built.recs, built.n))).toEqual(idParse(built.recs, built.n));
      for (let k = 0; k < 50; k++) {
        const recs = randomBytes(r, int(r, 0, 2 * IDS.SEC));
        recs.fill(0xff, 0, int(r, 0, 48));
        const n = pick(r, [int(r, 0, 200), -1, Infinity, Number.NaN, 0]);
        expect(radioIdRows(idParseList(recs, n))).toEqual(idParse(recs, n));
      }
    });
  });
});
