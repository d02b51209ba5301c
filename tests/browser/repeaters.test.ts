import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect } from './harness';

const KEY = 'quelta-dm32-channel-manager';
const DIR = resolve(import.meta.dirname, '../../build/screenshots');
mkdirSync(DIR, { recursive: true });
const shot = (page: Page, name: string) => page.screenshot({ path: resolve(DIR, `${name}.png`), animations: 'disabled' });
const lastToast = (page: Page) => page.locator('.toast .toast-text').last();

const rpt = (name: string, rx: number, tx: number, lat: number, lon: number, mode = 'FM') =>
  ({ name, rx, tx, tone: 1000, lat, lon, wide: true, mode });

const project = {
  format: KEY, version: 1,
  repeaters: [
    rpt('W2ABC', 146_940_000, 146_340_000, 40.75, -73.99),
    rpt('BOSTON', 146_820_000, 146_220_000, 42.36, -71.06),
    rpt('FUSION', 442_100_000, 447_100_000, 40.8, -74.1, 'C4FM'),
    rpt('NOWHERE', 53_010_000, 52_010_000, 0, 0),
  ],
  position: { lat: 40.7128, lon: -74.006 },
};

async function openRepeaters(app: { open: (o?: object) => Promise<void>; page: Page }): Promise<Page> {
  await app.open({ before: [{ content: `localStorage.setItem(${JSON.stringify(KEY)}, ${JSON.stringify(JSON.stringify({ project }))})` }] });
  const page = app.page;
  await page.getByRole('tab', { name: 'Repeaters' }).click();
  await expect(page.locator('.page[data-tab="repeaters"] .info-line')).toBeVisible();
  return page;
}

const info = (page: Page) => page.locator('.page[data-tab="repeaters"] .info-line');
const names = (page: Page) => page.locator('.page[data-tab="repeaters"] .g-row .g-cell:nth-child(2)').allTextContents();

