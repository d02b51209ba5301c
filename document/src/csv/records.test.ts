import { describe, it, expect } from 'vitest';
import { splitRecords, parseCsv, csvSteps } from './records';
import { finish } from './steps';
import { decodeText } from './decode';
import { seeded } from '../../../tests/support/random';

const fields = (text: string, sep = ','): string[][] => splitRecords(text, sep).map((r) => [...r.fields]);
const lines = (text: string, sep = ','): number[] => splitRecords(text, sep).map((r) => r.line);


describe('splitRecords', () => {
  const cases: [string, string, string[][]][] = [
    ['plain LF', 'a,b\nc,d\n', [['a', 'b'], ['c', 'd']]],
    ['CRLF', 'a,b\r\nc,d\r\n', [['a', 'b'], ['c', 'd']]],
    ['a last line without a line end', 'a,b\r\nc,d', [['a', 'b'], ['c', 'd']]],
    ['a quoted field with a separator', '"x,y",z\n', [['x,y', 'z']]],
    ['doubled quotes', '"say ""hi""",z', [['say "hi"', 'z']]],
    ['a quoted field with line breaks', '"one\r\ntwo\nthree",z', [['one\r\ntwo\nthree', 'z']]],
    ['text after a closing quote', '"abc"def,g', [['abcdef', 'g']]],
    ['white space before an opening quote', 'a,  "b,c"', [['a', 'b,c']]],
    ['a quote inside a field', 'ab"c,d', [['ab"c', 'd']]],
    ['fields are not trimmed', ' a , b ', [[' a ', ' b ']]],
    ['rows of only separators are not records', 'a,b\n,,\n , \n\nc,d', [['a', 'b'], ['c', 'd']]],
    ['an unterminated quote runs to the end', 'a,"b\nc', [['a', 'b\nc']]],
    ['an empty last field', 'a,', [['a', '']]],
    ['another separator', 'a;b,c\n', [['a', 'b,c']]],
    ['empty text', '', []],
  ];
  it.each(cases)('%s', (_, text, want) => {
    expect(fields(text, text.includes(';') ? ';' : ',')).toEqual(want);
  });

  it('reads a long run of quotes inside a field as one field', () => {
    const run = '"'.repeat(200_000);
    expect(fields(`Name,Frequency\nx${run}\n`)).toEqual([['Name', 'Frequency'], ['x' + run]]);
    // White space first, then a quote, still opens a quoted section; doubled quotes inside one stay one each.
    expect(fields(`${' '.repeat(50_000)}"a${'""'.repeat(50_000)}",b`)).toEqual([['a' + '"'.repeat(50_000), 'b']]);
  });

  it('counts the line breaks inside quoted fields', () => {
    const text = 'h1,h2\n\n"x, ""q""\nmore\nend",b\nnext,row\n';
    expect(fields(text)[1]).toEqual(['x, "q"\nmore\nend', 'b']);
    expect(lines(text)).toEqual([1, 3, 6]);
  });
});

