import { build } from 'esbuild';
import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect } from './harness';
import './tool-version.fixture';
import { fullBackupFile, TRACK_SIZE } from '../../document/src/backups';
import { buildImage } from '../../document/src/image';
import { channels, savedBlock, zonesState } from '../../document/src/jobs/jobs.fixture';

// The Backup tab on the simulator behind the fake serial: a backup file opened,
// refused when damaged, put back through the write job, and the kept backup
// that the put-back made listed, saved and deleted.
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

async function shots(page: Page, name: string): Promise<void> {
  for (const [w, h] of [[1400, 900], [1024, 640]] as const) {
    await page.setViewportSize({ width: w, height: h });
    await page.screenshot({ path: resolve(DIR, `${name}-${w}x${h}.png`), animations: 'disabled' });
  }
  await page.setViewportSize({ width: 1400, height: 900 });
}

/** A backup of a radio with one zone "Saved" of 2 channels, on Quelta 1.6 (or `setVer`). */
const backupText = (setVer: string | null = '1.6'): string => fullBackupFile({
  made: '2026-12-17T10:49:35.123Z', tool: 'Quelta Channel Manager test',
  radio: { name: 'Quelta DM-32 v1.6', version: '1.6', layout: 5, settingsSize: 2120 },
  channelArea: buildImage(zonesState({ Saved: channels(2, 'S') })).img,
  settings: { block: savedBlock(1, 'DL9BAK'), version: setVer }, track: new Uint8Array(TRACK_SIZE).fill(0xff),
  holds: { ids: 0, repeaters: 0, satellites: 0, satellitesFromCable: false, bootPicture: false, zones: 1 },
}).text;

const openFile = (page: Page, name: string, text: string) =>
  page.locator('input[aria-label="Backup file"]').setInputFiles({ name, mimeType: 'application/json', buffer: Buffer.from(text) });

test.describe('the Backup tab', () => {
  test('opens a backup, puts its zones back on the radio, and lists, saves and deletes the kept copy', async ({ app }) => {
    test.setTimeout(120_000);
    await app.open({ before: [withRadio()] });
    const page = app.page;
    await page.getByRole('tab', { name: 'Backup', exact: true }).click();
    const kept = page.locator('.kept-item');
    await expect(page.getByText(/Each write keeps what it replaces here first \(on this (computer|session only)\): nothing yet\./)).toBeVisible();

    // A damaged file is refused with its reason and opens nothing.
    await openFile(page, 'bad.json', JSON.stringify({ ...JSON.parse(backupText()), channelArea: 'AAAA' }));
    await expect(page.locator('.toast .toast-text').last()).toHaveText(/Couldn't open bad\.json: the channel area: 3 bytes, not 196,608/);
    await expect(page.locator('.restore-panel')).toBeEmpty();

    // Before a radio is connected the settings wait for one.
    await openFile(page, 'radio.json', backupText());
    const panel = page.locator('.restore-panel');
    await expect(panel.locator('dd').nth(1)).toHaveText('1 zone, 2 channels');
    await expect(panel.locator('dd').nth(2)).toHaveText('Quelta 1.6, callsign DL9BAK, 1 memory');
    await expect(panel).toContainText('connect to see whether it fits this radio');
    await page.locator('header').getByRole('button', { name: 'Connect', exact: true }).click();
    await expect(page.locator('header .pill-text')).toHaveText('Quelta DM-32 v1.6');
    await expect(panel.getByRole('checkbox', { name: /Settings block/ })).toBeEnabled();
    await shots(page, 'backup-opened');

    await panel.getByRole('checkbox', { name: /Settings block/ }).uncheck();
    await panel.getByRole('button', { name: 'Restore to the radio' }).click();
    const ask = page.getByRole('dialog', { name: /what changes on the radio/ });
    await expect(ask).toContainText('New zone Saved, 2 channels');
    await ask.getByRole('button', { name: 'Put it back' }).click();
    const done = page.getByRole('dialog').last();
    await expect(done.locator('.job-ok')).toContainText('Put back and checked', { timeout: 60_000 });
    await done.getByRole('button', { name: 'Close', exact: true }).click();

    await expect(kept).toHaveCount(1);
    await expect(kept.locator('.kept-line')).toHaveText(/^Before putting back .*: zones and channels · Quelta 1\.6$/);
    await expect(page.getByText('The last 8 are kept, on this computer.')).toBeVisible();
    const saving = page.waitForEvent('download');
    await kept.getByRole('button', { name: 'Save' }).click();
    const saved = await saving;
    expect(saved.suggestedFilename()).toMatch(/^quelta-dm32-backup-\d{8}-\d{4}\.json$/);
    await expect(page.locator('.toast .toast-text').last()).toHaveText('Saved: channel area.');
    await shots(page, 'backup-kept');

    await kept.getByRole('button', { name: 'Delete' }).click();
    const del = page.getByRole('dialog', { name: 'Delete this backup?' });
    await expect(del).toContainText('is deleted from this computer. Save it as a file first to keep it.');
    await del.getByRole('button', { name: 'Delete' }).click();
    await expect(kept).toHaveCount(0);
  });

  test('offers no settings of another Quelta version, naming both', async ({ app }) => {
    await app.open({ before: [withRadio()] });
    const page = app.page;
    await page.locator('header').getByRole('button', { name: 'Connect', exact: true }).click();
    await expect(page.locator('header .pill-text')).toHaveText('Quelta DM-32 v1.6');
    await page.getByRole('tab', { name: 'Backup', exact: true }).click();
    await openFile(page, 'old.json', backupText('1.3'));
    const panel = page.locator('.restore-panel');
    await expect(panel.getByRole('checkbox', { name: /Zones and channels/ })).toBeChecked();
    await expect(panel.getByRole('checkbox', { name: /Settings block/ })).toBeDisabled();
    await expect(panel).toContainText('the backup is of Quelta 1.3, the radio runs 1.6: the Settings rows sit elsewhere');
  });

  test('backs the radio up into one file, and says what it holds', async ({ app }) => {
    test.setTimeout(90_000);
    await app.open({ before: [withRadio()] });
    const page = app.page;
    await page.getByRole('tab', { name: 'Backup', exact: true }).click();
    await expect(page.getByText('This editor has no repeaters, satellites or picture to add.')).toBeVisible();
    await expect(page.getByRole('checkbox', { name: "Add this editor's lists" })).toBeDisabled();
    const saving = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Back up now' }).click();
    const done = page.getByRole('dialog', { name: 'Backup' });
    await expect(done.locator('.job-ok')).toContainText('Saved. channel area, settings block, GPS track, repeater list, satellite list', { timeout: 60_000 });
    const saved = await saving;
    expect(saved.suggestedFilename()).toMatch(/^quelta-dm32-backup-\d{4}-\d{2}-\d{2}\.json$/);
    await shots(page, 'backup-done');
    await done.getByRole('button', { name: 'Close', exact: true }).click();
    await expect(page.getByText(/^Saved .*: channel area, settings block, GPS track/)).toBeVisible();
  });
});
