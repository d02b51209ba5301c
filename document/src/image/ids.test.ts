import { describe, it, expect } from 'vitest';
import { LIM } from '../core';
import { IDS, idBuild, idMerge, idParse } from './ids';
import type { IdEntry, RadioIdRow } from './ids';
import { txt, u32 } from './bytes';
import { rng as random } from '../../../tests/support/random';

const row = (id: number, call: string, c = 'United States', name = 'Name ' + id): RadioIdRow => ({ id, call, name, c });
const entry = (id: number, call = 'K' + id, name = 'N' + id): IdEntry => ({ id, call, name, own: false });


describe('idMerge', () => {
  it('lets the own contact win over a RadioID row with the same ID and sorts by ID', () => {
    const bulk = [row(3100005, 'W1AW'), row(2621234, 'DL1ABC'), row(1234567, 'VE3XYZ', 'Canada')];
    const own = [{ id: 2621234, call: 'ME', name: 'My radio' }];
    const { list, cut } = idMerge(own, bulk, 'all');
    expect(cut).toBe(0);
    expect(list.map((e) => [e.id, e.call, e.own])).toEqual([
      [1234567, 'VE3XYZ', false], [2621234, 'ME', true], [3100005, 'W1AW', false],
    ]);
    expect(list[1]?.name).toBe('My radio');
  });

  it('keeps the later of two RadioID rows with one ID', () => {
    expect(idMerge([], [row(5, 'OLD'), row(5, 'NEW')], 'all').list.map((e) => e.call)).toEqual(['NEW']);
  });

  it('leaves out contacts and rows whose ID cannot stand in a record', () => {
    const own = [{ id: 0, call: 'A', name: '' }, { id: 16777216, call: 'B', name: '' }, { id: 16777215, call: 'C', name: '' }];
    const { list } = idMerge(own, [row(0, 'D'), row(2.5, 'E'), row(-1, 'F')], 'all');
    expect(list.map((e) => e.call)).toEqual(['C']);
  });

  it.each<[string | undefined, string[]]>([
    ['all', ['US', 'CA', 'MX', 'DE']],
    [undefined, ['US', 'CA', 'MX', 'DE']],
    ['us', ['US']],
    ['usca', ['US', 'CA']],
    ['na', ['US', 'CA', 'MX']],
    ['elsewhere', ['US', 'CA', 'MX']],
  ])('filters countries with %s', (keep, calls) => {
    const bulk = [row(1, 'US'), row(2, 'CA', 'Canada'), row(3, 'MX', 'Mexico'), row(4, 'DE', 'Germany')];
    expect(idMerge([], bulk, keep).list.map((e) => e.call)).toEqual(calls);
  });

  it('fills the room with 326,144 IDs and leaves the highest out of one more', () => {
    const bulk = Array.from({ length: LIM.idMax + 1 }, (_, i) => row(LIM.idMax + 1 - i, 'C'));
    const { list, cut } = idMerge([], bulk, 'all');
    expect(cut).toBe(1);
    expect(list.length).toBe(326144);
    expect(list[0]?.id).toBe(1);
    expect(list.at(-1)?.id).toBe(326144);
    const b = idBuild(list);
    expect([b.n, b.sectors, b.recs.length]).toEqual([326144, 1911, 326144 * 24]);
    // the header sector and the records take the whole area, 0x800000 to 0xF78000
    expect((1 + b.sectors) * 4096).toBe(0xf78000 - 0x800000);
  });
});

