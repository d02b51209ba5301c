import { describe, it, expect } from 'vitest';
import { newId, newRec, newState, with_ } from '../core';
import type { Rec } from '../core';
import { buildImage } from './build';
import { parseImage } from './parse';
import { IMG } from './area';
import { p16, p32, putTxt, u16 } from './bytes';
import { sectorsToRead, recordSectors } from './sectors';
import { rng, sampleState, stateWith } from './sample-states.fixture';

const ch = (name: string): Rec => newRec({ name, rx: 145_500_000 });
const zoneAt = (z: number): number => 16 + 24 * z;

describe('reading the channel area', () => {
  it('reads a zone whose member range ends at 4097 as empty, and the others normally', () => {
    const img = buildImage(stateWith([['A', [ch('a1'), ch('a2')]], ['BAD', [ch('b1')]], ['C', [ch('c1')]]])).img;
    p16(img, zoneAt(1) + 16, 4000);
    p16(img, zoneAt(1) + 18, 97);
    const read = parseImage(img);
    expect(read.zones.map((z) => [z.name, z.members.length])).toEqual([['A', 2], ['BAD', 0], ['C', 1]]);
    expect(read.notes).toEqual(['zone "BAD": its member list is out of range, read as empty']);
    p16(img, zoneAt(1) + 16, 4097);
    p16(img, zoneAt(1) + 18, 0);
    expect(parseImage(img).notes).toEqual(['zone "BAD": its member list is out of range, read as empty']);
  });

  it('reads an empty zone after a full member list without a note', () => {
    const r = ch('r');
    const st = with_(newState(), {
      zones: [{ id: newId(), name: 'Full', members: Array(4096).fill(r.id) }, { id: newId(), name: 'Empty', members: [] }],
      recs: { [r.id]: r },
    });
    const img = buildImage(st).img;
    expect(u16(img, zoneAt(1) + 16)).toBe(4096);
    const read = parseImage(img);
    expect([read.notes, read.zones.map((z) => z.members.length)]).toEqual([[], [4096, 0]]);
  });

  it('skips entries pointing past the records or at free records, with notes', () => {
    const img = buildImage(stateWith([['', [ch('a'), ch('b'), ch('c')]]])).img;
    p16(img, IMG.MEMB + 2, 4000);
    p32(img, IMG.RECS + 2 * 40 + 14, 0xffffffff);
    const read = parseImage(img);
    expect(read.zones[0]?.members.map((id) => read.recs[id]?.name)).toEqual(['a']);
    expect(read.notes).toEqual([
      'zone "Zone" #2: record 4000 out of range, skipped',
      'zone "Zone" #3: points at a free record, skipped',
    ]);
  });

  it('reads at most 128 zones', () => {
    const img = buildImage(stateWith([['A', []]])).img;
    p16(img, 4, 300);
    const read = parseImage(img);
    expect(read.zones.length).toBe(128);
    // Zone entries 2 to 128 are erased, so each has an out-of-range member list and a note.
    expect(read.notes[0]).toBe(`header says ${(300).toLocaleString()} zones: 128 read`);
    expect(read.notes.length).toBe(128);
    expect([read.zones[1]?.name, read.notes[1]]).toEqual(['Zone', 'zone "Zone": its member list is out of range, read as empty']);
  });

  it('takes receive list talk groups that are set and fit 24 bits, in slot order', () => {
    const img = buildImage(newState()).img;
    const o = IMG.RXG_AT + 56;
    putTxt(img, o, 'LIST', 8);
    [5, 0, 0xffffffff, 0x1000000, 0xffffff, 7].forEach((t, j) => p32(img, o + 8 + 4 * j, t));
    expect(parseImage(img).rxg[1]).toEqual({ name: 'LIST', tgs: [5, 0xffffff, 7] });
  });

  it('gives names but no zones without the header, and keeps no bytes of an erased area', () => {
    const img = buildImage(with_(newState(), { tgn: [{ kind: 3, num: 5, name: 'N5' }] })).img;
    img.fill(0xff, 0, 4096);
    const read = parseImage(img);
    expect(read).toMatchObject({ found: false, zones: [], recs: {}, tgn: [{ kind: 3, num: 5, name: 'N5' }], base: undefined });
    expect(read.rxg.length).toBe(16);
    const plain = parseImage(buildImage(newState()).img);
    expect([plain.found, plain.base, plain.tn]).toEqual([true, undefined, undefined]);
    expect(parseImage(new Uint8Array(IMG.SIZE).fill(0xff))).toMatchObject({ found: false, tn: undefined, tgn: [] });
  });

  it('reads through a reader of sectors just as from the whole image, reading only what it needs', () => {
    const st = sampleState(rng(5), { zones: 20, recs: 300, entries: 2100, tgn: 30 });
    const img = buildImage(st).img;
    const read: Uint8Array[] = [];
    const sector = (s: number): Uint8Array => (read[s] ??= img.slice(s * 4096, s * 4096 + 4096));
    const first = sectorsToRead(sector(0));
    expect(first.sectors).toEqual([0, 1, 2]);
    const members = new Map(first.sectors.map((s) => [s, sector(s)]));
    for (const s of recordSectors(first.mx, members)) sector(s);
    // 300 records lie in sectors 3 to 5; nothing between them and the tail is read.
    expect(Object.keys(read).map(Number)).toEqual([0, 1, 2, 3, 4, 5, 42, 43, 44, 45, 46, 47]);
    const reader = (o: number, n: number): Uint8Array => {
      const out = new Uint8Array(n).fill(0xff);
      for (let i = 0; i < n; i++) {
        const s = read[Math.floor((o + i) / 4096)];
        if (s) out[i] = s[(o + i) % 4096]!;
      }
      return out;
    };
    const whole = parseImage(img);
    const partial = parseImage(reader);
    const shape = (r: typeof whole): unknown => ({
      ...r,
      zones: r.zones.map((z) => ({ ...z, id: '', members: z.members.map((id) => ({ ...r.recs[id], id: '' })) })),
      recs: Object.keys(r.recs).length,
    });
    expect(shape(partial)).toEqual(shape(whole));
  });

  it('reads a short image as if the rest were erased', () => {
    const img = buildImage(stateWith([['A', [ch('a')]]])).img;
    const read = parseImage(img.subarray(0, IMG.TAIL));
    expect(read.zones[0]?.members.length).toBe(1);
    expect(read.base).toBeUndefined();
  });
});
