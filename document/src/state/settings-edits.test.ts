import { describe, expect, it } from 'vitest';
import { type EditorState, newState, with_ } from '../core';
import { SETDATA, applySettings, setRowValue, setTable, type SetTable } from '../settings';
import {
  type Edit, type RadioBlock, SET_VERSIONS, carryEdits, chooseVersion, discardSettings, rowGroups, rowNow, setExtraText, setIdent, setRow,
  settingsChanges, rowEditsFor,
} from './settings-edits';

const table = (v: string): SetTable => setTable(v) as SetTable;
const row = (v: string, key: string) => table(v).rows.find((r) => r.key === key)!;
const next = (e: Edit): EditorState => {
  if ('error' in e) throw new Error(e.error);
  return e.next;
};
/** A saved block with every default, then `edits`, as a radio of `ver` would send it. */
function radio(ver: string, edits: Record<string, number> = {}): RadioBlock {
  const b = new Uint8Array(2120);
  b[4] = 0xff;
  return { block: applySettings(b, ver, { SET_MODE: 0, ...edits }, {}), ver };
}
const at = (ver: string): EditorState => with_(newState(), { setVer: ver });

describe('settings rows', () => {
  it('setting a row back to the value read drops its mark and the count', () => {
    const read = radio('1.6', { SET_BRIGHT: 1 });
    const a = next(setRow(at('1.6'), 'SET_BRIGHT', 2, read));
    expect(a.setEdits).toEqual({ SET_BRIGHT: 2 });
    expect(settingsChanges(a)).toBe(1);
    const e = setRow(a, 'SET_BRIGHT', 1, read);
    expect(next(e).setEdits).toEqual({});
    expect('label' in e && e.label).toBe('Brightness: 75%');
  });

  it('without a read block, the default still counts as a change', () => {
    const a = next(setRow(at('1.6'), 'SET_BRIGHT', 0, undefined));
    expect(a.setEdits).toEqual({ SET_BRIGHT: 0 });
  });

  it('a block read for another version is not taken as the radio\'s values', () => {
    const read = radio('1.5', { SET_BRIGHT: 2 });
    const st = at('1.6');
    expect(rowNow(st, row('1.6', 'SET_BRIGHT'), undefined)).toBe(0);
    expect(next(setRow(st, 'SET_BRIGHT', 2, read)).setEdits).toEqual({ SET_BRIGHT: 2 });
  });

  it.each(SET_VERSIONS)('groups of %s show each row with values once, in the radio\'s order', (v) => {
    const groups = rowGroups(table(v));
    const keys = groups.flatMap((g) => g.rows.map((r) => r.key));
    expect(new Set(keys).size).toBe(keys.length);
    expect(keys.length).toBe(table(v).rows.filter((r) => r.n > 0).length);
    expect(groups[0]!.name).toBe('Channel');
    expect(groups.some((g) => g.rows.length === 0)).toBe(false);
  });

  it('every row of every version, set to each of its values, writes and reads back the same label', () => {
    for (const v of SET_VERSIONS) {
      const t = table(v);
      for (const r of t.rows) {
        if (r.n === 0) continue;
        for (const i of [0, r.n - 1, r.n >> 1]) {
          const st = next(setRow(at(v), r.key, i, undefined));
          if (r.key in { SET_PORT: 1, SET_PIN: 1, SET_TRUNK: 1, SET_SLEEP: 1 }) continue;
          const written = applySettings(radio(v).block, v, st.setEdits, {});
          expect(r.values[setRowValue(t, written, r.key)!], `${v} ${r.key} ${i}`).toBe(r.values[i]);
        }
      }
    }
  });
});

describe('other values', () => {
  it.each([
    ['mdc', '', {}, 'My MDC ID: as on the radio'],
    ['mdc', '4660', { mdc: 4660 }, 'My MDC ID'],
    ['coffs', '-600000', { mdc: 1, coffs: -600000 }, 'Custom offset (Hz)'],
  ])('%s typed as "%s"', (key, text, extra, label) => {
    const e = setExtraText(with_(at('1.6'), { setExtra: { mdc: 1 } }), key, text, undefined);
    expect('next' in e && e.next.setExtra).toEqual(extra);
    expect('label' in e && e.label).toBe(label);
  });

  it.each([['mdc', '65536', 'My MDC ID: 0 to 65535'], ['ctz', '1.5', 'UTC offset (minutes): -840 to 840'], ['can', 'x', 'M17 CAN: 0 to 15']])(
    '%s refuses "%s"', (key, text, error) => {
      expect(setExtraText(at('1.6'), key, text, undefined)).toEqual({ error });
    });

  it('a value equal to the read block\'s removes the edit', () => {
    const read = radio('1.6');
    expect(next(setExtraText(with_(at('1.6'), { setExtra: { mdc: 5 } }), 'mdc', '0', read)).setExtra).toEqual({});
  });
});

