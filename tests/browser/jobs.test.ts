import { build } from 'esbuild';
import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect } from './harness';
import type { InPage } from '../support/radio/browser';

// The radio jobs in the page: the simulator behind the fake serial, the dialogs
// as the user meets them, and a picture of each at both window sizes.
const DIR = resolve(import.meta.dirname, '../../build/screenshots');
mkdirSync(DIR, { recursive: true });

let fake = '';

test.beforeAll(async () => {
  const out = await build({
    entryPoints: [resolve(import.meta.dirname, 'jobs-radio.fixture.ts')],
    bundle: true, write: false, format: 'iife', globalName: 'jobsRadio', platform: 'browser', target: ['chrome110'], logLevel: 'warning',
    define: { __TOOL_VERSION__: JSON.stringify('test') },
  });
  fake = out.outputFiles[0]!.text;
});

const withRadio = (firmware = '1.6') => ({ content: `${fake}\njobsRadio.setup(${JSON.stringify(firmware)});` });
type Win = Window & { fakeRadio: InPage };

/** Both window sizes, each pictured, then back to the larger. */
async function shots(page: Page, name: string): Promise<void> {
  for (const [w, h] of [[1400, 900], [1024, 640]] as const) {
    await page.setViewportSize({ width: w, height: h });
    await page.screenshot({ path: resolve(DIR, `${name}-${w}x${h}.png`), animations: 'disabled' });
  }
  await page.setViewportSize({ width: 1400, height: 900 });
}

/** Each radio command answered `ms` later, so a progress dialog stays long enough to be pictured. */
const slow = (page: Page, ms: number) => page.evaluate((t) => { (window as unknown as Win).fakeRadio.sim.timing.reply = t; }, ms);
const letters = (page: Page) => page.evaluate(() => (window as unknown as Win).fakeRadio.sim.letters());
const zoneNames = (page: Page) => page.locator('.zone-name').allTextContents();
const dialogNamed = (page: Page, name: string) => page.getByRole('dialog', { name });
const header = (page: Page) => page.locator('header');

const CHANNELS = ['Name,RX,TX,Mode,CC,TS,TG', 'Hotspot,433.6,433.6,DMR,1,2,Worldwide', 'Calling,146.52,146.52,FM,,,'].join('\r\n');
const CONTACTS = ['Contact Number,Contact Name,Call Type', '91,Worldwide,Group Call'].join('\r\n');

async function drop(page: Page, files: readonly { name: string; text: string }[]): Promise<void> {
  const data = await page.evaluateHandle((list) => {
    const dt = new DataTransfer();
    for (const f of list) dt.items.add(new File([f.text], f.name, { type: 'text/csv' }));
    return dt;
  }, files);
  await page.dispatchEvent('body', 'dragenter', { dataTransfer: data });
  await page.dispatchEvent('body', 'dragover', { dataTransfer: data });
  await page.dispatchEvent('body', 'drop', { dataTransfer: data });
}

