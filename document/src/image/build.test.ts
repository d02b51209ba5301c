import { describe, it, expect } from 'vitest';
import { newRec, newState, with_ } from '../core';
import type { Rec } from '../core';
import { buildImage } from './build';
import { parseImage } from './parse';
import { IMG, KEEP, KEEP_TN } from './area';
import { hex, txt, u16, unhex } from './bytes';
import { randomBytes, rng, sampleTgn, stateOf, stateWith } from './sample-states.fixture';

const erased = (b: Uint8Array): boolean => b.every((v) => v === 0xff);
const ch = (p: Partial<Rec> = {}): Rec => newRec({ name: 'CH', rx: 145_500_000, ...p });

describe('building the channel area', () => {
  it('writes one empty zone with an empty name as "Zone", and no members or records', () => {
    const built = buildImage(stateWith([['', []]]));
    const img = built.img;
    expect(img.length).toBe(IMG.SIZE);
    expect([txt(img, 0, 4), u16(img, 4), u16(img, 6)]).toEqual(['QLC1', 1, 0]);
    expect(hex(img.subarray(16, 40))).toBe(hex(new TextEncoder().encode('Zone')) + '00'.repeat(12) + '0000' + '0000' + 'ffffffff');
    expect(erased(img.subarray(40, 3088))).toBe(true);
    expect(erased(img.subarray(IMG.MEMB, IMG.TAIL))).toBe(true);
    expect(erased(img.subarray(IMG.TAIL))).toBe(true);
    expect(img.subarray(IMG.RXG_AT, IMG.RXG_AT + 16 * 56).every((v) => v === 0)).toBe(true);
    expect(built).toMatchObject({ recs: 0, members: 0, zones: 1, tgn: 0 });
  });

  it('stores a record in three zones once and reads it back shared', () => {
    const r = ch({ name: 'SHARED' });
    const other = ch({ name: 'OTHER' });
    const built = buildImage(stateWith([['A', [r]], ['B', [other, r]], ['C', [r]]]));
    const img = built.img;
    expect([u16(img, 6), built.recs, built.members]).toEqual([2, 2, 4]);
    expect([0, 1, 2, 3].map((i) => u16(img, IMG.MEMB + 2 * i))).toEqual([0, 1, 0, 0]);
    expect([0, 1, 2].map((z) => [u16(img, 32 + 24 * z), u16(img, 34 + 24 * z)])).toEqual([[0, 1], [1, 2], [3, 1]]);
    const read = parseImage(img);
    const [a, b, c] = read.zones;
    expect(Object.keys(read.recs).length).toBe(2);
    expect(a?.members[0]).toBe(b?.members[1]);
    expect(c?.members[0]).toBe(a?.members[0]);
    expect(read.recs[a!.members[0]!]?.name).toBe('SHARED');
  });

  it('writes the zone spare bytes and reads them back, erased ones as none', () => {
    const st = stateWith([['A', [ch()]], ['B', []]]);
    const img = buildImage(with_(st, { zones: with_(st.zones, { 0: { ...st.zones[0]!, x: [1, 0, 0xff, 7] } }) })).img;
    expect(hex(img.subarray(36, 40))).toBe('0100ff07');
    expect(parseImage(img).zones.map((z) => z.x)).toEqual([[1, 0, 0xff, 7], undefined]);
  });

  it('writes all 16 receive lists, cleaned and cut', () => {
    const st = newState();
    const img = buildImage(with_(st, { rxg: with_(st.rxg, { 15: { name: 'Long list name', tgs: [91, 0xffffff] } }) })).img;
    const o = IMG.RXG_AT + 15 * 56;
    expect(hex(img.subarray(o, o + 16))).toBe(hex(new TextEncoder().encode('Long lis')) + '5b000000' + 'ffffff00');
    expect(parseImage(img).rxg[15]).toEqual({ name: 'Long lis', tgs: [91, 0xffffff] });
  });

  it('stops on 512 talk group names and fills sectors 46 and 47 with 511', () => {
    const st = stateWith([['A', [ch()]]]);
    expect(() => buildImage(with_(st, { tgn: sampleTgn(rng(3), 512) }))).toThrow(
      `Not written: talk group names: ${(512).toLocaleString()} talk group names: the radio holds 511.`,
    );
    const built = buildImage(with_(st, { tgn: sampleTgn(rng(3), 511) }));
    expect(built.tgn).toBe(511);
    expect(parseImage(built.img).tgn.length).toBe(511);
  });

  it('puts kept areas of the right length back and leaves others erased', () => {
    const r = rng(11);
    const base: Record<string, string> = {};
    for (const a of KEEP) base[a.name] = hex(randomBytes(r, a.to - a.from));
    base.gap = base.gap!.slice(2); // one byte short
    base[KEEP_TN.name] = hex(randomBytes(r, 8192));
    const img = buildImage(with_(stateWith([['A', []]]), { base })).img;
    for (const a of KEEP) {
      const got = img.subarray(a.from, a.to);
      if (a.name === 'gap') expect(erased(got)).toBe(true);
      else expect(hex(got)).toBe(base[a.name]);
    }
    expect(hex(img.subarray(IMG.TGN))).toBe(base.tn);
  });

  it('keeps a foreign "tn" of a read area with nothing else kept, and writes a names table over it once the state has a name', () => {
    const img = buildImage(stateWith([['A', [ch()]]])).img;
    img.set(randomBytes(rng(12), 8192), IMG.TGN);
    const read = parseImage(img);
    expect(read.base?.tn).toBe(hex(img.subarray(IMG.TGN)));
    const st = stateOf(read);
    expect(hex(buildImage(st).img)).toBe(hex(img));
    const named = buildImage(with_(st, { tgn: [{ kind: 1, num: 91, name: 'World' }] })).img;
    expect(txt(named, IMG.TGN, 4)).toBe('QLTN');
    expect(parseImage(named).tgn).toEqual([{ kind: 1, num: 91, name: 'World' }]);
  });

  it('writes back bytes it does not interpret, and changes only what the editor changed', () => {
    const r = rng(21);
    const st = stateWith([['A', [ch({ name: 'ONE' }), ch({ name: 'TWO', mode: 1 })]], ['B', [ch({ name: 'THREE' })]]]);
    const img = buildImage(st).img;
    // What a newer firmware might have put there.
    for (const a of KEEP) img.set(randomBytes(r, a.to - a.from), a.from);
    img.set(randomBytes(r, 8192), IMG.TGN);
    img[IMG.RECS + 26] = img[IMG.RECS + 26]! | 0x80;
    img.set([9, 8, 7, 6, 5], IMG.RECS + 40 + 35);
    img[IMG.RECS + 80 + 28] = img[IMG.RECS + 80 + 28]! | 0xe0;
    img.set([1, 2, 3, 4], 16 + 20);

    const read = parseImage(img);
    expect(read.tn).toBe(hex(img.subarray(IMG.TGN)));
    expect(read.base?.tn).toBe(read.tn);
    const again = stateOf(read);
    expect(hex(buildImage(again).img)).toBe(hex(img));

    // Renaming one channel changes its name bytes and nothing else.
    const id = again.zones[0]!.members[1]!;
    const renamed = with_(again, { recs: { ...again.recs, [id]: { ...again.recs[id]!, name: 'TWO B' } } });
    const out = buildImage(renamed).img;
    const differ = [...out.keys()].filter((i) => out[i] !== img[i]);
    expect(differ).toEqual([IMG.RECS + 40 + 3, IMG.RECS + 40 + 4]);
  });

  it('keeps the header bytes 8 to 15 of a read area', () => {
    const img = buildImage(stateWith([['A', []]])).img;
    img.set(unhex('0102030405060708'), 8);
    const read = parseImage(img);
    expect(read.base?.h8).toBe('0102030405060708');
    expect(hex(buildImage(stateOf(read)).img.subarray(8, 16))).toBe('0102030405060708');
  });
});
