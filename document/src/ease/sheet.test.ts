import { describe, expect, it } from 'vitest';
import type { Rec } from '../core';
import { IDENT_DEFAULT, MODE, newRec } from '../core';
import { SHEET_RULES, sheetBody, sheetCss, sheetRows, sheetTitle, sheetTitlePreset, sheetZones } from '.';
import { fm, stateOf } from '../state/state.fixture';

const row = (r: Rec) => sheetRows([r])[0]!;

describe('sheetRows', () => {
  const cases: [string, Rec, string[]][] = [
    ['a receive-only channel', newRec({ name: 'WX', rx: 162.55e6, tx: 0 }), ['1', 'WX', '162.5500', 'RX only', 'FM', '', '']],
    ['a 600 kHz offset upward', newRec({ name: 'R', rx: 147.12e6, tx: 147.72e6, txTone: 1000 }), ['1', 'R', '147.1200', '+0.600', 'FM', 'T 100.0', '']],
    ['a 12.5 kHz offset', newRec({ name: 'S', rx: 446e6, tx: 446.0125e6 }), ['1', 'S', '446.0000', '+0.0125', 'FM', '', '']],
    ['a narrow FM channel with both tones', fm('N', 446.1, { wide: false, txTone: 885, rxTone: 0x8000 + 0o23 }), ['1', 'N', '446.1000', '', 'FM N', 'T 88.5 R D023N', '']],
    ['a DMR channel with talk group 0', newRec({ name: 'D', rx: 441e6, tx: 446e6, mode: 1, cc: 3, ts: 2, tg: 0, txTone: 885 }),
      ['1', 'D', '441.0000', '+5.000', 'DMR', '', 'CC3 TS2']],
    ['a DMR channel with a talk group, skipped', newRec({ name: 'D', rx: 441e6, tx: 441e6, mode: 1, cc: 1, ts: 1, tg: 91, skip: true }),
      ['1', 'D', '441.0000', '', 'DMR', '', 'CC1 TS1 TG 91, skip']],
    ['a skipped FM channel', fm('F', 146.52, { skip: true }), ['1', 'F', '146.5200', '', 'FM', '', 'skip']],
    ['an AM channel, which only receives', newRec({ name: 'AIR', rx: 121.5e6, tx: 121.5e6, mode: MODE.AM }), ['1', 'AIR', '121.5000', 'RX only', 'AM', '', '']],
  ];
  it.each(cases)('writes %s', (_, r, want) => expect(row(r)).toEqual(want));

  it('numbers the channels from 1', () => {
    expect(sheetRows([fm('A', 145), fm('B', 146)]).map((r) => r[0])).toEqual(['1', '2']);
  });
});

describe('sheetBody', () => {
  it('prints outside text as text: names, zone names and the title with markup are escaped', () => {
    const html = sheetBody('<b>"Me"</b>', [{ name: 'Z<1>', recs: [fm('A&B <x>', 146.52)] }], '5/1/2026');
    expect(html).toContain('<b class="sh-title">&lt;b&gt;&quot;Me&quot;&lt;/b&gt;</b>');
    expect(html).toContain('<h2>Z&lt;1&gt; <span class="sh-count">1 channel</span></h2>');
    expect(html).toContain('<td>A&amp;B &lt;x&gt;</td>');
    expect(html).not.toMatch(/<x>|<1>/);
  });

  it('has the header line, then per zone its heading, count and table', () => {
    const html = sheetBody('DM-32 channels', [{ name: '', recs: [fm('A', 145), fm('B', 146)] }, { name: 'Two', recs: [] }], '2026-05-01');
    expect(html.startsWith('<div class="sh-head"><b class="sh-title">DM-32 channels</b><span class="sh-origin">Quelta Channel Manager \u00b7 2026-05-01</span></div>')).toBe(true);
    expect(html).toContain('<h2>Zone <span class="sh-count">2 channels</span></h2>');
    expect(html).toContain('<h2>Two <span class="sh-count">0 channels</span></h2>');
    expect(html).toContain('<thead><tr><th class="sh-n">#</th><th>Name</th><th class="sh-f">RX MHz</th><th class="sh-f">Offset</th>'
      + '<th>Mode</th><th>Tones</th><th>Digital</th></tr></thead>');
    expect(html).toContain('<tr><td class="sh-n">2</td><td>B</td><td class="sh-f">146.0000</td><td class="sh-f"></td><td>FM</td><td></td><td></td></tr>');
    expect(html.match(/<section class="sh-zone">/g)).toHaveLength(2);
  });
});

describe('sheetZones', () => {
  it('takes the chosen zones in the order given with their records in member order, leaving out members without one', () => {
    const st = stateOf({ One: [fm('A', 145), fm('B', 146)], Two: [fm('C', 147)] });
    const broken = { ...st, zones: [{ ...st.zones[0]!, members: ['gone', ...st.zones[0]!.members] }, st.zones[1]!] };
    expect(sheetZones(broken, [0, 1, 7]).map((z) => [z.name, z.recs.map((r) => r.name)])).toEqual([['One', ['A', 'B']], ['Two', ['C']]]);
  });
});

describe('sheetCss', () => {
  it('puts every rule under the prefix, the first for the sheet itself, one rule per line', () => {
    const lines = sheetCss('.print-sheet').split('\n');
    expect(lines).toHaveLength(SHEET_RULES.length);
    expect(lines[0]).toMatch(/^\.print-sheet \{ font: 10\.5px\/1\.35 .*; color: #111; background: #fff; \}$/);
    expect(lines.slice(1).every((l) => l.startsWith('.print-sheet '))).toBe(true);
    expect(lines).toContain('.print-sheet tr { break-inside: avoid; page-break-inside: avoid; }');
  });
});

describe('the title', () => {
  it.each([
    ['', 'DM-32 channels'],
    ['   ', 'DM-32 channels'],
    ['  Club sheet ', 'Club sheet'],
    ['x'.repeat(70), 'x'.repeat(60)],
  ])('prints %j as %j', (typed, want) => expect(sheetTitle(typed)).toBe(want));

  it('is offered with the callsign when one is set', () => {
    expect(sheetTitlePreset(IDENT_DEFAULT)).toBe('DM-32 channels');
    expect(sheetTitlePreset({ ...IDENT_DEFAULT, call: 'N0CALL' })).toBe('N0CALL DM-32 channels');
  });
});
