import { describe, it, expect } from 'vitest';
import { existsSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { xlsxToCsv, isWorkbook, partName, COLS_MAX, ROWS_MAX } from './xlsx';
import { parseCsv } from './records';
import { bookOf, bookEntries, deflateBomb, letters, sheetOf, zipOf } from './zip.fixture';
import type { FixtureBook, WriterStyle } from './zip.fixture';

// A CHIRP export in small: a comma, doubled quotes and a line break inside fields, accents,
// a code with a leading zero, sparse columns and a sparse location.
const SOURCE = [
  'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,DtcsCode,Mode,Skip,Comment',
  '0,Calling,146.52,,0.6,,88.5,023,FM,,2 m FM calling',
  '1,"W1AW, club",147,+,0.6,Tone,100,023,FM,S,"say ""hi"""',
  '2,Réseau,442.1,-,5,TSQL,88.5,754,NFM,,"two\r\nlines"',
  '250,Sparse,1296.1,,,,,,,,',
  '7,,0.3,,,,,,AM,,',
].join('\r\n') + '\r\n';

const table = (text: string): string[][] => {
  const t = parseCsv(text);
  return [t.header as string[], ...t.rows.map((r) => r.fields as string[])];
};

/** A workbook of one or more sheets, the first holding `rows`. */
function book(rows: string, more: Partial<FixtureBook> = {}): Promise<Uint8Array> {
  return bookOf({ sheets: [{ name: 'Sheet1', part: 'xl/worksheets/sheet1.xml', rows }], ...more });
}

/** CSV of a sheet whose first row is the given cells. */
const oneRow = async (cells: string, shared?: string[]): Promise<string> =>
  xlsxToCsv(await book(`<row r="1">${cells}</row>`, { shared }));

describe('xlsxToCsv: workbooks from several writers', () => {
  interface Writer {
    readonly style: WriterStyle;
    readonly book: Omit<FixtureBook, 'sheets' | 'shared'>;
    readonly part?: string;
    readonly target?: string;
  }
  const writers: Record<string, Writer> = {
    'a spreadsheet program (shared strings, numbers as numbers, deflated)':
      { style: { shared: true, numbers: true, refs: true }, book: { deflate: true } },
    'a streaming library (data descriptors, folder entries)':
      { style: { shared: true, numbers: true, refs: true }, book: { deflate: true, descriptor: true, folders: true } },
    'a library writing inline strings, stored entries, absolute targets, no references':
      { style: { numbers: true }, book: {}, target: '/xl/worksheets/sheet1.xml' },
    'a writer with prefixed elements and text only':
      { style: { shared: true, refs: true, prefix: 'x' }, book: { deflate: true, prefix: 'x' } },
    'a workbook whose first sheet is stored as sheet3.xml':
      { style: { shared: true, numbers: true, refs: true }, book: { deflate: true }, part: 'xl/worksheets/sheet3.xml' },
  };
  it.each(Object.entries(writers))('%s reads the rows of its CSV', async (_, w) => {
    const { rows, shared } = sheetOf(table(SOURCE), w.style);
    const notes = sheetOf([['Not this sheet']], w.style);
    const first = { name: 'Channels', part: w.part ?? 'xl/worksheets/sheet1.xml', target: w.target, rows };
    const sheets = w.part ? [first, { name: 'Notes', part: 'xl/worksheets/sheet1.xml', rows: notes.rows }] : [first];
    const text = await xlsxToCsv(await bookOf({ ...w.book, sheets, shared: w.style.shared ? shared : undefined }));
    expect(table(text)).toEqual(table(SOURCE));
  });

  // Real files, written by a spreadsheet program and by a library from one CHIRP export.
  // The shared data folder lies beside the checkout (or beside the folder of work trees).
  const real = [1, 2].map((up) => resolve(import.meta.dirname, '../../..', '../'.repeat(up), 'shared/data'))
    .find((d) => existsSync(join(d, 'xlsx'))) ?? '';
  it.skipIf(!real)('real workbooks read the rows of the CSV they were made from', async () => {
    const csv = table(readFileSync(join(real, 'chirp/chirp-made-variety.csv'), 'utf8'));
    const latin1 = (s: string): string => new TextDecoder('windows-1252').decode(new TextEncoder().encode(s));
    // A spreadsheet types "023" as 23 and 146.520000 as 146.52: numbers compare as numbers. The
    // office suite read the CSV as Latin-1 when it made its file, so its accents are stored so.
    const same = (a: string, b: string): boolean =>
      a === b || a === latin1(b) || (a.trim() !== '' && b.trim() !== '' && Number(a) === Number(b));
    const read = async (file: string): Promise<string[][]> =>
      table(await xlsxToCsv(new Uint8Array(readFileSync(join(real, 'xlsx', file)))));
    const library = await read('exceljs-chirp-sharedstrings.xlsx');
    const office = await read('lo-chirp-made-variety.xlsx');
    // The library's file holds one row more, of sums stored with their binary noise.
    expect(library.pop()).toEqual(['300', 'Noise', '145.3', '+', '0.3', '', '88.5', '88.5', '023', 'NN', 'FM', '5', '',
      '145.1+0.2 and 0.1+0.2 computed', '', '', '', '']);
    for (const [file, got] of [['library', library], ['office', office]] as const) {
      const differ = got.flatMap((line, r) => line.flatMap((f, c) =>
        same(f, csv[r]?.[c] ?? '') ? [] : [`${file} line ${r + 1} column ${c + 1}: ${f} for ${csv[r]?.[c]}`]));
      expect(differ).toEqual([]);
      expect(got.length).toBe(csv.length);
    }
  });
});

describe('xlsxToCsv: cells', () => {
  const cases: [string, string, string[]?][] = [
    ['<c r="A1"><v>146.52000000000001</v></c>', '146.52'],
    ['<c r="A1"><v>1.4652E2</v></c>', '146.52'],
    ['<c r="A1"><v>-0.30000000000000004</v></c>', '-0.3'],
    ['<c r="A1"><v>145.29999999999998</v></c><c r="B1"><v>5.00</v></c><c r="C1"><v>12345678901234567</v></c>', '145.3,5,12345678901234600'],
    ['<c r="A1"><v>1e999</v></c><c r="B1"><v>-0</v></c><c r="C1"><v>1.</v></c>', '1e999,0,1'],
    ['<c r="A1" t="str"><v>146.52000000000001</v></c>', '146.52000000000001'],
    ['<c r="A1" t="n"><v>023</v></c>', '23'],
    ['<c r="A1" t="b"><v>0</v></c><c r="B1" t="b"><v>1</v></c>', 'FALSE,TRUE'],
    // Dates stay the serial day number; a date typed as text stays the text.
    ['<c r="A1" s="3"><v>45292</v></c><c r="B1" t="d"><v>2024-01-01T00:00:00Z</v></c>', '45292,2024-01-01T00:00:00Z'],
    ['<c r="A1" t="e"><v>#N/A</v></c>', '#N/A'],
    ['<c r="A1" t="inlineStr"><is><t>a, b</t></is></c>', '"a, b"'],
    ['<c r="A1" t="inlineStr"><is><t>two\nlines</t></is></c>', '"two\nlines"'],
    ['<c r="A1" t="inlineStr"><is><t>&lt;say &quot;hi&quot;&gt; &amp; &#233;&#x263A;</t></is></c>', '"<say ""hi""> & é\u263a"'],
    ['<c r="A1" t="s"><v>1</v></c><c r="B1" t="s"><v>7</v></c><c r="C1" t="s"><v></v></c><c r="D1" t="s"><v>0</v></c>', 'second,,,first', ['<si><t>first</t></si>', '<si><t>second</t></si>']],
    // Rich text runs are joined; the phonetic reading is not text of the cell.
    ['<c r="A1" t="s"><v>0</v></c>', 'Tokyo Tower',
      ['<si><r><rPr><b/></rPr><t>Tokyo</t></r><r><t xml:space="preserve"> Tower</t></r><rPh sb="0" eb="2"><t>TOUKYOU</t></rPh></si>']],
    ['<c r="A1"><v>1</v></c><c r="D1"><v>4</v></c>', '1,,,4'],
    ['<c><v>1</v></c><c/><c><v>3</v></c>', '1,,3'],
    ['<c r="B1"><v>2</v></c><c><v>3</v></c>', ',2,3'],
    ['<c r="A1"><f>SUM(B1:C1)</f><v>5</v></c>', '5'],
    // Cells without a value, or with only a style, do not make a row wider.
    ['<c r="A1"><v>1</v></c><c r="C1" t="s"/><c r="E1" s="2"/><c r="F1" t="inlineStr"><is><t></t></is></c>', '1'],
  ];
  it.each(cases)('%s gives %j', async (cells, want, shared) => expect(await oneRow(cells, shared)).toBe(want));

  it('keeps cells up to column XFD and leaves out those beyond, whatever the reference asks for', async () => {
    const text = await oneRow('<c r="A1"><v>1</v></c><c r="XFE1"><v>2</v></c><c r="ZZZZZZZZZZZZZZZZZZZZZZZZZZZZ1"><v>3</v></c>' +
      '<c><v>4</v></c><c r="XFD1"><v>5</v></c>');
    expect(text.split(',')).toHaveLength(COLS_MAX);
    expect(text.startsWith('1,,')).toBe(true);
    expect(text.endsWith(',,5')).toBe(true);
  });
});

describe('xlsxToCsv: rows', () => {
  it('writes a line per row, leaves missing rows out, widens every line to the widest and drops empty rows at the end', async () => {
    const rows = '<row r="1"><c r="A1"><v>1</v></c></row><row r="2"/><row r="5"><c r="C5"><v>3</v></c></row>' +
      '<row r="6"><c r="A6" s="2"/></row><row r="7"/>';
    expect(await xlsxToCsv(await book(rows))).toBe('1,,\r\n,,\r\n,,3');
  });

  it('gives no text for a sheet without rows', async () => {
    expect(await xlsxToCsv(await book(''))).toBe('');
  });
});

describe('xlsxToCsv: finding the first sheet', () => {
  const sheet = (n: number): string => `<row r="1"><c r="A1" t="inlineStr"><is><t>sheet ${n}</t></is></c></row>`;

  it('takes the first sheet in the workbook order wherever its part lies', async () => {
    const bytes = await bookOf({ sheets: [
      { name: 'First', part: 'xl/worksheets/sheet3.xml', rows: sheet(3) },
      { name: 'Second', part: 'xl/worksheets/sheet1.xml', rows: sheet(1) },
    ] });
    expect(await xlsxToCsv(bytes)).toBe('sheet 3');
  });

  it.each([
    ['/xl/worksheets/sheet2.xml', 'xl/worksheets/sheet2.xml'],
    ['worksheets/sheet2.xml', 'xl/worksheets/sheet2.xml'],
    ['./worksheets/sheet2.xml', 'xl/worksheets/sheet2.xml'],
  ])('target %s names %s', (target, part) => expect(partName(target)).toBe(part));

  it('falls back to sheet1.xml when the workbook part is missing', async () => {
    const entries = bookEntries({ sheets: [{ name: 'S', part: 'xl/worksheets/sheet1.xml', rows: sheet(1) }] })
      .filter((e) => e.name !== 'xl/workbook.xml');
    expect(await xlsxToCsv(await zipOf(entries))).toBe('sheet 1');
  });

  it.each([
    ['the first sheet part is missing', { name: 'S', part: 'xl/worksheets/sheet3.xml', target: 'worksheets/gone.xml', rows: '' }],
    ['nothing names a sheet and there is no sheet1.xml', { name: 'S', part: 'xl/worksheets/other.xml', target: '', rows: '' }],
  ])('fails with "no worksheet in it" when %s', async (_, s) => {
    await expect(xlsxToCsv(await bookOf({ sheets: [s] }))).rejects.toThrow(/^no worksheet in it$/);
  });
});

describe('isWorkbook', () => {
  const zip = new Uint8Array([0x50, 0x4b, 0x03, 0x04, 0]);
  const text = new TextEncoder().encode('Name,Freq');
  it.each([
    ['list.xlsx', text, true],
    ['LIST.XLSX', zip, true],
    ['macros.xlsm', zip, true],
    ['template.xltx', zip, true],
    ['macros.xlsm', text, false],
    ['list.csv', zip, false],
  ] as const)('%s (%#) is a workbook: %s', (name, bytes, want) => expect(isWorkbook(name, bytes)).toBe(want));
});

describe('xlsxToCsv: damaged and hostile workbooks', () => {
  const one = '<row r="1"><c r="A1" t="inlineStr"><is><t>kept</t></is></c></row>';

  it.each([
    ['a workbook cut short', async () => (await book(one, { deflate: true })).subarray(0, 300), /^not a zip file$/],
    ['a picture named .xlsx', async () => new Uint8Array(4096).fill(0x89), /^not a zip file$/],
    ['a sheet whose deflate data are damaged', async () => {
      const entries = bookEntries({ sheets: [{ name: 'S', part: 'xl/worksheets/sheet1.xml', rows: one }], deflate: true });
      const bytes = await zipOf(entries);
      const at = new TextDecoder('latin1').decode(bytes).indexOf('xl/worksheets/sheet1.xml') + 24;
      bytes.fill(0xff, at, at + 8);
      return bytes;
    }, /^xl\/worksheets\/sheet1.xml is damaged$/],
  ])('gives a sentence for %s', async (_, bytes, want) => {
    await expect(xlsxToCsv(await bytes())).rejects.toThrow(want);
  });

  // Inflating 64 MB takes a while in the test runner's streams; the figures are in the workbook benchmark.
  it('stops a sheet part that inflates without end at the cap', { timeout: 60_000 }, async () => {
    const bytes = await zipOf([{ name: 'xl/worksheets/sheet1.xml', data: deflateBomb(4096), raw: true }]);
    await expect(xlsxToCsv(bytes)).rejects.toThrow(/^xl\/worksheets\/sheet1.xml unpacks to more than 64 MB$/);
  });

  it('leaves out a cell whose reference asks for some 300 million columns and reads the rest', async () => {
    const rows = Array.from({ length: 1000 }, (_, i) => `<row><c r="ZZZZZZ${i + 1}"><v>1</v></c><c r="A${i + 1}"><v>${i}</v></c></row>`);
    const text = await xlsxToCsv(await book(rows.join(''), { deflate: true }));
    expect(text.split('\r\n')).toEqual(Array.from({ length: 1000 }, (_, i) => String(i)));
  });

  it('refuses a sheet whose lines, widened to the widest row, would make a text too large to hold', async () => {
    // Each row reaches column XFD: 5,000 rows of 16,384 fields.
    const rows = Array.from({ length: 5000 }, (_, i) => `<row><c r="XFD${i + 1}"><v>1</v></c></row>`).join('');
    await expect(xlsxToCsv(await book(rows, { deflate: true }))).rejects.toThrow(/^the first sheet comes to more than 64 MB as CSV$/);
  });

  it('refuses one long shared string repeated across the sheet before copying it', async () => {
    const long = 'x'.repeat(1 << 20);
    const cells = Array.from({ length: 100 }, (_, i) => `<c r="${letters(i)}1" t="s"><v>0</v></c>`).join('');
    await expect(xlsxToCsv(await book(`<row>${cells}</row>`, { shared: [`<si><t>${long}</t></si>`], deflate: true })))
      .rejects.toThrow(/more than 64 MB as CSV/);
  });

  it(`refuses a sheet of more than ${ROWS_MAX.toLocaleString()} rows`, async () => {
    const rows = '<row/>'.repeat(ROWS_MAX + 1);
    await expect(xlsxToCsv(await book(rows))).rejects.toThrow(`more than ${ROWS_MAX.toLocaleString()} rows in the first sheet`);
  });

  it('reads on to the end of the text for an element left open, and stops at a tag never closed', async () => {
    const open = await oneRow('<c r="A1"><v>1</v></c><c r="B1" t="inlineStr"><is><t>open' + '<t>'.repeat(50_000));
    expect([open.slice(0, 9), open.length]).toEqual(['1,open<t>', 6 + 3 * 50_000]);
    const unclosed = await xlsxToCsv(await book('<row r="1"><c r="A1"><v>2</v></c></row>' + '<row <c '.repeat(50_000)));
    expect(unclosed).toBe('2');
  });
});
