import { describe, it, expect } from 'vitest';
import { newRec } from '../../core';
import type { EditorState, Rec } from '../../core';
import { outside } from '../../jobs';
import { indexProblems, type Problem } from '../../state';
import { fm, stateOf } from '../../state/state.fixture';
import { SHOW, cellFor } from './cells';
import { drawContext } from './context';
import { type View, viewRows } from './view';

const ZONE: View = { kind: 'zone', zi: 0 };
/** The cell of column `key` for the record at `pos` of the view. */
function cellOf(st: EditorState, key: string, pos = 0, view: View = ZONE, problems: Problem[] = []) {
  const row = viewRows(st, view)[pos]!;
  return cellFor(key, SHOW[key]!, row, pos, drawContext(st, view, indexProblems(problems)));
}
const one = (r: Rec, more: Partial<EditorState> = {}) => stateOf({ Z: [r] }, more);

describe('a cell of the channel table', () => {
  it.each([
    ['an FM channel in the airband shows AM, and says why', fm('TOWER', 119.1), { t: 'AM', cls: 'mode m-100', tip: 'Airband: the radio receives 108-136 MHz as AM by itself' }],
    ['a mode kept from a newer firmware', newRec({ mode: 1012 }), { t: 'Other (12)', cls: 'mode m-other' }],
    ['DMR', newRec({ mode: 1 }), { t: 'DMR', cls: 'mode m-1' }],
  ] as const)('Mode: %s', (_, r, cell) => expect(cellOf(one(r), 'mode')).toEqual(cell));

  it('shows a talk group\'s name, a private call\'s callsign, and DG-ID on YSF', () => {
    const own = [{ id: 3106000, call: 'W1AW', name: 'ARRL' }];
    expect(cellOf(one(newRec({ mode: 1, tg: 91 })), 'tg')).toEqual({ t: '91', sub: 'Worldwide' });
    expect(cellOf(one(newRec({ mode: 1, tg: 3106000, group: false }), { own }), 'tg')).toEqual({ t: '3106000', sub: 'W1AW' });
    expect(cellOf(one(newRec({ mode: 6, tg: 12 })), 'tg')).toEqual({ t: '12', sub: 'DG-ID' });
  });

  it('names a private call from the RadioID list where your own contacts do not, yours winning', () => {
    outside.setRadioIds({ rows: [{ id: 3106000, call: 'K1ABC', name: 'Other', c: 'US' }, { id: 2345678, call: '', name: 'Only A Name', c: 'US' }], name: 'ids.csv', keep: 'all' });
    try {
      const own = [{ id: 3106000, call: 'W1AW', name: 'ARRL' }];
      const call = (id: number) => cellOf(one(newRec({ mode: 1, tg: id, group: false }), { own }), 'tg').sub;
      expect([call(3106000), call(2345678), call(999)]).toEqual(['W1AW', 'Only A Name', undefined]);
    } finally {
      outside.setRadioIds({ rows: [], name: '', keep: 'all' });
    }
  });

  it('dims what is the same as RX or the radio\'s own, and hatches what the mode does not use', () => {
    const st = one(fm('A', 145.5));
    expect(cellOf(st, 'tx')).toEqual({ t: '145.5000', cls: 'dim' });
    expect(cellOf(st, 'power')).toEqual({ t: 'Radio', cls: 'dim' });
    expect(cellOf(st, 'cc')).toEqual({ na: true });
    expect(cellOf(one(newRec({ rx: 145e6, tx: 0 })), 'offset')).toEqual({ t: 'RX only', cls: 'dim' });
  });

  it('marks the # cell by the worst problem and a shared channel, and underlines the field with the problem', () => {
    const shared = fm('', 145.5);
    const st = stateOf({ A: [shared], B: [shared] });
    const problems: Problem[] = [
      { level: 'warn', msg: 'No name (the radio shows "Channel").', rec: shared.id, zone: 0, pos: 0, field: 'name' },
      { level: 'error', msg: 'RX frequency outside 16-1300 MHz.', rec: shared.id, zone: 0, pos: 0, field: 'rx' },
    ];
    expect(cellOf(st, 'num', 0, ZONE, problems)).toEqual({
      t: '1', cls: 'num err-dot linked',
      tip: 'No name (the radio shows "Channel").\nRX frequency outside 16-1300 MHz.\nShared: the same channel is in 2 zones; a change shows in all of them',
    });
    expect(cellOf(st, 'name', 0, ZONE, problems)).toEqual({ t: 'No name', cls: 'dim warn', tip: 'No name (the radio shows "Channel").' });
    expect(cellOf(st, 'rx', 0, ZONE, problems).cls).toBe('err');
  });

  it('shows a Memory\'s mode as FM, dimmed, and only the fields a Memory has', () => {
    const st: EditorState = { ...stateOf({ Z: [] }), mem: [fm('M', 145.5)] };
    expect(cellOf(st, 'mode', 0, { kind: 'mem' })).toEqual({ t: 'FM', cls: 'mode m-0 dim' });
    expect(cellOf(st, 'power', 0, { kind: 'mem' })).toEqual({ na: true });
  });
});