describe('idBuild', () => {
  it('writes the header: magic, count, record size, the rest 0xFF', () => {
    const b = idBuild([entry(1), entry(2)]);
    expect(b.head.length).toBe(4096);
    expect(txt(b.head, 0, 4)).toBe('QLID');
    expect(u32(b.head, 4)).toBe(2);
    expect(b.head[8]).toBe(24);
    expect(b.head.subarray(9).every((v) => v === 0xff)).toBe(true);
  });

  it('writes a record as the ID low byte first, then callsign and name zero-filled', () => {
    const b = idBuild([entry(0x123456, 'DL1ABC', 'Anna')]);
    expect([...b.recs]).toEqual([
      0x56, 0x34, 0x12, ...[...'DL1ABC'].map((c) => c.charCodeAt(0)), 0,
      ...[...'Anna'].map((c) => c.charCodeAt(0)), ...Array<number>(10).fill(0),
    ]);
  });

  it('cuts a callsign to 7 and a name to 14, with accents made plain', () => {
    const b = idBuild([entry(1, 'ABCDEFGH', 'José Müller-Lüdenscheidt')]);
    expect(idParse(b.recs, 1)).toEqual([{ id: 1, call: 'ABCDEFG', name: 'Jose Muller-Lu', c: '' }]);
  });

  it('builds an empty list as a header with count 0 and no record sectors', () => {
    const b = idBuild([]);
    expect([b.n, b.sectors, b.recs.length, u32(b.head, 4)]).toEqual([0, 0, 0, 0]);
  });

  it('needs 6 record sectors for 1000 records', () => {
    const b = idBuild(Array.from({ length: 1000 }, (_, i) => entry(i + 1)));
    expect([b.recs.length, b.sectors]).toEqual([24000, 6]);
  });

  it.each<[IdEntry[], string]>([
    [[entry(2), entry(1)], 'The ID list must rise by ID, each ID once.'],
    [[entry(2), entry(2)], 'The ID list must rise by ID, each ID once.'],
    [[entry(16777216)], 'DMR ID 16777216 is outside 1-16777215.'],
    [[entry(0)], 'DMR ID 0 is outside 1-16777215.'],
  ])('refuses a list the radio could not search %#', (list, msg) => {
    expect(() => idBuild(list)).toThrow(msg);
  });

  it('refuses more IDs than the radio holds', () => {
    const list = Array.from({ length: LIM.idMax + 1 }, (_, i) => entry(i + 1));
    expect(() => idBuild(list)).toThrow('The radio holds ' + (326144).toLocaleString() + ' DMR IDs at most.');
  });
});

describe('idParse', () => {
  it('gives the built list back', () => {
    const own = [{ id: 7, call: 'ME', name: 'Mine' }];
    const bulk = [row(9, 'W1AW', 'United States', 'Hiram'), row(3, 'K1ABC'), row(7, 'OTHER')];
    const { list } = idMerge(own, bulk, 'all');
    const b = idBuild(list);
    expect(idParse(b.recs, b.n)).toEqual(list.map((e) => ({ id: e.id, call: e.call, name: e.name, c: '' })));
  });

  it('skips erased and zero IDs, stops at n and at the last whole record, and reads odd bytes as "?"', () => {
    const recs = new Uint8Array(24 * 4 + 10);
    recs.fill(0xff, 0, 24); // erased
    recs.set([5, 0, 0, 0x41, 0x07, 0x42, 0xff, 0x43], 24); // callsign ends at 0xFF
    recs.set([6, 0, 0], 48);
    recs.set([8, 0, 0], 72);
    expect(idParse(recs, 3)).toEqual([{ id: 5, call: 'A?B', name: '', c: '' }, { id: 6, call: '', name: '', c: '' }]);
    expect(idParse(recs, 99).map((r) => r.id)).toEqual([5, 6, 8]);
    expect(idParse(recs, Number.NaN)).toEqual([]);
  });

  it('never throws on random sectors', () => {
    const seed = Date.now() % 100000;
    const rnd = random(seed);
    try {
      for (let k = 0; k < 100; k++) {
        const recs = Uint8Array.from({ length: Math.floor(rnd() * 2 * IDS.SEC) }, () => Math.floor(rnd() * 256));
        const n = [Math.floor(rnd() * 600), -1, Infinity, 0][k % 4] ?? 0;
        for (const r of idParse(recs, n)) {
          expect(r.id).toBeGreaterThan(0);
          expect(r.id).toBeLessThan(0xffffff);
          expect(r.call).toMatch(/^[ -~]{0,7}$/);
          expect(r.name).toMatch(/^[ -~]{0,14}$/);
        }
      }
    } catch (e) {
      throw new Error(`seed ${seed}: ${String(e)}`);
    }
  });
});
