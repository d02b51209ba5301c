import { build } from 'esbuild';
import { resolve } from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect } from './harness';

// The repeater and satellite lists through the write job to the simulated radio, and
// read back by the read job: the same lists come back.
let fake = '';
test.beforeAll(async () => {
  const out = await build({
    entryPoints: [resolve(import.meta.dirname, 'jobs-radio.fixture.ts')],
    bundle: true, write: false, format: 'iife', globalName: 'jobsRadio', platform: 'browser', target: ['chrome110'], logLevel: 'warning',
    define: { __TOOL_VERSION__: JSON.stringify('test') },
  });
  fake = out.outputFiles[0]!.text;
});
const withRadio = () => ({ content: `${fake}\njobsRadio.setup("1.6");` });
const dialogNamed = (page: Page, name: string) => page.getByRole('dialog', { name });
const tab = (page: Page, name: string) => page.locator(`.page[data-tab="${name}"]`);
const cells = (page: Page, name: string) => tab(page, name).locator('.g-row').evaluateAll((rows) =>
  rows.map((r) => [...r.querySelectorAll('.g-cell')].slice(1).map((c) => c.textContent ?? '')));

const LIST = ['Name,Output MHz,Input MHz,Tone,Latitude,Longitude,Wide,Mode',
  'W2ABC,146.9400,146.3400,100.0,40.75000,-73.99000,W,FM',
  'NARROW,442.1000,447.1000,D023N,40.80000,-74.10000,N,FM',
  'RXONLY,145.5000,,,41.00000,-73.00000,W,FM'].join('\n');

test('repeaters and satellites written to the radio and read back are the same', async ({ app }) => {
  test.setTimeout(180_000);
  await app.open({ before: [withRadio()] });
  const page = app.page;
  await page.locator('header').getByRole('button', { name: 'Read', exact: true }).click();
  await dialogNamed(page, 'Read from radio').getByRole('button', { name: 'Read', exact: true }).click();
  await dialogNamed(page, 'Read from radio').getByRole('button', { name: 'Close', exact: true }).click({ timeout: 60_000 });

  await page.getByRole('tab', { name: 'Repeaters' }).click();
  await tab(page, 'repeaters').locator('input[type=file]').setInputFiles({ name: 'r.csv', mimeType: 'text/csv', buffer: Buffer.from(LIST) });
  await page.getByRole('button', { name: 'Import 3' }).click();
  const repeaters = await cells(page, 'repeaters');
  expect(repeaters).toHaveLength(3);
  await tab(page, 'repeaters').getByRole('button', { name: 'Write repeaters' }).click();
  const write = dialogNamed(page, 'Write to radio');
  await expect(write.getByRole('checkbox', { name: /Repeaters/ })).toBeChecked();
  await expect(write.getByRole('checkbox', { name: /Zones, channels/ })).not.toBeChecked();
  await write.getByRole('button', { name: 'Write', exact: true }).click();
  await dialogNamed(page, 'What changes on the radio').getByRole('button', { name: 'Write it' }).click();
  await expect(dialogNamed(page, 'Write to radio').locator('.job-ok')).toBeVisible({ timeout: 60_000 });
  await dialogNamed(page, 'Write to radio').getByRole('button', { name: 'Close', exact: true }).click();

  await page.getByRole('tab', { name: 'Satellites' }).click();
  await page.getByRole('button', { name: 'Add the usual FM satellites' }).click();
  const satellites = (await cells(page, 'satellites')).map((r) => r.slice(0, 7));
  await tab(page, 'satellites').getByRole('button', { name: 'Write satellites' }).click();
  const writeSats = dialogNamed(page, 'Write to radio');
  await expect(writeSats.getByRole('checkbox', { name: /Satellites/ })).toBeChecked();
  await writeSats.getByRole('button', { name: 'Write', exact: true }).click();
  await dialogNamed(page, 'What changes on the radio').getByRole('button', { name: 'Write it' }).click();
  await expect(dialogNamed(page, 'Write to radio').locator('.job-ok')).toBeVisible({ timeout: 60_000 });
  await dialogNamed(page, 'Write to radio').getByRole('button', { name: 'Close', exact: true }).click();

  // Emptied here, then read back from the radio.
  await page.keyboard.press('Escape');
  await tab(page, 'satellites').locator('.g-row').first().locator('.g-cell').nth(1).click();
  await page.keyboard.press('Control+a');
  await page.keyboard.press('Delete');
  await expect(tab(page, 'satellites').locator('.g-row')).toHaveCount(0);
  await page.locator('header').getByRole('button', { name: 'Read', exact: true }).click();
  await dialogNamed(page, 'Read from radio').getByRole('button', { name: 'Read', exact: true }).click();
  await dialogNamed(page, 'Read from radio').getByRole('button', { name: 'Close', exact: true }).click({ timeout: 60_000 });
  await page.getByRole('tab', { name: 'Satellites' }).click();
  expect((await cells(page, 'satellites')).map((r) => r.slice(0, 7))).toEqual(satellites);
  await page.getByRole('tab', { name: 'Repeaters' }).click();
  expect(await cells(page, 'repeaters')).toEqual(repeaters);
});
