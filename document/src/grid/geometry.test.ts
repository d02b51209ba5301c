import { describe, it, expect } from 'vitest';
import type { Column } from './types';
import { colScroll, mostlyNew, pageRows, pinOffsets, rowScroll, rowWindow } from './geometry';

const col = (key: string, w: number, sticky = false): Column => ({ key, title: key, w, type: 'text', sticky });
// "#" and Name pinned, then four more.
const COLS = [col('num', 52, true), col('name', 116, true), col('rx', 84), col('tx', 84), col('mode', 78), col('tone', 70)];

describe('the rows drawn', () => {
  const cases: [[number, number, number], [number, number, number, number]][] = [
    // [top, vh, n] -> [first, end, before, after]
    [[0, 600, 300_000], [0, 26, 0, (300_000 - 26) * 30]],
    [[0, 0, 300_000], [0, 26, 0, (300_000 - 26) * 30]], // no height yet: 600 assumed
    [[3000, 600, 300_000], [94, 126, 94 * 30, (300_000 - 126) * 30]],
    [[3010, 600, 300_000], [94, 127, 94 * 30, (300_000 - 127) * 30]],
    [[8_999_400, 600, 300_000], [299_974, 300_000, 299_974 * 30, 0]],
    [[0, 600, 5], [0, 5, 0, 0]],
    [[0, 600, 0], [0, 0, 0, 0]],
  ];
  it.each(cases)('at %j draws %j', ([top, vh, n], [first, end, before, after]) => {
    expect(rowWindow(top, vh, n)).toEqual({ first, end, before, after });
  });

  it.each([
    [3000, 600, [100, 120]],
    [3010, 600, [100, 121]],
    [8_999_400, 600, [299_980, 300_000]],
  ] as [number, number, [number, number]][])('at %i with %i pixels and no overscan draws only the rows in view, %j', (top, vh, [first, end]) => {
    expect(rowWindow(top, vh, 300_000, 30, 0)).toEqual({ first, end, before: first * 30, after: (300_000 - end) * 30 });
  });

  it('stays bounded by the visible rows plus twelve, wherever the list is scrolled', () => {
    for (let top = 0; top < 9_000_000; top += 123_457) {
      const w = rowWindow(top, 720, 300_000);
      expect(w.end - w.first).toBeLessThanOrEqual(Math.ceil(720 / 30) + 1 + 12);
      expect(w.before + (w.end - w.first) * 30 + w.after).toBe(300_000 * 30);
    }
  });
});

describe('a scroll that brings in mostly new rows', () => {
  const w = rowWindow(3000, 600, 300_000); // rows 94 to 126, 32 rows
  const cases: [[number, number], boolean][] = [
    // drawn [first, end) -> every row element filled again in place
    [[94, 126], false],
    [[86, 118], false], // 24 of 32 drawn
    [[78, 110], false], // 16 of 32: half
    [[77, 109], true], // 15 of 32
    [[0, 32], true], // none
    [[0, 0], true], // nothing drawn yet
    [[100, 120], false], // 20: the rows in view of an earlier jump
  ];
  it.each(cases)('drawn %j: %s', ([first, end], want) => {
    expect(mostlyNew(w, first, end)).toBe(want);
  });
});

describe('a page', () => {
  it.each([[600, 18], [30, 1], [0, 18], [95, 1]] as [number, number][])('of %i pixels moves %i rows', (vh, rows) => {
    expect(pageRows(vh)).toBe(rows);
  });
});

describe('scrolling a row into view below a 32-pixel header', () => {
  const cases: [[number, number], number][] = [
    // [row, top] -> new top, with vh 600
    [[10, 0], 0], // in view
    [[5, 300], 150], // above: its top
    [[17, 0], 0], // bottom 540 fits the 568 pixels under the header
    [[18, 0], 4], // bottom 570 does not
    [[19, 0], 20 * 30 - 600 + 32 + 2],
    [[1000, 0], 1001 * 30 - 600 + 32 + 2],
  ];
  it.each(cases)('%j scrolls to %i', ([row, top], want) => {
    expect(rowScroll(row, top, 600, 32)).toBe(want);
  });
});

describe('pinned columns', () => {
  it('sit side by side at the summed width of those before', () => {
    expect(pinOffsets(COLS)).toEqual([0, 52, null, null, null, null]);
  });

  const cases: [[number, number], number][] = [
    // [col, left] -> new left, view 300 wide; pinned width 168
    [[1, 500], 500], // pinned: never scrolled for
    [[2, 0], 0], // x 168 - 168 = 0, right edge 252 fits
    [[2, 50], 0],
    [[4, 0], 168 + 84 + 84 + 78 - 300],
    [[5, 0], 484 - 300],
    [[3, 200], 84],
  ];
  it.each(cases)('column %j scrolls sideways to %i', ([c, left], want) => {
    expect(colScroll(COLS, c, left, 300)).toBe(want);
  });
});