describe('parseCsv', () => {
  it('finds a header below title lines and a blank line, with semicolons', () => {
    const t = parseCsv('My channels\r\nExported 2024-01-01\r\n\r\nName;Frequency;Mode\r\nHome;145,500;FM\r\n');
    expect(t.sep).toBe(';');
    expect(t.headerLine).toBe(4);
    expect(t.header).toEqual(['Name', 'Frequency', 'Mode']);
    expect(t.rows.map((r) => [r.line, ...r.fields])).toEqual([[5, 'Home', '145,500', 'FM']]);
  });

  const seps: [string, string][] = [
    ['a,b;c;d', ';'],
    ['Name\tRX\tTX', '\t'],
    ['name,rx;tx', ','], // a tie goes to the comma
    ['name;rx\ttx', ';'],
    ['Name', ','],
  ];
  it.each(seps)('picks the separator of %j', (head, sep) => {
    expect(parseCsv(`${head}\n1,2;3\t4\n`).sep).toBe(sep);
  });

  const headers: [string, number][] = [
    ['Title, with a comma\nName,Freq\n1,2', 2],
    ['Call list\nCall,Id\n1,2', 2], // "Call list" has no separator
    ['Recall,Width\nrx,tx\n1,2', 2], // "call" only as a whole word
    ['Notes;here\nRadio_ID;Callsign\n1;2', 2],
    ['nothing;known\nstill;nothing', 1],
  ];
  it.each(headers)('finds the header line of %j', (text, line) => {
    expect(parseCsv(text).headerLine).toBe(line);
  });

  it('reads a file of no records', () => {
    expect(parseCsv('')).toEqual({ sep: ',', header: [], rows: [], headerLine: 1 });
    expect(parseCsv('\n\n,,\n')).toEqual({ sep: ',', header: [], rows: [], headerLine: 1 });
  });

  it('trims the header and drops a byte order mark', () => {
    const t = parseCsv(decodeText(Uint8Array.from([0xef, 0xbb, 0xbf, ...new TextEncoder().encode(' Name , RX \n')])));
    expect(t.header).toEqual(['Name', 'RX']);
  });

  it('reads files saved by common programs', () => {
    // A spreadsheet's "Unicode text": UTF-16 LE with a mark, tabs, CRLF.
    const unicode = '\ufeffName\tFrequency\tMode\r\nZoë\t145.500\tFM\r\n"Two\r\nlines"\t146.52\tFM';
    const le = new Uint8Array(unicode.length * 2);
    for (let i = 0; i < unicode.length; i++) le.set([unicode.charCodeAt(i) & 0xff, unicode.charCodeAt(i) >> 8], i * 2);
    const a = parseCsv(decodeText(le));
    expect([a.sep, a.header]).toEqual(['\t', ['Name', 'Frequency', 'Mode']]);
    expect(a.rows.map((r) => [r.line, ...r.fields])).toEqual([
      [2, 'Zoë', '145.500', 'FM'],
      [3, 'Two\r\nlines', '146.52', 'FM'],
    ]);
    // Windows-1252 with decimal commas, semicolons and a title line.
    const ansi = Uint8Array.from([...'Relais\r\nName;Freq\r\nCr'].map((c) => c.charCodeAt(0)).concat(
      [0xea, 0x74, 0x65, 0x3b, 0x34, 0x33, 0x39, 0x2c, 0x31, 0x0a]));
    const b = parseCsv(decodeText(ansi));
    expect([b.sep, b.headerLine, b.header, b.rows[0]?.fields]).toEqual([';', 2, ['Name', 'Freq'], ['Crête', '439,1']]);
  });

  it('never throws on random text', () => {
    const alphabet = ['a', 'N', 'name', 'freq', ',', ';', '\t', '"', '""', '\r', '\n', '\r\n', ' ', 'é', '\ufeff',
      // damaged files: long runs of one character, numbers of hundreds of digits
      '"'.repeat(3000), ' '.repeat(2000), '('.repeat(2000), 'x'.repeat(2000), '9'.repeat(400), '1e400'];
    seeded(102, (r) => {
      for (let k = 0; k < 300; k++) {
        const bytes = Uint8Array.from({ length: Math.floor(r() * 200) }, () => Math.floor(r() * 256));
        const text = Array.from({ length: Math.floor(r() * 80) }, () => alphabet[Math.floor(r() * alphabet.length)]).join('');
        for (const t of [decodeText(bytes), text]) {
          const table = parseCsv(t);
          expect(table.rows.every((row, i) => row.line > (table.rows[i - 1]?.line ?? table.headerLine))).toBe(true);
        }
      }
    });
  });

  it('reads the same table in parts of any size as at once', () => {
    const alphabet = ['Name', 'Freq', ',', ';', '"', '""', '\r\n', '\n', ' ', 'x', '145.5', '\n\n'];
    seeded(103, (r) => {
      for (let k = 0; k < 200; k++) {
        const text = Array.from({ length: Math.floor(r() * 120) }, () => alphabet[Math.floor(r() * alphabet.length)]).join('');
        const whole = parseCsv(text);
        for (const part of [1, 2, 7, 40]) {
          const steps = csvSteps(text, part);
          let last = 0;
          let r2 = steps.next();
          for (; !r2.done; r2 = steps.next()) {
            expect(r2.value).toBeGreaterThan(last);
            last = r2.value;
          }
          expect(r2.value).toEqual(whole);
        }
      }
    });
    expect(finish(csvSteps('a,b\nc,d\ne,f\n', 1)).rows.map((row) => row.line)).toEqual([2, 3]);
  });
});
