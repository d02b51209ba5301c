import { describe, it, expect } from 'vitest';
import { type Cursor, type KeyPress, clampTo, editRows, keyMove, moved, selectedRows, typesChar } from './cursor';

const at = (row: number, col: number, sel: number[] = [row], anchor = row): Cursor => ({ row, col, sel: new Set(sel), anchor });
const show = (c: Cursor | null): string =>
  (c ? `r${c.row} c${c.col} [${[...c.sel].sort((a, b) => a - b).join(',')}] a${c.anchor}` : 'none');

/** Applies a key to a cursor in a 100-row table with columns 1..6 and a page of 18. */
const press = (c: Cursor, key: string, shift = false, ctrl = false): string => {
  const m = keyMove(key, shift, ctrl, c, 100, 6, 18);
  return m ? show(moved(c, 100, 6, m.row, m.col, m.extend, m.keep)) : 'not a move';
};

describe('keys move the cursor', () => {
  const cases: [Cursor, string, boolean, boolean, string][] = [
    [at(5, 2), 'ArrowDown', false, false, 'r6 c2 [6] a6'],
    [at(5, 2), 'ArrowDown', true, false, 'r6 c2 [5,6] a5'],
    [at(5, 2, [5, 6], 5), 'ArrowUp', true, false, 'r4 c2 [4,5] a5'],
    [at(0, 2), 'ArrowUp', false, false, 'r0 c2 [0] a0'],
    [at(5, 2, [3, 4, 5], 3), 'ArrowRight', false, false, 'r5 c3 [3,4,5] a3'],
    [at(5, 1), 'ArrowLeft', false, false, 'r5 c1 [5] a5'],
    [at(5, 6), 'ArrowRight', false, false, 'r5 c6 [5] a5'],
    [at(5, 2), 'PageDown', false, false, 'r23 c2 [23] a23'],
    [at(95, 2), 'PageDown', false, false, 'r99 c2 [99] a99'],
    [at(5, 2), 'PageDown', true, false, 'r23 c2 [5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23] a5'],
    [at(5, 2), 'PageUp', false, false, 'r0 c2 [0] a0'],
    [at(5, 4, [4, 5], 4), 'Home', false, false, 'r5 c1 [4,5] a4'],
    [at(5, 4), 'Home', false, true, 'r0 c4 [0] a0'],
    [at(2, 4), 'Home', true, true, 'r0 c4 [0,1,2] a2'],
    [at(5, 2), 'End', false, false, 'r5 c6 [5] a5'],
    [at(5, 2), 'End', false, true, 'r99 c2 [99] a99'],
    [at(5, 3), 'Tab', false, false, 'r5 c4 [5] a5'],
    [at(5, 6), 'Tab', false, false, 'r5 c6 [5] a5'],
    [at(5, 1), 'Tab', true, false, 'r5 c1 [5] a5'],
    [at(5, 2), 'Enter', false, false, 'not a move'],
  ];
  it.each(cases)('from %j, %s (shift %s, ctrl %s) gives %s', (c, key, shift, ctrl, want) => {
    expect(press(c, key, shift, ctrl)).toBe(want);
  });

  it('does nothing in an empty table, where Tab is left to the page', () => {
    expect(moved(at(0, 1), 0, 6, 3, 2)).toBeNull();
    expect(keyMove('Tab', false, false, at(0, 1), 0, 6, 18)).toBeNull();
  });

  it('never reaches column 0, whatever it is asked', () => {
    expect(show(moved(at(5, 3), 100, 6, 5, 0))).toBe('r5 c1 [5] a5');
    expect(show(moved(at(5, 3), 100, 6, 5, -4))).toBe('r5 c1 [5] a5');
  });
});

describe('the selected rows', () => {
  it('are ascending, without those past the end', () => {
    expect(selectedRows(at(2, 1, [9, 2, 4]), 5)).toEqual([2, 4]);
  });
  it('are the cursor row when nothing is selected, and nothing in an empty table', () => {
    expect(selectedRows(at(3, 1, []), 5)).toEqual([3]);
    expect(selectedRows(at(0, 1, []), 0)).toEqual([]);
  });
});

describe('an edit applies to', () => {
  const cases: [Cursor, number[]][] = [
    [at(4, 2, [2, 4, 6], 2), [2, 4, 6]], // cursor inside the selection
    [at(5, 2, [2, 4, 6], 2), [5]], // cursor outside it
    [at(4, 2, [4]), [4]],
  ];
  it.each(cases)('%j: rows %j', (c, want) => {
    expect(editRows(c, 10)).toEqual(want);
  });
});

describe('after the rows are fetched again', () => {
  it('the cursor sits on the new last row and no selected index points past the end', () => {
    expect(show(clampTo(at(8, 3, [6, 7, 8], 6), 5, 6))).toBe('r4 c3 [] a4');
    expect(show(clampTo(at(8, 9, [1, 8], 1), 5, 6))).toBe('r4 c6 [1] a1');
  });
  it('moves an anchor past the end to the new last row, so Shift then selects only rows that exist', () => {
    const c = clampTo(at(2, 3, [2], 8), 5, 6);
    expect(show(c)).toBe('r2 c3 [2] a4');
    expect(show(moved(c, 5, 6, 3, undefined, true))).toBe('r3 c3 [3,4] a4');
  });
  it('is the same value when nothing had to change', () => {
    const c = at(2, 3, [1, 2], 1);
    expect(clampTo(c, 5, 6)).toBe(c);
  });
  it('goes to row 0 in an empty table', () => {
    expect(show(clampTo(at(3, 2), 0, 6))).toBe('r0 c2 [] a0');
  });
});

describe('a key press types a character', () => {
  const key = (k: string, mods = '', altGraph = false): KeyPress => ({
    key: k, ctrlKey: mods.includes('c'), metaKey: mods.includes('m'), altKey: mods.includes('a'),
    getModifierState: (m) => m === 'AltGraph' && altGraph,
  });
  const cases: [what: string, press: KeyPress, types: boolean][] = [
    ['a letter', key('w'), true],
    ['the euro sign', key('\u20ac'), true],
    ['"@" with AltGr, reported as AltGraph', key('@', '', true), true],
    ['"@" with AltGr, arriving as Ctrl and Alt (Windows)', key('@', 'ca'), true],
    ['"{" with AltGr reported as AltGraph on top of Ctrl and Alt', key('{', 'ca', true), true],
    ['Ctrl with a letter: a shortcut', key('d', 'c'), false],
    ['Alt with a letter: a shortcut', key('d', 'a'), false],
    ['Command with a letter: a shortcut', key('c', 'm'), false],
    ['Command and Alt with a letter: a shortcut', key('c', 'ma'), false],
    ['a named key', key('Enter'), false],
    ['F2', key('F2'), false],
  ];
  it.each(cases)('%s', (_, press, types) => expect(typesChar(press)).toBe(types));
});