test.describe('the radio jobs', () => {
  test('Connect, Read, a change, Write to radio with its change list and yes, the finish, and Undo of the read', async ({ app }) => {
    test.setTimeout(120_000);
    await app.open({ before: [withRadio()] });
    const page = app.page;
    const before = await zoneNames(page);

    await header(page).getByRole('button', { name: 'Connect', exact: true }).click();
    await expect(header(page).locator('.pill-text')).toHaveText('Quelta DM-32 v1.6');

    // Read: the dialog with its ticks, the progress, the finish.
    await header(page).getByRole('button', { name: 'Read', exact: true }).click();
    const read = dialogNamed(page, 'Read from radio');
    await expect(read.getByRole('checkbox', { name: /Zones, channels/ })).toBeChecked();
    await expect(read.getByRole('checkbox', { name: /DMR ID database/ })).not.toBeChecked();
    await shots(page, 'job-read-dialog');
    await slow(page, 120);
    await read.getByRole('button', { name: 'Read', exact: true }).click();
    const reading = dialogNamed(page, 'Reading from the radio');
    await expect(reading).toBeVisible();
    await expect(header(page).locator('.pill-text')).toHaveText('Reading...');
    await expect(reading.locator('.step.running')).toHaveCount(1);
    await shots(page, 'job-reading');
    const done = dialogNamed(page, 'Read from radio');
    await expect(done.locator('.job-ok')).toHaveText(
      'Done. Zones and channels, Memories, identity and settings, Repeaters, Satellites and Start-up picture read.', { timeout: 60_000 });
    await slow(page, 0);
    await expect(done.locator('.job-notes li').first()).toHaveText("Repeaters: the radio uses Quelta's own list (no computer sent it one), so the list here is empty.");
    await shots(page, 'job-read-done');
    await done.getByRole('button', { name: 'Close', exact: true }).click();
    expect(await zoneNames(page)).toEqual(['Local', 'Far']);

    // A change: a channel file dropped on the window and imported as a zone of its own.
    await drop(page, [{ name: 'dmr.csv', text: CHANNELS }, { name: 'contacts.csv', text: CONTACTS }]);
    await dialogNamed(page, 'Import').getByRole('button', { name: /^Import/ }).click();
    await expect(page.getByRole('dialog')).toHaveCount(0);
    expect(await zoneNames(page)).toEqual(['Local', 'Far', 'dmr']);

    // While a dialog is open, the import's toast offers no Undo behind it.
    const undoOnToast = page.locator('.toast .toast-act', { hasText: 'Undo' });
    await expect(undoOnToast).toBeVisible();
    await header(page).getByRole('button', { name: 'Write to radio' }).click();
    const write = dialogNamed(page, 'Write to radio');
    await expect(undoOnToast).toBeHidden();
    await expect(write.getByRole('checkbox', { name: /Zones, channels/ })).toBeChecked();
    await expect(write.getByRole('checkbox', { name: /Memories, identity and settings/ })).toBeChecked();
    await expect(write.getByRole('checkbox', { name: /Satellites/ })).toBeDisabled();
    await expect(write.locator('.start-here')).toHaveCount(0);
    await shots(page, 'job-write-dialog');
    const sent = (await letters(page)).length;
    await write.getByRole('button', { name: 'Write', exact: true }).click();

    const changes = dialogNamed(page, 'What changes on the radio');
    await expect(changes.locator('.change-box').first()).toContainText('New zone dmr, 2 channels');
    await expect(changes.locator('.change-box').first()).toContainText('3 of 48 parts written.');
    await expect(changes.locator('.change-box').nth(1)).toContainText('Already on the radio: not written again.');
    await expect(changes.locator('.dlg-body > .job-end > p').first()).toHaveText(
      'What the radio has now (its zones and channels) is kept on this computer first: Undo puts it back.');
    await shots(page, 'job-change-list');
    // The look: the checksums, the differing sectors, the settings block.
    expect((await letters(page)).slice(sent)).toBe(`h${'L'.repeat(12)}O${'R'.repeat(5)}`);
    const looked = (await letters(page)).length;
    await slow(page, 120);
    await changes.getByRole('button', { name: 'Write it' }).click();
    const writing = dialogNamed(page, 'Writing to the radio');
    await expect(writing).toBeVisible();
    await expect(header(page).locator('.pill-text')).toHaveText('Writing...');
    await shots(page, 'job-writing');
    const finish = dialogNamed(page, 'Write to radio');
    await expect(finish.locator('.job-ok')).toHaveText('Written and checked. 10 channels in 3 zones.', { timeout: 60_000 });
    await slow(page, 0);
    await expect(finish).toContainText('What the radio had before (zones and channels) is kept on this computer: Undo puts it back, now or later from the Backup tab.');
    // The Backup tab saves a kept backup as a file, so the finish offers it.
    await expect(finish.getByRole('button')).toHaveText(['×', 'Save that as a file', 'Undo this write', 'Close']);
    await shots(page, 'job-written');
    // Only the zone list's sector and the new records' went to the radio.
    expect((await letters(page)).slice(looked)).toBe(`Y${'H'.repeat(12)}h`);
    await finish.getByRole('button', { name: 'Close', exact: true }).click();
    await expect(header(page).locator('.pill-text')).toHaveText('Quelta DM-32 v1.6');

    // Undo takes the import back, then the read; the radio keeps what was written.
    await page.keyboard.press('Control+z');
    await expect(page.locator('.toast .toast-text').last()).toHaveText('Undone: Import');
    await page.keyboard.press('Control+z');
    await expect(page.locator('.toast .toast-text').last()).toHaveText('Undone: Read from radio');
    expect(await zoneNames(page)).toEqual(before);
  });

  test('refuses a write with nothing ticked, and asks to read first on a radio not read yet', async ({ app }) => {
    await app.open({ before: [withRadio()] });
    const page = app.page;
    await header(page).getByRole('button', { name: 'Write to radio' }).click();
    const write = dialogNamed(page, 'Write to radio');
    await expect(write.locator('.start-here')).toHaveText(/^Not read from this radio yet\. Writing replaces what is on it/);
    await write.getByRole('checkbox', { name: /Zones, channels/ }).uncheck();
    await write.getByRole('button', { name: 'Write', exact: true }).click();
    await expect(page.locator('.toast.bad .toast-text').last()).toHaveText('Tick what to write.');
    await expect(write).toBeVisible();
    await write.getByRole('button', { name: 'Read from radio first' }).click();
    await expect(dialogNamed(page, 'Read from radio')).toBeVisible();
    expect(await letters(page)).toBe('');
  });
});

