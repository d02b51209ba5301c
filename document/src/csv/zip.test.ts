import { describe, it, expect } from 'vitest';
import { unzip } from './zip';
import { deflateRaw, zipOf } from './zip.fixture';
import type { FixtureEntry } from './zip.fixture';

const enc = new TextEncoder();
const ENTRIES: FixtureEntry[] = [
  { name: 'stored.txt', data: 'plain text' },
  { name: 'deflated.xml', data: '<a>' + 'Zürich '.repeat(500) + '</a>', deflate: true },
  { name: 'streamed.xml', data: 'written with a descriptor', deflate: true, descriptor: true },
  { name: 'folder/', data: '' },
  { name: 'empty.xml', data: '', raw: true },
];

/** A copy of the bytes with some changed. */
const patched = (b: Uint8Array, at: number, ...values: number[]): Uint8Array => {
  const c = b.slice();
  c.set(values, at);
  return c;
};

describe('unzip', () => {
  it('reads stored, deflated and streamed entries by name, and nothing for a name it lacks', async () => {
    const zip = unzip(await zipOf(ENTRIES));
    expect(zip.names).toEqual(ENTRIES.map((e) => e.name));
    for (const e of ENTRIES) expect(await zip.text(e.name)).toBe(e.data);
    expect(await zip.text('missing.xml')).toBeUndefined();
  });

  it.each([0, 40_000, 0xffff])('finds the end record behind an archive comment of %i bytes', async (n) => {
    const zip = unzip(await zipOf(ENTRIES.slice(0, 1), { comment: new Uint8Array(n).fill(0x20) }));
    expect(await zip.text('stored.txt')).toBe('plain text');
  });

  it.each([
    ['no bytes', new Uint8Array()],
    ['text', enc.encode('Location,Name,Frequency\r\n1,Calling,146.52\r\n')],
    ['an end record signature too far from the end', new Uint8Array([0x50, 0x4b, 0x05, 0x06, ...new Uint8Array(22 + 0xffff)])],
  ])('fails with "not a zip file" for %s', (_, bytes) => {
    expect(() => unzip(bytes)).toThrow(/^not a zip file$/);
  });

  it('fails for a file cut short, whose end record is gone', async () => {
    const bytes = await zipOf(ENTRIES);
    expect(() => unzip(bytes.subarray(0, bytes.length - 30))).toThrow(/^not a zip file$/);
  });

  it('fails with the method for an entry compressed otherwise, and still reads the others', async () => {
    const zip = unzip(await zipOf([{ name: 'a.xml', data: 'BZh9', method: 12 }, ENTRIES[0]!]));
    await expect(zip.text('a.xml')).rejects.toThrow(/^compression 12$/);
    expect(await zip.text('stored.txt')).toBe('plain text');
  });

  it('keeps the entries read before a damaged directory entry', async () => {
    const bytes = await zipOf(ENTRIES);
    const dir = new TextDecoder('latin1').decode(bytes);
    const second = dir.indexOf('PK\x01\x02', dir.indexOf('PK\x01\x02') + 1);
    const zip = unzip(patched(bytes, second, 0));
    expect(zip.names).toEqual(['stored.txt']);
  });

  it.each([
    ['its local header is not where the directory says', (b: Uint8Array) => patched(b, 0, 0)],
    ['its data run past the end of the file', (b: Uint8Array) => patched(b, b.length - 22 - 46 - 10 + 20, 0xff, 0xff, 0xff, 0x0f)],
  ])('fails with the entry\'s name when %s', async (_, damage) => {
    const zip = unzip(damage(await zipOf(ENTRIES.slice(0, 1))));
    await expect(zip.text('stored.txt')).rejects.toThrow(/^stored.txt is damaged$/);
  });

  it('fails with the entry\'s name when its deflate data are damaged', async () => {
    const data = await deflateRaw(enc.encode('<sheetData>' + '<row/>'.repeat(200) + '</sheetData>'));
    const zip = unzip(await zipOf([{ name: 'xl/worksheets/sheet1.xml', data: patched(data, 0, 0xff, 0xff), raw: true }]));
    await expect(zip.text('xl/worksheets/sheet1.xml')).rejects.toThrow(/^xl\/worksheets\/sheet1.xml is damaged$/);
  });

  it('cuts a long entry name in its sentence', async () => {
    const name = 'x'.repeat(300) + '.xml';
    const zip = unzip(await zipOf([{ name, data: 'BZh9', method: 12 }, { name: name + '2', data: new Uint8Array([0xff]), raw: true }]));
    await expect(zip.text(name + '2')).rejects.toThrow(/^x{79}\u2026 is damaged$/);
  });
});
