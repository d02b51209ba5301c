import { describe, it, expect } from 'vitest';
import { csvField, csvText, tsvText } from './write';
import { parseCsv } from './records';

describe('csvField', () => {
  const cases: [string, string][] = [
    ['plain', 'plain'],
    ['', ''],
    ['a,b', '"a,b"'],
    ['say "hi"', '"say ""hi"""'],
    ['two\r\nlines', '"two\r\nlines"'],
    ['semi;colon', 'semi;colon'],
  ];
  it.each(cases)('%j is written %j', (s, want) => expect(csvField(s)).toBe(want));
});

describe('csvText', () => {
  it('ends every line with CR LF and reads back', () => {
    const lines = [['Name', 'Freq'], ['a,"b"\nc', '145.5']];
    const text = csvText(lines);
    expect(text).toBe('Name,Freq\r\n"a,""b""\nc",145.5\r\n');
    const t = parseCsv(text);
    expect([t.header, ...t.rows.map((r) => r.fields)]).toEqual(lines);
  });
});

describe('tsvText', () => {
  it('quotes only the fields holding a quote, a tab or a line break, and reads back', () => {
    const lines = [['Name', 'Note'], ['a\tb', 'x, "y"\r\nz'], ['plain, with comma', '']];
    const text = tsvText(lines);
    expect(text).toBe('Name\tNote\r\n"a\tb"\t"x, ""y""\r\nz"\r\nplain, with comma\t\r\n');
    const t = parseCsv(text);
    expect(t.sep).toBe('\t');
    expect([t.header, ...t.rows.map((r) => r.fields)]).toEqual(lines);
  });
});
