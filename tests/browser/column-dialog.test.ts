import type { Page } from '@playwright/test';
import { test, expect } from './harness';

// A European repeater list: its "RX" is what the repeater receives, so what the user sends.
const LIST = [
  'Name,Freq RX,Freq TX,Tone,<i>Note</i>',
  'F1ZBV,431.5250,439.1250,71.9,Crête',
  'HB9F,431.0500,438.6500,88.5,Berne',
  'DB0XY,145.0250,145.6250,123.0,Köln Süd',
].join('\r\n');

const importText = (page: Page, name: string, text: string) =>
  page.evaluate(([n, t]) => (window as unknown as { importText(n: string, t: string): void }).importText(n, t), [name, text] as const);
const role = (page: Page, column: string) => page.getByRole('combobox', { name: `What "${column}" holds` });
const preview = (page: Page) => page.locator('.match-result tbody tr');

test.describe('column matching dialog', () => {
  test.beforeEach(async ({ app }) => {
    await app.openPage('column-dialog');
  });

  test('matches an unknown layout with a live preview, swaps RX and TX, and reads the same layout without asking next time', async ({ app }) => {
    const page = app.page;
    await importText(page, 'relais.csv', LIST);
    const dlg = page.getByRole('dialog', { name: 'Match the columns' });
    await expect(dlg).toBeVisible();
    await expect(dlg).toContainText('"relais.csv" has 3 rows.');
    await expect(dlg).toContainText('Offsets read as in the editor: +600, -5, 0.6.');
    // Column names and values are text, never markup.
    await expect(dlg.getByRole('cell', { name: '<i>Note</i>', exact: true })).toBeVisible();
    await expect(dlg.locator('i')).toHaveCount(0);
    await expect(dlg.getByRole('cell', { name: 'Crête  \u00b7  Berne  \u00b7  Köln Süd' })).toBeVisible();

    // The first guess: the left frequency column receives.
    await expect(role(page, 'Name')).toHaveValue('name');
    await expect(role(page, 'Freq RX')).toHaveValue('rx');
    await expect(role(page, 'Freq TX')).toHaveValue('tx');
    await expect(role(page, 'Tone')).toHaveValue('txTone');
    await expect(dlg).toContainText('Read this way: 3 channels.');
    await expect(preview(page).first()).toHaveText(['F1ZBV', '431.5250', '439.1250', 'FM', '71.9'].join(''));

    // One click puts the repeater's TX on the receive side.
    await dlg.getByRole('button', { name: 'Swap RX and TX' }).click();
    await expect(role(page, 'Freq RX')).toHaveValue('tx');
    await expect(role(page, 'Freq TX')).toHaveValue('rx');
    await expect(preview(page).first()).toHaveText(['F1ZBV', '439.1250', '431.5250', 'FM', '71.9'].join(''));

    // A role changed: the preview follows, and the role leaves the column that had it.
    await role(page, 'Tone').selectOption({ label: 'Not used' });
    await expect(preview(page).first()).toHaveText(['F1ZBV', '439.1250', '431.5250', 'FM'].join(''));
    await role(page, '<i>Note</i>').selectOption({ label: 'Name' });
    await expect(role(page, 'Name')).toHaveValue('');
    await expect(preview(page).nth(2)).toHaveText(['Koln Sud', '145.6250', '145.0250', 'FM'].join(''));
    await role(page, 'Name').selectOption({ label: 'Name' });
    await expect(role(page, '<i>Note</i>')).toHaveValue('');

    // Without a receive column nothing can be used.
    const use = dlg.getByRole('button', { name: 'Use these columns' });
    await role(page, 'Freq TX').selectOption({ label: 'Not used' });
    await expect(dlg).toContainText('Choose the column with the receive frequency (RX frequency).');
    await expect(use).toBeDisabled();
    await expect(dlg.getByRole('button', { name: 'Swap RX and TX' })).toBeDisabled();
    await role(page, 'Freq TX').selectOption({ label: 'RX frequency' });
    await expect(use).toBeEnabled();

    await use.click();
    await expect(dlg).toHaveCount(0);
    await expect(page.locator('#how')).toHaveText('relais.csv: read with the columns just matched, 3 channels');
    await expect(page.locator('#channels li').first()).toHaveText('F1ZBV | 439.1250 | 431.5250 | ');

    // The same layout again (its names in other cases too): read through the kept columns at once.
    await importText(page, 'relais-2.csv', LIST.toUpperCase().replace('NAME,FREQ RX', 'name,freq rx'));
    await expect(page.getByRole('dialog')).toHaveCount(0);
    await expect(page.locator('#how')).toHaveText('relais-2.csv: read through your columns, 3 channels');
    await expect(page.locator('#channels li').nth(1)).toHaveText('HB9F | 438.6500 | 431.0500 | ');
    const kept = await page.evaluate(() => localStorage.getItem('quelta-dm32-channel-manager-columns'));
    expect(Object.values(JSON.parse(kept ?? '{}') as Record<string, { map: unknown }>).map((e) => e.map))
      .toEqual([{ name: 0, rx: 2, tx: 1 }]);

    // A layout one space apart is another layout.
    await importText(page, 'other.csv', LIST.replace('Freq RX', 'FreqRX'));
    await expect(page.getByRole('dialog', { name: 'Match the columns' })).toBeVisible();
  });

  test('only the newest reading fills the preview; Back returns to the import and keeps nothing', async ({ app }) => {
    const page = app.page;
    type W = { importText(n: string, t: string, held: boolean): void; finish(k: number): void; readings(): number };
    await page.evaluate((t) => (window as unknown as W).importText('relais.csv', t, true), LIST);
    const dlg = page.getByRole('dialog', { name: 'Match the columns' });
    await expect(dlg).toContainText('Reading...');
    await role(page, 'Tone').selectOption({ label: 'Not used' });
    await role(page, 'Name').selectOption({ label: 'Comment' });
    expect(await page.evaluate(() => (window as unknown as W).readings())).toBe(3);
    // The newest reading ends first and fills the preview; the older ones, ending later, change nothing.
    await page.evaluate(() => (window as unknown as W).finish(2));
    await expect(preview(page).first()).toHaveText(['', '431.5250', '439.1250', 'FM'].join(''));
    await page.evaluate(() => { const w = window as unknown as W; w.finish(0); w.finish(1); });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(null))));
    await expect(dlg).toContainText('Read this way: 3 channels.');
    await expect(preview(page).first()).toHaveText(['', '431.5250', '439.1250', 'FM'].join(''));
    await dlg.getByRole('button', { name: 'Back' }).click();
    await expect(dlg).toHaveCount(0);
    await expect(page.locator('#how')).toHaveText('relais.csv: back at the import');
    expect(await page.evaluate(() => localStorage.getItem('quelta-dm32-channel-manager-columns'))).toBeNull();
  });

  test('a file without a header row is matched with numbered columns and its first row kept', async ({ app }) => {
    const page = app.page;
    await importText(page, 'bare.csv', 'Home,145.500,144.900\nClub,438.500,430.900\n');
    const dlg = page.getByRole('dialog', { name: 'Match the columns' });
    await expect(dlg).toContainText('"bare.csv" has 2 rows.');
    await expect(role(page, 'Column 2')).toHaveValue('rx');
    await expect(preview(page)).toHaveCount(2);
    await dlg.getByRole('button', { name: 'Use these columns' }).click();
    await expect(page.locator('#channels li').first()).toHaveText('Home | 145.5000 | 144.9000 | ');
    // numbered columns say nothing about the next file: nothing is remembered for them
    expect(await page.evaluate(() => localStorage.getItem('quelta-dm32-channel-manager-columns'))).toBeNull();
  });
});
