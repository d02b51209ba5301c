import { describe, it, expect } from 'vitest';
import { tgnKey } from '../core';
import type { TalkGroupName } from '../core';
import { buildTgn, parseTgn } from './tgn-table';
import { hex, p16, p32, putTxt } from './bytes';
import { rng, sampleTgn } from './sample-states.fixture';

describe('talk group names table', () => {
  it('writes the head and the names sorted by key, then erased bytes', () => {
    const list: TalkGroupName[] = [
      { kind: 2, num: 10, name: 'P25 ten' },
      { kind: 1, num: 91, name: 'World wide and more' },
    ];
    const b = buildTgn(list);
    expect(b.length).toBe(8192);
    expect(hex(b.subarray(0, 16))).toBe('514c544e' + '0200' + '1000' + '00'.repeat(8));
    expect(hex(b.subarray(16, 48))).toBe(
      '5b000001' + hex(new TextEncoder().encode('World wide a')) + '0a000002' + hex(new TextEncoder().encode('P25 ten')) + '0000000000',
    );
    expect(b.subarray(48).every((v) => v === 0xff)).toBe(true);
    expect(parseTgn(b)).toEqual({
      tgn: [{ kind: 1, num: 91, name: 'World wide a' }, { kind: 2, num: 10, name: 'P25 ten' }],
      notes: [],
    });
  });

  it('fills sectors 46 and 47 to the last byte with 511 names', () => {
    const list = sampleTgn(rng(7), 511);
    const b = buildTgn(list);
    const last = [...list].sort((a, c) => tgnKey(c) - tgnKey(a))[0]!;
    const row = new Uint8Array(16);
    p32(row, 0, tgnKey(last));
    putTxt(row, 4, last.name, 12);
    expect(hex(b.subarray(8176))).toBe(hex(row));
    expect(parseTgn(b)?.tgn.length).toBe(511);
    expect(parseTgn(b)?.notes).toEqual([]);
  });

  it('keeps the highest number of each kind', () => {
    const top: TalkGroupName[] = [
      { kind: 1, num: 16777215, name: 'DMR top' },
      { kind: 2, num: 65535, name: 'P25 top' },
      { kind: 3, num: 65535, name: 'NXDN top' },
    ];
    expect(parseTgn(buildTgn(top))).toEqual({ tgn: top, notes: [] });
  });

  it('refuses more than 511 names', () => {
    expect(() => buildTgn(sampleTgn(rng(8), 512))).toThrow(`${(512).toLocaleString()} talk group names: the radio holds 511.`);
  });

  const notTables: [string, (b: Uint8Array) => void][] = [
    ['erased bytes', (b) => b.fill(0xff)],
    ['another magic', (b) => putTxt(b, 0, 'QLTX', 4)],
    ['another record size', (b) => (b[6] = 24)],
    ['a record size with a high byte', (b) => (b[7] = 1)],
  ];
  it.each(notTables)('finds no table in %s', (_n, spoil) => {
    const b = buildTgn([{ kind: 1, num: 9, name: 'Local' }]);
    spoil(b);
    expect(parseTgn(b)).toBeUndefined();
  });

  it('leaves out rows it cannot use, each with a note, and reads at most 511', () => {
    const b = buildTgn(sampleTgn(rng(9), 511));
    p16(b, 4, 600);
    p32(b, 16, 4 * 16777216 + 5); // kind 4
    p32(b, 32, 2 * 16777216 + 70000); // P25 above 65535
    p32(b, 48, 1 * 16777216); // number 0
    b.fill(0, 64 + 4, 64 + 16); // empty name
    const t = parseTgn(b);
    expect(t?.tgn.length).toBe(507);
    expect(t?.notes).toEqual([
      `names table says ${(600).toLocaleString()} names: 511 read`,
      'talk group name 1: not understood, left out',
      'talk group name 2: not understood, left out',
      'talk group name 3: not understood, left out',
      'talk group name 4: not understood, left out',
    ]);
  });
});
