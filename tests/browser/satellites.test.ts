import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect } from './harness';

const KEY = 'quelta-dm32-channel-manager';
const DIR = resolve(import.meta.dirname, '../../build/screenshots');
mkdirSync(DIR, { recursive: true });
const shot = (page: Page, name: string) => page.screenshot({ path: resolve(DIR, `${name}.png`), animations: 'disabled' });
const lastToast = (page: Page) => page.locator('.toast .toast-text').last();

async function openSatellites(app: { open: (o?: object) => Promise<void>; page: Page }, project: object): Promise<Page> {
  const rec = JSON.stringify({ project: { format: KEY, version: 1, ...project } });
  await app.open({ before: [{ content: `localStorage.setItem(${JSON.stringify(KEY)}, ${JSON.stringify(rec)})` }] });
  const page = app.page;
  await page.getByRole('tab', { name: 'Satellites' }).click();
  return page;
}

const tab = (page: Page) => page.locator('.page[data-tab="satellites"]');

test.describe('the Satellites tab', () => {
  test('the usual FM satellites and their passes over the position', async ({ app }) => {
    const page = await openSatellites(app, {});
    await expect(tab(page).locator('.pass-list')).toHaveText('No satellites in the list.');
    await page.getByRole('button', { name: 'Add the usual FM satellites' }).click();
    await expect(lastToast(page)).toContainText("added with the firmware's own elements of December 2026");
    await expect(tab(page).locator('.pass-list')).toHaveText('Fill in your position above to see the passes.');
    await expect(tab(page).locator('.g-row').first().locator('.g-cell').nth(8)).toHaveText('set your position');
    await tab(page).getByLabel('Latitude').fill('40.7128');
    await tab(page).getByLabel('Longitude').fill('-74.0060');
    await tab(page).getByLabel('Longitude').press('Tab');
    await expect(tab(page).locator('.passes-table thead th')).toHaveText(['Rises', 'Satellite', 'Highest', 'Minutes', 'From', 'To']);
    const first = tab(page).locator('.passes-table tbody tr').first().locator('td');
    await expect(first.nth(4)).toHaveText(/^(N|NE|E|SE|S|SW|W|NW)$/);
    await expect(tab(page).locator('.g-row').first().locator('.g-cell').nth(7)).toHaveText(/^2026-12-0\d \((today|\d+ d)\)$/);
    await shot(page, 'satellites-1400x900');
    await page.setViewportSize({ width: 1024, height: 640 });
    await shot(page, 'satellites-1024x640');
  });

  test('a DCS uplink tone is refused', async ({ app }) => {
    const page = await openSatellites(app, {});
    await page.getByRole('button', { name: 'Add the usual FM satellites' }).click();
    await tab(page).locator('.g-row').first().locator('.g-cell').nth(5).dblclick();
    await page.keyboard.type('D023N');
    await page.keyboard.press('Enter');
    await expect(lastToast(page)).toHaveText('The SAT app sends a CTCSS tone only');
  });

  test('pasted elements renew ISS and ISS rptr together', async ({ app }) => {
    const page = await openSatellites(app, {});
    await page.getByRole('button', { name: 'Add the usual FM satellites' }).click();
    const iss = await tab(page).locator('.g-row').first().locator('.g-cell').nth(7).textContent();
    expect(iss).toContain('2026-12-05');
    await page.getByRole('button', { name: 'Paste elements' }).click();
    await page.getByLabel('Element sets').fill([
      'ISS (ZARYA)',
      '1 25544U 98067A   26339.00491399  .00008056  00000-0  15037-3 0  9996',
      '2 25544  51.6302 174.7198 0007324  96.2338 263.9486 15.49722988598233',
    ].join('\n'));
    await page.getByRole('button', { name: 'Next' }).click();
    await expect(page.locator('.dlg')).toContainText('renews the orbit of ISS, ISS rptr');
    await page.getByRole('button', { name: 'Use the ticked ones' }).click();
    await expect(lastToast(page)).toHaveText('2 orbits renewed.');
  });

  test('an element file: nothing in it is said; a set neither listed nor built in is added without a downlink', async ({ app }) => {
    const page = await openSatellites(app, {});
    const input = tab(page).locator('input[type=file]');
    await input.setInputFiles({ name: 'empty.txt', mimeType: 'text/plain', buffer: Buffer.from('nothing here\n') });
    await expect(lastToast(page)).toHaveText('No two-line element sets in empty.txt.');
    // A satellite neither listed nor built in: SO-50's set under another number, its checksums made right.
    const sum = (l: string) => l.slice(0, 68) + String([...l.slice(0, 68)].reduce((n, c) => n + (c === '-' ? 1 : /\d/.test(c) ? Number(c) : 0), 0) % 10);
    const other = [
      '1 27607U 02058C   26338.94303169  .00001003  00000-0  13563-3 0  9999',
      '2 27607  64.5525 320.5445 0066259 230.7916 128.7296 14.83382634289781',
    ].map((l) => sum(l.replace('27607', '99607')));
    await input.setInputFiles({ name: 'amateur.txt', mimeType: 'text/plain', buffer: Buffer.from([
      'ISS (ZARYA)',
      '1 25544U 98067A   26339.00491399  .00008056  00000-0  15037-3 0  9996',
      '2 25544  51.6302 174.7198 0007324  96.2338 263.9486 15.49722988598233',
      'MYSAT', ...other,
    ].join('\n')) });
    const dlg = page.locator('.dlg');
    await expect(dlg).toContainText('2 element sets in amateur.txt.');
    await expect(dlg).toContainText('adds ISS, ISS rptr with its usual frequencies');
    await expect(dlg).toContainText('adds it: fill in the downlink');
    await expect(dlg.getByLabel('MYSAT')).not.toBeChecked();
    await dlg.getByLabel('MYSAT').check();
    await page.getByRole('button', { name: 'Use the ticked ones' }).click();
    await expect(lastToast(page)).toHaveText('3 satellites added.');
    await expect(tab(page).locator('.info-line')).toHaveText(/^3 of 10, \d+ errors?$/);
    await expect(tab(page).locator('.g-row', { hasText: 'MYSAT' }).locator('.g-cell').nth(3)).toHaveText('');
  });
});