test.describe('a write that stops', () => {
  test('names the part, keeps the editor, and puts back what the radio had', async ({ app }) => {
    test.setTimeout(120_000);
    await app.open({ before: [withRadio()] });
    const page = app.page;
    await header(page).getByRole('button', { name: 'Read', exact: true }).click();
    await dialogNamed(page, 'Read from radio').getByRole('button', { name: 'Read', exact: true }).click();
    await dialogNamed(page, 'Read from radio').getByRole('button', { name: 'Close', exact: true }).click({ timeout: 60_000 });
    await drop(page, [{ name: 'dmr.csv', text: CHANNELS }, { name: 'contacts.csv', text: CONTACTS }]);
    await dialogNamed(page, 'Import').getByRole('button', { name: /^Import/ }).click();
    await header(page).getByRole('button', { name: 'Write to radio' }).click();
    await dialogNamed(page, 'Write to radio').getByRole('button', { name: 'Write', exact: true }).click();
    // The radio refuses the first part of the records' sector, after the member list's.
    await page.evaluate(() => (window as unknown as Win).fakeRadio.sim.inject({ kind: 'refuse', on: 'H', skip: 4 }));
    await dialogNamed(page, 'What changes on the radio').getByRole('button', { name: 'Write it' }).click();
    const stopped = dialogNamed(page, 'Write to radio');
    await expect(stopped.locator('.dlg-error')).toHaveText("Not finished. While writing zones and channels: the radio couldn't save sector 3", { timeout: 60_000 });
    await expect(stopped).toContainText('Your editor still has everything.');
    await expect(stopped.getByRole('button')).toHaveText(['×', 'Close', 'Put back what it had', 'Try again']);
    await shots(page, 'job-write-stopped');
    await stopped.getByRole('button', { name: 'Put back what it had' }).click();
    const back = dialogNamed(page, 'Put back: what changes on the radio');
    await expect(back.locator('.change-box').first()).toContainText('New zone Local, 5 channels');
    await shots(page, 'job-put-back-list');
    await back.getByRole('button', { name: 'Put it back' }).click();
    await expect(dialogNamed(page, 'Put back').locator('.job-ok')).toHaveText('Put back and checked. the zones and channels it had.', { timeout: 60_000 });
    expect(await zoneNames(page)).toEqual(['Local', 'Far', 'dmr']);
  });
});