test.describe('the Repeaters tab', () => {
  test('filters by band, mode and distance, and sorts by km', async ({ app }) => {
    const page = await openRepeaters(app);
    await expect(info(page)).toContainText('4 of 6,016');
    await shot(page, 'repeaters-1400x900');
    const tab = page.locator('.page[data-tab="repeaters"]');
    await expect(tab.getByLabel('Band').locator('option')).toHaveText(['All bands', '6 m', '2 m', '70 cm']);
    await tab.getByLabel('Band').selectOption('2 m');
    await expect(info(page)).toContainText('4 of 6,016, 2 shown');
    await tab.getByLabel('Band').selectOption('');
    await tab.getByLabel('Mode').selectOption('other');
    expect(await names(page)).toEqual(['FUSION']);
    await tab.getByLabel('Mode').selectOption('');
    await tab.getByLabel('Within km').fill('50');
    expect(await names(page)).toEqual(['W2ABC', 'FUSION']);
    await tab.getByLabel('Within km').fill('');
    await tab.locator('.g-hc', { hasText: 'km' }).click();
    expect(await names(page)).toEqual(['W2ABC', 'FUSION', 'BOSTON', 'NOWHERE']);
    await page.setViewportSize({ width: 1024, height: 640 });
    await shot(page, 'repeaters-1024x640');
  });

  test('an output typed from 146.94 to 147.0 moves the input to 146.4', async ({ app }) => {
    const page = await openRepeaters(app);
    const row = page.locator('.page[data-tab="repeaters"] .g-row').first();
    await row.locator('.g-cell').nth(2).dblclick();
    await page.keyboard.type('147.0');
    await page.keyboard.press('Enter');
    await expect(row.locator('.g-cell').nth(2)).toHaveText('147.0000');
    await expect(row.locator('.g-cell').nth(3)).toHaveText('146.4000');
  });

  test('replacing with 7,000 repeaters keeps 6,016 and says so in red', async ({ app }) => {
    const page = await openRepeaters(app);
    const lines = ['Name,Output MHz,Input MHz,Tone,Latitude,Longitude,Wide,Mode'];
    for (let i = 0; i < 7000; i++) lines.push(`R${i},${(144 + i * 0.0005).toFixed(4)},,88.5,40.${i},-74.0,W,FM`);
    await page.locator('.page[data-tab="repeaters"] input[type=file]').setInputFiles({
      name: 'big.csv', mimeType: 'text/csv', buffer: Buffer.from(lines.join('\n')),
    });
    await expect(page.locator('.dlg')).toContainText('7,000 understood in big.csv');
    await page.getByRole('button', { name: 'Import 7,000' }).click();
    await expect(lastToast(page)).toHaveText("6,016 imported, 984 over the radio's 6016 left out.");
    await expect(page.locator('.toast').last()).toHaveClass(/bad/);
    await expect(info(page)).toContainText('6,016 of 6,016');
  });

  test('C4FM repeaters become YSF channels of a new zone', async ({ app }) => {
    const page = await openRepeaters(app);
    await page.getByRole('button', { name: 'To a zone...' }).click();
    await expect(page.locator('.dlg')).toContainText('Each repeater becomes a channel');
    await page.getByRole('button', { name: 'Make the channels' }).click();
    await expect(lastToast(page)).toHaveText('4 in REPEATERS.');
    // The autosave holds the new zone's channels, 600 ms after the change.
    const saved = async () => page.evaluate((key) => {
      const j = JSON.parse(localStorage.getItem(key) ?? '{}').project ?? {};
      const z = (j.zones ?? []).find((x: { name: string }) => x.name === 'REPEATERS');
      return z ? z.members.map((n: number) => [j.records[n].name, j.records[n].mode, j.records[n].txTone]) : null;
    }, KEY);
    await expect.poll(saved).not.toBeNull();
    const modes = await saved();
    expect(modes).toContainEqual(['FUSION', 6, 0]);
    expect(modes?.[0]).toEqual(['W2ABC', 0, 1000]);
  });

  test('a list of only RX and TX columns says which was read as the output and swaps them in one click', async ({ app }) => {
    const page = await openRepeaters(app);
    await page.locator('.page[data-tab="repeaters"] input[type=file]').setInputFiles({
      name: 'eu.csv', mimeType: 'text/csv', buffer: Buffer.from('Name,RX,TX,Lat,Lon\nDB0ABC,431.050,438.650,50.1,8.6\n'),
    });
    const dlg = page.locator('.dlg');
    await expect(dlg).toContainText('"RX" was read as the output');
    await expect(dlg.locator('tbody tr').first().locator('td').nth(1)).toHaveText('431.0500');
    await dlg.getByRole('button', { name: 'Swap output and input' }).click();
    await expect(dlg.locator('tbody tr').first().locator('td').nth(1)).toHaveText('438.6500');
    await dlg.getByText('Add to the list').click();
    await page.getByRole('button', { name: 'Import 1' }).click();
    await expect(lastToast(page)).toHaveText('1 imported.');
    const row = page.locator('.page[data-tab="repeaters"] .g-row', { hasText: 'DB0ABC' });
    await expect(row.locator('.g-cell').nth(2)).toHaveText('438.6500');
    await expect(row.locator('.g-cell').nth(3)).toHaveText('431.0500');
  });

  test('a repeater problem clears the filters and puts the cursor on its field', async ({ app }) => {
    const bad = { ...project, repeaters: [...project.repeaters, rpt('LOW', 10_000_000, 0, 40.7, -74)] };
    await app.open({ before: [{ content: `localStorage.setItem(${JSON.stringify(KEY)}, ${JSON.stringify(JSON.stringify({ project: bad }))})` }] });
    const page = app.page;
    await page.getByRole('tab', { name: 'Repeaters' }).click();
    await page.locator('.page[data-tab="repeaters"]').getByLabel('Search').fill('W2');
    await expect(info(page)).toContainText('5 of 6,016, 1 shown, 1 error');
    await expect(info(page)).toHaveClass(/bad/);
    await page.getByRole('tab', { name: 'Channels' }).click();
    await page.locator('.problems-btn').click();
    await page.locator('.problem', { hasText: 'Repeater output frequency outside 16-1300 MHz.' }).click();
    await expect(page.locator('.page[data-tab="repeaters"]').getByLabel('Search')).toHaveValue('');
    const cur = page.locator('.page[data-tab="repeaters"] .g-cell.cur');
    await expect(cur).toHaveText('10.0000');
    await expect(cur).toHaveClass(/err/);
  });

  test('Add puts NEW RPT on top at the position, Keep only these and Delete remove with Undo', async ({ app }) => {
    const page = await openRepeaters(app);
    const tab = page.locator('.page[data-tab="repeaters"]');
    await tab.getByLabel('Band').selectOption('70 cm');
    await tab.getByRole('button', { name: 'Add', exact: true }).click();
    await expect(tab.getByLabel('Band')).toHaveValue('');
    await expect(page.locator('.g-editor input')).toHaveValue('');
    await page.keyboard.press('Escape');
    const first = tab.locator('.g-row').first().locator('.g-cell');
    await expect(first.nth(1)).toHaveText('NEW RPT');
    await expect(first.nth(7)).toHaveText('40.71280');
    await expect(info(page)).toContainText('5 of 6,016');
    await tab.getByLabel('Mode').selectOption('other');
    await tab.getByRole('button', { name: 'Keep only these' }).click();
    await expect(lastToast(page)).toHaveText('4 removed.');
    expect(await names(page)).toEqual(['FUSION']);
    await page.locator('.toast').last().getByRole('button', { name: 'Undo' }).click();
    await expect(info(page)).toContainText('5 of 6,016');
    await tab.locator('.g-row').first().locator('.g-cell').nth(1).click();
    await page.keyboard.press('Delete');
    await expect(lastToast(page)).toHaveText('Removed 1.');
    await expect(info(page)).toContainText('4 of 6,016');
  });
});
