import { describe, expect, it } from 'vitest';
import { newRpt } from '../../rpt';
import { rptRec, rptRecs } from './to-zone';
import { pickRows } from './rows';

const base = { name: 'W2ABC  ', rx: 146940000, tx: 146340000, tone: 1000 };

describe('repeaters to channels', () => {
  it.each([
    ['FM', { mode: 0, wide: true, txTone: 1000, tx: 146340000 }],
    ['NFM', { mode: 0, wide: false, txTone: 1000 }],
    ['C4FM', { mode: 6, wide: true, txTone: 0 }],
    ['DMR', { mode: 1, txTone: 0 }],
    ['AM', { mode: 100, tx: 0 }],
    ['Other 9', { mode: 1009, txTone: 1000 }],
  ])('mode %s', (mode, want) => {
    expect(rptRec(newRpt({ ...base, mode }))).toMatchObject({ name: 'W2ABC', ...want });
  });

  it('leaves out a mode the radio has not and names the nameless RPT', () => {
    const { recs, out } = rptRecs([newRpt({ ...base, mode: 'TETRA' }), newRpt({ ...base, name: '   ', tx: 0 })]);
    expect(out).toBe(1);
    expect(recs).toHaveLength(1);
    expect(recs[0]).toMatchObject({ name: 'RPT', tx: 0 });
  });
});

describe('which repeaters go to a zone', () => {
  it('the nearest 16 among 10 shown makes 10, nearest first', () => {
    const shown = Array.from({ length: 10 }, (_, i) => ({ r: newRpt({ ...base }), i, d: 10 - i }));
    const got = pickRows('near', shown, [], 16, true);
    expect(got.map((x) => x.d)).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
    expect(rptRecs(got.map((x) => x.r)).recs).toHaveLength(10);
  });
});