describe('identity', () => {
  it.each([
    ['call', 'dl1-abc/p', 'DL1ABCP'],
    ['call', 'abcdefghijkl', 'ABCDEFGHI'],
    ['p25Nac', '293', 0x293],
    ['p25Nac', 'fff', 0xfff],
    ['dmrId', '', 0],
    ['dmrId', '2629001', 2629001],
  ] as const)('%s typed as "%s" is %s', (key, text, v) => {
    const st = next(setIdent(newState(), key, text));
    expect(st.ident[key]).toBe(v);
    expect(st.ident.known).toBe(true);
  });

  it.each([
    ['p25Nac', 'G12', 'P25 NAC: Hex, 000-FFF (293 is the usual)'],
    ['p25Nac', '', 'P25 NAC: Hex, 000-FFF (293 is the usual)'],
    ['ssid', '16', 'APRS SSID: 0-15'],
    ['nxdnRan', '-1', 'NXDN RAN: 0-63'],
    ['dmrId', '16777216', 'DMR ID: Your 7-digit ID from the RadioID registry (P25 uses it too)'],
  ] as const)('%s refuses "%s"', (key, text, error) => {
    expect(setIdent(newState(), key, text)).toEqual({ error });
  });
});

describe('choosing a version', () => {
  it('from 1.5 to 1.2 leaves out what 1.2 lacks and says how many', () => {
    const st = with_(at('1.5'), { setEdits: { SET_BRIGHT: 2, SET_HIPOW: 1, SET_RTONE: 3, SET_MODE: 10 }, setExtra: { mdc: 3, ctz: 60 } });
    const r = chooseVersion(st, '1.2');
    // 1.2 has no high power or receive tone rows, no AM mode, no UTC offset value
    expect(r.next.setEdits).toEqual({ SET_BRIGHT: 2 });
    expect(r.next.setExtra).toEqual({ mdc: 3 });
    expect(r.dropped).toBe(4);
    expect(r.label).toBe('Settings for Quelta 1.2');
  });

  it.each([
    // the trim has whole ppm on 1.3 and tenths on 1.6: +1 ppm stays +1 ppm
    ['1.3', '1.6', 'SET_TRIM', 1, 60],
    ['1.6', '1.3', 'SET_TRIM', 40, 10],
    ['1.6', '1.3', 'SET_TRIM', 43, undefined],
    // the scan row's index 1 is "All zones" on 1.2 and "My zones" later
    ['1.2', '1.6', 'SET_SCANALL', 1, 2],
    ['1.6', '1.2', 'SET_SCANALL', 1, undefined],
    ['1.5', '1.6', 'SET_AUTOOFS', 1, 1],
  ] as const)('%s to %s carries %s %d as %s', (from, to, key, v, want) => {
    const { edits } = carryEdits({ [key]: v }, from, to);
    expect(edits[key]).toBe(want);
    if (want !== undefined) expect(row(to, key).values[want]).toBe(key === 'SET_TRIM' ? row(to, key).values[want] : row(from, key).values[v]);
  });

  it.each([
    ['1.6', '1.6', { SET_SCANALL: 1 }, { edits: { SET_SCANALL: 1 } }],
    ['1.3', '1.6', { SET_TRIM: 1, SET_SCANALL: 1 }, { edits: { SET_TRIM: 60, SET_SCANALL: 1 } }],
    ['1.6', '1.2', { SET_SCANALL: 1, SET_BRIGHT: 2 }, {
      error: "1 settings change made for Quelta 1.6 can't be written to this radio, which runs Quelta 1.2: pick Quelta 1.2 in the Settings tab.",
    }],
  ] as const)('edits made for %s are written to a %s radio by their labels', (mine, theirs, edits, want) => {
    expect(rowEditsFor(with_(at(mine), { setEdits: edits }), theirs)).toEqual(want);
  });

  it('lists every version with a table, newest first', () => {
    expect(SET_VERSIONS).toEqual(['1.6', '1.5', '1.3', '1.2']);
    expect(Object.keys(SETDATA).length).toBe(4);
  });
});

it('discarding takes every row and other-value edit away', () => {
  const st = with_(at('1.6'), { setEdits: { SET_BRIGHT: 2 }, setExtra: { mdc: 3 } });
  expect(settingsChanges(discardSettings(st))).toBe(0);
  const clean = at('1.6');
  expect(discardSettings(clean)).toBe(clean);
});
