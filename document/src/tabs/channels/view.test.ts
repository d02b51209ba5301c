import { describe, it, expect } from 'vitest';
import { newRec, with_ } from '../../core';
import { indexProblems, type Problem } from '../../state';
import { fm, stateOf } from '../../state/state.fixture';
import { filterRows, rowProblems, viewRows, type Filter, type View } from './view';

const air = fm('TOWER', 119.1);
const dmr = newRec({ name: 'DMR', rx: 441e6, tx: 446e6, mode: 1, tg: 3100 });
const toned = fm('Toned', 146.52, { rxTone: 885 });
const st = stateOf({ A: [air, dmr], B: [toned, dmr] });
const ZONE: View = { kind: 'zone', zi: 0 };

describe('the rows a view shows', () => {
  it('shows a zone\'s members, skipping those without a record', () => {
    const broken = with_(st, { zones: [{ ...st.zones[0]!, members: ['gone', ...st.zones[0]!.members] }, st.zones[1]!] });
    expect(viewRows(broken, ZONE).map((r) => [r.pos, r.rec.name])).toEqual([[1, 'TOWER'], [2, 'DMR']]);
  });

  it('shows every channel once in All channels, in the radio\'s order or its own sort', () => {
    expect(viewRows(st, { kind: 'all' }).map((r) => r.rec.name)).toEqual(['TOWER', 'DMR', 'Toned']);
    expect(viewRows(st, { kind: 'all' }, { key: 'name', desc: true }).map((r) => r.rec.name)).toEqual(['TOWER', 'Toned', 'DMR']);
  });

  it('gives a row its record\'s problems and, in a zone, its entry\'s; none in a radio zone', () => {
    const own: Problem = { level: 'warn', msg: 'Own', rec: dmr.id, zone: 0, pos: 1 };
    const entry: Problem = { level: 'warn', msg: 'Same as #1', rec: dmr.id, zone: 1, pos: 1 };
    const ix = indexProblems([own, entry]);
    const [inA, inB] = [viewRows(st, ZONE)[1]!, viewRows(st, { kind: 'zone', zi: 1 })[1]!];
    expect(rowProblems(ix, ZONE, inA).map((p) => p.msg)).toEqual(['Own']);
    expect(rowProblems(ix, { kind: 'zone', zi: 1 }, inB).map((p) => p.msg)).toEqual(['Own', 'Same as #1']);
    expect(rowProblems(ix, { kind: 'ro', ri: 0 }, inA)).toEqual([]);
  });
});

describe('the filter', () => {
  const all = viewRows(st, { kind: 'all' });
  const kept = (f: Filter, problems: readonly string[] = []) =>
    filterRows(all, f, (r) => (problems.includes(r.rec.name) ? [{ level: 'warn', msg: 'x' }] : [])).map((r) => r.rec.name);
  const cases: [what: string, f: Filter, names: string[]][] = [
    ['a part of the name in any case', { text: ' toW ', mode: 'all' }, ['TOWER']],
    ['a part of the formatted RX', { text: '146.52', mode: 'all' }, ['Toned']],
    ['a part of the formatted TX', { text: '446', mode: 'all' }, ['DMR']],
    ['the talk group number exactly', { text: '3100', mode: 'all' }, ['DMR']],
    ['a tone\'s text exactly', { text: '88.5', mode: 'all' }, ['Toned']],
    ['an airband channel stored as FM passes the FM filter', { text: '', mode: 0 }, ['TOWER', 'Toned']],
    ['one mode', { text: '', mode: 1 }, ['DMR']],
  ];
  it.each(cases)('keeps %s', (_, f, names) => expect(kept(f)).toEqual(names));
  it('keeps the rows with problems', () => expect(kept({ text: '', mode: 'problems' }, ['Toned'])).toEqual(['Toned']));
});
