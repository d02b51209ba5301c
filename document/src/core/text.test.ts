import { describe, it, expect } from 'vitest';
import { ascii } from './text';

describe('ascii', () => {
  it('cleans text to what the radio shows', () => {
    const cases: [string | null | undefined, number | undefined, string][] = [
      ['Zürich Hbf', undefined, 'Zurich Hbf'],
      ['Ångström', undefined, 'Angstrom'],
      ['Ze\u0301bre', undefined, 'Zebre'],
      ['\u2018a\u2019 \u201cb\u201d c\u2013d\u2014e', undefined, '\'a\' "b" c-d-e'],
      ['Radio 📻', undefined, 'Radio ??'],
      ['tab\there', undefined, 'tab?here'],
      ['Straße', undefined, 'Stra?e'],
      ['Long channel name here', 14, 'Long channel n'],
      ['Short', 0, 'Short'],
      [null, 5, ''],
      [undefined, undefined, ''],
    ];
    for (const [text, max, out] of cases) expect([text, ascii(text, max)]).toEqual([text, out]);
  });

  it('keeps the length of an accented name', () => {
    const name = 'Élodie Müller';
    expect(ascii(name)).toHaveLength(name.length);
  });
});
