import { build } from 'esbuild';
import { resolve } from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect } from './harness';
import type { BrowserSetup, InPage } from '../support/radio/browser';

let fake = '';
test.beforeAll(async () => {
  const out = await build({
    entryPoints: [resolve(import.meta.dirname, '../support/radio/browser.ts')],
    bundle: true, write: false, format: 'iife', globalName: 'fakeRadioSetup', platform: 'browser', target: ['chrome110'], logLevel: 'warning',
    define: { __TOOL_VERSION__: JSON.stringify('test') },
  });
  fake = out.outputFiles[0]!.text;
});
const withRadio = (setup: BrowserSetup = {}) => ({ content: `${fake}\nfakeRadioSetup.install(${JSON.stringify(setup)});` });
type Win = Window & { fakeRadio: InPage };
const lastToast = (page: Page) => page.locator('.toast .toast-text').last();
const tab = (page: Page, name: string) => page.locator(`.page[data-tab="${name}"]`);

test.describe("the Your position box and the radio's lists", () => {
  test('typed out of range says so; typed right it is set, and both tabs show it', async ({ app }) => {
    await app.open();
    const page = app.page;
    await page.getByRole('tab', { name: 'Repeaters' }).click();
    const box = tab(page, 'repeaters');
    await expect(box.locator('.pos-note')).toHaveText('Decimal degrees, south and west negative. Only used here: distances and passes.');
    await expect(box.getByLabel('Within km')).toBeDisabled();
    await expect(box.getByLabel('Within km')).toHaveAttribute('title', 'Fill in your position first');
    await box.getByLabel('Latitude').fill('95');
    await box.getByLabel('Longitude').fill('10');
    await box.getByLabel('Longitude').press('Tab');
    await expect(lastToast(page)).toHaveText('Latitude -90 to 90, longitude -180 to 180 (decimal degrees).');
    await box.getByLabel('Latitude').fill('51,5074');
    await box.getByLabel('Latitude').press('Tab');
    await expect(box.locator('.pos-note')).toHaveText('Kept in this browser and in project files; never sent anywhere.');
    await expect(box.getByLabel('Within km')).toBeEnabled();
    await page.getByRole('tab', { name: 'Satellites' }).click();
    await expect(tab(page, 'satellites').getByLabel('Latitude')).toHaveValue('51.5074');
    await tab(page, 'satellites').getByRole('button', { name: 'Clear' }).click();
    await expect(tab(page, 'satellites').getByLabel('Latitude')).toHaveValue('');
  });

  test("From the radio's GPS takes the fix to 3 decimals, and says when there is none", async ({ app }) => {
    await app.open({ before: [withRadio()] });
    const page = app.page;
    await page.getByRole('tab', { name: 'Repeaters' }).click();
    const box = tab(page, 'repeaters');
    await box.getByRole('button', { name: "From the radio's GPS" }).click();
    await expect(lastToast(page)).toHaveText('The radio has no GPS fix now (outdoors, GPS on).');
    await page.evaluate(() => { (window as unknown as Win).fakeRadio.sim.status = { fix: true, sats: 7, lat: 48.858373, lon: 2.294481 }; });
    await box.getByRole('button', { name: "From the radio's GPS" }).click();
    await expect(lastToast(page)).toHaveText("Position from the radio's GPS (7 satellites).");
    await expect(box.getByLabel('Latitude')).toHaveValue('48.858');
    await expect(box.getByLabel('Longitude')).toHaveValue('2.294');
    await box.getByRole('button', { name: 'Ask the radio' }).click();
    await expect(lastToast(page)).toHaveText('The radio has no repeater list from the cable (its built-in list, empty in the public build).');
    await page.getByRole('tab', { name: 'Satellites' }).click();
    await tab(page, 'satellites').getByRole('button', { name: 'Ask the radio' }).click();
    await expect(lastToast(page)).toHaveText('The radio uses 8, its built-in list.');
  });

  test('removing the radio\'s repeater list keeps it first; clearing its satellites goes back to the built-in ones', async ({ app }) => {
    await app.open({ before: [withRadio()] });
    const page = app.page;
    // The product's own modules read the build's version name, which the test run has not.
    Object.assign(globalThis, { __TOOL_VERSION__: 'test' });
    const { buildRpt, newRpt } = await import('../../document/src/rpt');
    const built = buildRpt([newRpt({ name: 'KEPT', rx: 146_940_000, tx: 146_340_000, lat: 40, lon: -74 })]);
    const bytes = [...built.header, ...built.sectors.flatMap((s) => [...s])];
    await page.evaluate((b) => { (window as unknown as Win).fakeRadio.sim.put('rpt', 0, new Uint8Array(b)); }, bytes);
    await page.getByRole('tab', { name: 'Repeaters' }).click();
    await tab(page, 'repeaters').getByRole('button', { name: 'Ask the radio' }).click();
    await expect(lastToast(page)).toHaveText('The radio has a list of 1 repeaters written over the cable.');
    await tab(page, 'repeaters').getByRole('button', { name: 'Remove the list from the radio' }).click();
    await expect(page.locator('.dlg')).toContainText("its header is cleared ('J')");
    await page.getByRole('button', { name: 'Remove it' }).click();
    await expect(lastToast(page)).toHaveText('Removed: the radio reports no repeater list. Its list is kept on this computer.');
    await page.getByRole('tab', { name: 'Satellites' }).click();
    await tab(page, 'satellites').getByRole('button', { name: 'Back to the built-in list' }).click();
    await page.getByRole('button', { name: 'Clear it' }).click();
    await expect(lastToast(page)).toHaveText('Done: the radio uses its 8.');
  });
});
