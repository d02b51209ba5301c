import { describe, it, expect } from 'vitest';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { idBuild, idBuildList, idMerge, idMergeList, radioIdRows } from '../image';
import type { Contact } from '../core';
import { decodeText } from './decode';
import { parseCsv } from './records';
import { radioIdOf } from './radioid';
import { csvHead, readRadioId } from './radioid-bytes';
import { int, pick, seeded } from '../../../tests/support/random';
import type { Rand } from '../../../tests/support/random';
import { users, usersCsv, variedFile } from '../../../tests/support/radioid';

const utf8 = (s: string): Uint8Array => new TextEncoder().encode(s);
const bytesEqual = (a: Uint8Array, b: Uint8Array): boolean => Buffer.from(a).equals(Buffer.from(b));

/** What the general reader makes of the bytes. */
function general(bytes: Uint8Array) {
  const t = parseCsv(decodeText(bytes));
  return { t, ...radioIdOf(t.header, t.rows) };
}

/** Contacts of the user, some with IDs the list has, some that no record could hold. */
function contacts(r: Rand, ids: readonly number[]): Contact[] {
  return Array.from({ length: int(r, 0, 6) }, () => ({
    id: r() < 0.6 && ids.length ? pick(r, ids) : pick(r, [0, 16777216, int(r, 1, 16777215)]),
    call: pick(r, ['ME', 'MÉ', 'x'.repeat(9)]),
    name: pick(r, ['Mine', 'Jürgen Müller-Lüdenscheidt', '']),
  }));
}

/** The byte reader gives what the general reader gives, and the same database bytes. */
function same(bytes: Uint8Array, r: Rand): void {
  const g = general(bytes);
  const fast = readRadioId(bytes);
  expect(radioIdRows(fast.list)).toEqual(g.list);
  expect(fast.skipped).toEqual(g.skipped);
  expect(csvHead(bytes)).toEqual({ sep: g.t.sep, header: g.t.header, headerLine: g.t.headerLine });
  const own = contacts(r, g.list.map((e) => e.id));
  for (const keep of ['all', 'usca', 'na']) {
    const want = idMerge(own, g.list, keep);
    const merged = idMergeList(own, fast.list, keep);
    expect(merged.cut).toBe(want.cut);
    const built = idBuildList(merged);
    const wanted = idBuild(want.list);
    expect([bytesEqual(built.recs, wanted.recs), bytesEqual(built.head, wanted.head), built.n, built.sectors])
      .toEqual([true, true, wanted.n, wanted.sectors]);
  }
}

describe('readRadioId', () => {
  it.each<[string, string, [number, string, string, string][], number[]]>([
    ['quoted cells and CR LF',
      'RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\r\n3100001," w1aw ","Hiram ""Doc""",  "Maxim","Hartford, CT",CT,United States\r\n',
      [[3100001, 'W1AW', 'Hiram "Doc" M', 'United States']], []],
    ['no LAST_NAME column, a name over two lines',
      'RADIO_ID,CALLSIGN,FIRST_NAME,CITY,STATE,COUNTRY\n1023106,VE3BRA,"Caribbean\nClub",Bowmanville,Ontario,Canada\nx,K1,Al,,,\n',
      [[1023106, 'VE3BRA', 'Caribbean\nClub', 'Canada']], [4]],
    ['names and callsigns beyond ASCII, kept as they are',
      'RADIO_ID;CALLSIGN;FIRST_NAME;LAST_NAME;COUNTRY\n2621234;dl1äbc;\u00a0Jürgen\u00a0;Ødegaard;Germany\n2621235;ﬁ1x;😀;😀;\n',
      [[2621234, 'DL1ÄBC', 'Jürgen Ø', 'Germany'], [2621235, 'FI1X', '😀 \ud83d', '']], []],
  ])('reads %s', (_, text, rows, skippedLines) => {
    const got = readRadioId(utf8(text));
    expect(radioIdRows(got.list).map((e) => [e.id, e.call, e.name, e.c])).toEqual(rows);
    expect(got.skipped).toEqual(skippedLines.map((line) => ({ line, reason: 'no ID' })));
  });

  it.each(['', ';;;\n', ' \r\n\t\n', '"', 'RADIO_ID'])('gives what the general reader gives on a file without a row: %j', (text) => {
    seeded(1, (r) => same(utf8(text), r));
  });

  it('gives what the general reader gives on varied files', () => {
    for (let seed = 1; seed <= 300; seed++) seeded(seed, (r) => same(variedFile(r, int(r, 0, 40)), r));
  });

  it('gives what the general reader gives on a realistic list, and on one of lines shorter than it expects', () => {
    seeded(7, (r) => same(usersCsv(users(r, 5000)), r));
    seeded(8, (r) => same(utf8('RADIO_ID,CALLSIGN\n' + Array.from({ length: 3000 }, (_, i) => `${i + 1},${i % 7 ? 'k' : 'ß'}`).join('\n')), r));
  });

  const real = '/work/shared/data/radioid';
  const realFiles = existsSync(real) ? readdirSync(real).filter((f) => /\.csv$/i.test(f)) : [];
  it.skipIf(!realFiles.length)('gives what the general reader gives on the real RadioID files', () => {
    for (const f of realFiles) {
      const bytes = new Uint8Array(readFileSync(join(real, f)));
      seeded(1, (r) => same(bytes, r));
      expect(readRadioId(bytes).list.n).toBeGreaterThan(0);
    }
  });
});
