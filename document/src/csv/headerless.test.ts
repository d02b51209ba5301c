import { describe, it, expect } from 'vitest';
import { parseCsv } from './records';
import { headerless, noHeader } from './headerless';
import { detect } from './kinds';
import { guessColumns } from './guess';
import { channelsOf } from './channel-files';

describe('files without a header row', () => {
  it.each([
    [['145.500', 'Home'], true],
    [['Home', '438,500', '430,900'], true],
    [['Name', 'Frequency'], false],
    [['No', '2m', '70cm'], false],
    [['1', '2', '3'], false],
    [['7.100', 'HF'], false],
  ])('%j is data: %s', (header, want) => expect(noHeader(header)).toBe(want));

  it('keeps the first row, names the columns and reads it once matched', () => {
    const t = parseCsv('Home,145.500,144.900,88.5\r\nClub,438.500,430.900,D023N,extra\r\n');
    expect(detect(t.header)).toBe('unknown');
    expect(noHeader(t.header)).toBe(true);
    const h = headerless(t);
    expect(h.header).toEqual(['Column 1', 'Column 2', 'Column 3', 'Column 4', 'Column 5']);
    expect(h.rows.map((r) => r.line)).toEqual([1, 2]);
    const map = guessColumns(h.header, h.rows);
    expect([map.name, map.rx, map.tx, map.txTone]).toEqual([0, 1, 2, 3]);
    const f = channelsOf(h, 'unknown', {}, map);
    expect(f.channels.map((c) => [c.line, c.rec.name, c.rec.rx, c.rec.tx, c.rec.txTone])).toEqual([
      [1, 'Home', 145.5e6, 144.9e6, 885], [2, 'Club', 438.5e6, 430.9e6, 0x8013],
    ]);
  });
});
