import type { Page } from '@playwright/test';
import { test, expect } from './harness';

// What the grid test page (pages/grid.ts) puts on the window.
interface GridPage {
  grid: { row: number; col: number; first: number; end: number; selected(): number[] };
  gridLog: { rows: number[]; key: string; value: unknown }[];
  gridTold: string[];
  pageKeys: string[];
  rowsNow(): { name: string; rx: number; wide: boolean; skip: boolean }[];
}
const MARKUP = '<b>bold</b><img src=x onerror="window.pwned=1">';

const cursor = (page: Page) => page.evaluate(() => {
  const g = (window as unknown as GridPage).grid;
  return { row: g.row, col: g.col, selected: g.selected() };
});
const told = (page: Page) => page.evaluate(() => (window as unknown as GridPage).gridTold);
const rowsAt = (page: Page, at: number[]) =>
  page.evaluate((at) => at.map((i) => (window as unknown as GridPage).rowsNow()[i]), at);
/** The drawn cell of row i (0-based) and column j. */
const cell = (page: Page, i: number, j: number) => page.locator(`.g-row[data-i="${i}"] > .g-cell:nth-child(${j + 1})`);

test.describe('the grid over 300,000 rows', () => {
  test.beforeEach(async ({ app }) => {
    await app.openPage('grid');
    await expect(cell(app.page, 0, 1)).toHaveText('CH 1');
  });

  test('keeps only about a screenful of row elements while the scroll bar spans every row', async ({ app }) => {
    const page = app.page;
    const count = () => page.locator('.g-row').count();
    const visible = await page.locator('.g-scroll').evaluate((s) => Math.ceil(s.clientHeight / 30));
    expect(await count()).toBeLessThanOrEqual(visible + 13);
    const span = await page.locator('.g-scroll').evaluate((s) => s.scrollHeight);
    expect(span).toBeGreaterThanOrEqual(300_000 * 30);
    await page.locator('.g-scroll').evaluate((s) => { s.scrollTop = 4_500_000; });
    await expect(cell(page, 150_000, 1)).toHaveText('CH 150001');
    expect(await count()).toBeLessThanOrEqual(visible + 13);
    // A jump draws the rows in view at once and the six above and below them in the next frame.
    await expect(page.locator('.g-row').first()).toHaveAttribute('data-i', String(150_000 - 6));
    expect(await count()).toBeLessThanOrEqual(visible + 13);
  });

  test('a row element taken for another row shows only that row\'s content', async ({ app }) => {
    const page = app.page;
    // Odd rows have a tone with "Hz" after it and the extra column; even rows neither (hatched).
    const drawn = () => page.locator('.g-row').evaluateAll((rows) => rows.map((r) => {
      const c = [...r.children];
      return [Number(r.getAttribute('data-i')), c[5]?.innerHTML, c[4]?.querySelectorAll('.g-tick').length, c[7]?.className.includes('na')];
    }));
    const want = (i: number) => [i, i % 2 ? '88.5<span class="g-sub">Hz</span>' : '', 1, i % 2 === 1];
    for (const top of [30 * 1001, 30 * 1010, 30 * 77_777, 30 * 77_790]) {
      await page.locator('.g-scroll').evaluate((s, top) => { s.scrollTop = top; }, top);
      await expect(page.locator('.g-row').first()).toHaveAttribute('data-i', String(top / 30 - 6));
      const rows = await drawn();
      expect(rows).toEqual(rows.map(([i]) => want(Number(i))));
    }
    // An edit changes the shape of a cell in place: a tone taken away, then another given.
    await cell(page, 77_791, 5).click();
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Enter');
    await expect(cell(page, 77_791, 5)).toHaveText('');
    expect(await cell(page, 77_791, 5).innerHTML()).toBe('');
    await cell(page, 77_791, 5).click();
    await page.keyboard.type('67.0');
    await page.keyboard.press('Enter');
    expect(await cell(page, 77_791, 5).innerHTML()).toBe('67.0<span class="g-sub">Hz</span>');
  });

  test('moves the cursor across the whole list with the keyboard', async ({ app }) => {
    const page = app.page;
    await cell(page, 0, 2).click();
    expect(await cursor(page)).toEqual({ row: 0, col: 2, selected: [0] });
    const page1 = await page.locator('.g-scroll').evaluate((s) => Math.max(1, Math.floor(s.clientHeight / 30) - 2));
    await page.keyboard.press('PageDown');
    expect((await cursor(page)).row).toBe(page1);
    await page.keyboard.press('Control+End');
    expect(await cursor(page)).toEqual({ row: 299_999, col: 2, selected: [299_999] });
    await expect(cell(page, 299_999, 1)).toHaveText('CH 300000');
    await expect(cell(page, 299_999, 2)).toHaveClass(/cur/);
    await page.keyboard.press('End');
    expect((await cursor(page)).col).toBe(7);
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Shift+Tab');
    expect((await cursor(page)).col).toBe(1);
    await page.keyboard.press('Control+Home');
    expect(await cursor(page)).toEqual({ row: 0, col: 1, selected: [0] });
    await expect(cell(page, 0, 1)).toHaveClass(/cur/);
    await page.keyboard.press('Shift+ArrowDown');
    await page.keyboard.press('Shift+ArrowDown');
    expect((await cursor(page)).selected).toEqual([0, 1, 2]);
    await cell(page, 4, 0).click();
    expect(await cursor(page)).toEqual({ row: 4, col: 1, selected: [4] });
  });

  test('typing into a cell edits it, Enter moves down, Escape cancels', async ({ app }) => {
    const page = app.page;
    await cell(page, 2, 1).click();
    await page.keyboard.type('HELLO');
    await expect(page.locator('.g-input')).toHaveValue('HELLO');
    await page.keyboard.press('Enter');
    await expect(cell(page, 2, 1)).toHaveText('HELLO');
    expect(await cursor(page)).toEqual({ row: 3, col: 1, selected: [3] });
    await page.keyboard.press('F2');
    await expect(page.locator('.g-input')).toHaveValue('CH 4');
    await page.keyboard.type('XYZ');
    await page.keyboard.press('Escape');
    await expect(page.locator('.g-input')).toHaveCount(0);
    await expect(cell(page, 3, 1)).toHaveText('CH 4');
    // The name takes at most 14 characters.
    await page.keyboard.type('ABCDEFGHIJKLMNOPQ');
    await page.keyboard.press('Tab');
    await expect(cell(page, 3, 1)).toHaveText('ABCDEFGHIJKLMN');
    expect(await cursor(page)).toEqual({ row: 3, col: 2, selected: [3] });
  });

  test('an open edit keeps its own keys, lets the window\'s through, and stays open while its row is scrolled away', async ({ app }) => {
    const page = app.page;
    const keys = () => page.evaluate(() => (window as unknown as GridPage).pageKeys);
    const input = page.locator('.g-input');
    await cell(page, 2, 1).click();
    await page.keyboard.type('HEL');
    await page.keyboard.press('Control+s');
    expect(await keys()).toContain('Ctrl+s');
    await page.locator('.g-scroll').evaluate((s) => { s.scrollTop = 90_000; });
    await expect(cell(page, 3000, 1)).toHaveText('CH 3001');
    await expect(input).toBeFocused();
    await page.keyboard.type('LO');
    await page.locator('.g-scroll').evaluate((s) => { s.scrollTop = 0; });
    await expect(cell(page, 2, 1)).toBeVisible();
    await expect(input).toHaveValue('HELLO');
    await page.keyboard.press('Enter');
    await expect(cell(page, 2, 1)).toHaveText('HELLO');
    expect(await keys()).not.toContain('Enter');
  });

  test('a double click on a tick-box cell flips it once, on the box itself once per press', async ({ app }) => {
    const page = app.page;
    await cell(page, 20, 4).dblclick({ position: { x: 4, y: 4 } });
    await cell(page, 21, 4).locator('.g-tick').dblclick();
    expect((await rowsAt(page, [20, 21])).map((r) => r?.skip)).toEqual([false, false]);
  });

  test('an edit with several rows selected changes every selected row', async ({ app }) => {
    const page = app.page;
    await cell(page, 10, 2).click();
    await cell(page, 14, 2).click({ modifiers: ['Shift'] });
    expect((await cursor(page)).selected).toEqual([10, 11, 12, 13, 14]);
    await page.keyboard.type('145.5');
    await page.keyboard.press('Enter');
    expect((await rowsAt(page, [9, 10, 12, 14, 15])).map((r) => r?.rx)).toEqual([
      144_112_500, 145_500_000, 145_500_000, 145_500_000, 144_187_500]);
    // Enter moved down and made the new row the selection.
    expect(await cursor(page)).toEqual({ row: 15, col: 2, selected: [15] });

    // A list: typing a letter opens it with the first label starting with it.
    await cell(page, 20, 3).click();
    await cell(page, 22, 3).click({ modifiers: ['Shift'] });
    await page.keyboard.press('n');
    await expect(page.locator('.g-select')).toBeVisible();
    expect(await page.locator('.g-select').evaluate((s: HTMLSelectElement) => s.selectedOptions[0]?.textContent)).toBe('Narrow (12.5 kHz)');
    await page.keyboard.press('Enter');
    expect((await rowsAt(page, [19, 20, 21, 22])).map((r) => r?.wide)).toEqual([true, false, false, false]);
    await page.keyboard.press('w');
    expect(await page.locator('.g-select').evaluate((s: HTMLSelectElement) => s.selectedOptions[0]?.textContent)).toBe('Wide (25 kHz)');
    await page.locator('.g-select option', { hasText: 'Wide (25 kHz)' }).click();
    expect((await rowsAt(page, [20, 21, 22])).map((r) => r?.wide)).toEqual([true, true, true]);

    // A tick box: a press on the box flips it; Space flips it for the selection.
    const edge = { position: { x: 4, y: 4 } };
    await cell(page, 30, 4).click(edge);
    await cell(page, 32, 4).click({ ...edge, modifiers: ['Shift'] });
    await page.keyboard.press(' ');
    expect((await rowsAt(page, [30, 31, 32])).map((r) => r?.skip)).toEqual([true, true, true]);
    await cell(page, 33, 4).locator('.g-tick').click();
    expect((await rowsAt(page, [32, 33])).map((r) => r?.skip)).toEqual([true, true]);
    // With the cursor outside the selection, only the cursor row changes.
    await cell(page, 30, 2).click();
    await cell(page, 32, 2).click({ modifiers: ['Shift'] });
    await cell(page, 31, 0).click({ modifiers: ['Control'] });
    expect(await cursor(page)).toEqual({ row: 31, col: 1, selected: [30, 32] });
    await page.keyboard.press('ArrowRight');
    await page.keyboard.type('146');
    await page.keyboard.press('Enter');
    expect((await rowsAt(page, [30, 31, 32])).map((r) => r?.rx)).toEqual([144_375_000, 146_000_000, 144_400_000]);
  });

  test('a text holding markup shows as literal text', async ({ app }) => {
    const page = app.page;
    await expect(cell(page, 7, 1)).toHaveText(MARKUP);
    expect(await page.locator('.g-body img, .g-body b').count()).toBe(0);
    expect(await page.evaluate(() => (window as unknown as { pwned?: number }).pwned)).toBeUndefined();
  });

  test('a refused value reopens the editor after Enter, and is dropped when the focus leaves', async ({ app }) => {
    const page = app.page;
    await cell(page, 1, 2).click();
    await page.keyboard.type('abc');
    await page.keyboard.press('Enter');
    expect(await told(page)).toEqual(['Type a frequency in MHz.']);
    await expect(page.locator('.g-input')).toHaveValue('abc');
    expect((await cursor(page)).row).toBe(1);
    await page.locator('.g-hc').first().click(); // focus leaves for the page
    await page.locator('body').click({ position: { x: 2, y: 2 } });
    await expect(page.locator('.g-input')).toHaveCount(0);
    expect(await told(page)).toEqual(['Type a frequency in MHz.', 'Type a frequency in MHz.']);
    expect((await rowsAt(page, [1]))[0]?.rx).toBe(144_012_500);
    // A read-only column says why instead of opening.
    await cell(page, 1, 6).dblclick();
    expect((await told(page)).at(-1)).toBe("Note can't be changed here.");
  });

  test('an unexpected error inside an edit is logged, not shown as a refusal', async ({ app }) => {
    const page = app.page;
    app.allowErrors(/tones is undefined/);
    const logged: string[] = [];
    page.on('console', (m) => { if (m.type() === 'error') logged.push(m.text()); });
    await cell(page, 1, 5).click();
    await page.keyboard.type('BUG');
    await page.keyboard.press('Enter');
    expect(await told(page)).toEqual(['Something went wrong']);
    expect(logged.join('\n')).toContain('tones is undefined');
    // Nothing typed is lost: the editor holds it again.
    await expect(page.locator('.g-input')).toHaveValue('BUG');
  });

  test('after the rows shrink, the cursor sits on the new last row', async ({ app }) => {
    const page = app.page;
    await page.locator('.g-scroll').focus();
    await page.keyboard.press('Control+End');
    await page.keyboard.press('Shift+ArrowUp');
    await page.evaluate(() => (window as unknown as { setRows(n: number): void }).setRows(5));
    expect(await cursor(page)).toEqual({ row: 4, col: 1, selected: [4] });
    await page.evaluate(() => (window as unknown as { setRows(n: number): void }).setRows(0));
    await expect(page.getByText('No rows.')).toBeVisible();
    expect((await cursor(page)).selected).toEqual([]);
  });
});
