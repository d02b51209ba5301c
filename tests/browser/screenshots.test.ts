import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect } from './harness';

// Pictures of the window for people to look at (build/screenshots); nothing is compared.
const DIR = resolve(import.meta.dirname, '../../build/screenshots');
mkdirSync(DIR, { recursive: true });
// Animations run to their end first, so a toast that has just come in is not caught half faded.
const shot = (page: Page, name: string) => page.screenshot({ path: resolve(DIR, `${name}.png`), animations: 'disabled' });

async function demo(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'File', exact: true }).click();
  await page.getByRole('menuitem', { name: 'Load the demo channels' }).click();
  await expect(page.locator('.zone-name').first()).toHaveText('Calling');
}

test.describe('screenshots', () => {
  test('of the shell', async ({ app }) => {
    await app.open();
    const page = app.page;
    await shot(page, 'shell-empty');
    await page.getByRole('button', { name: 'File', exact: true }).click();
    await shot(page, 'shell-file-menu');
    await page.keyboard.press('Escape');
    await demo(page);
    await shot(page, 'shell-demo');
    await page.getByRole('button', { name: 'How it works' }).click();
    await expect(page.locator('.dlg')).toBeVisible();
    await shot(page, 'shell-guide');
    await page.keyboard.press('Escape');
    await page.getByRole('tab', { name: 'Radio check' }).click();
    await shot(page, 'shell-radio-check');
    await page.getByRole('tab', { name: 'Repeaters' }).click();
    await shot(page, 'shell-repeaters');
    await page.getByRole('tab', { name: 'Channels' }).click();
    await page.setViewportSize({ width: 1024, height: 640 });
    await shot(page, 'shell-1024x640');
    await page.getByRole('button', { name: 'How it works' }).click();
    await shot(page, 'shell-1024x640-guide');
    await page.keyboard.press('Escape');
    await page.setViewportSize({ width: 820, height: 600 });
    await shot(page, 'shell-820x600');
  });

  test('of the dialogs', async ({ app }) => {
    await app.openPage('dialogs');
    const page = app.page;
    await page.evaluate(() => {
      const ui = (window as unknown as { ui: { progressDialog(t: string, s: string[]): { step(i: number, s: string, n?: string): void; prog(f: number): void } } }).ui;
      const job = ui.progressDialog('Reading from the radio', ['Connect to the radio', 'Read the channel area', 'Read the settings block', 'Read the repeater list']);
      job.step(0, 'done', 'Quelta DM-32 1.4.1');
      job.step(1, 'done');
      job.step(2, 'running', 'sector 12 of 48');
      job.prog(0.56);
    });
    await shot(page, 'dialog-progress');
    await page.evaluate(() => {
      const ui = (window as unknown as { ui: { finishDialog(t: string, b: string, buttons: { label: string; look?: string }[]): void } }).ui;
      ui.finishDialog('Write to radio', 'Written and checked: zones and channels, settings.', [
        { label: 'Save that as a file' }, { label: 'Undo this write', look: 'danger' }, { label: 'Close', look: 'primary' }]);
    });
    await shot(page, 'dialog-finished');
  });

  test('of the grid', async ({ app }) => {
    await app.openPage('grid');
    const page = app.page;
    await page.locator('.g-row[data-i="3"] > .g-cell:nth-child(3)').click();
    await page.locator('.g-row[data-i="6"] > .g-cell:nth-child(3)').click({ modifiers: ['Shift'] });
    await shot(page, 'grid-selection');
    await page.keyboard.type('146.5');
    await shot(page, 'grid-editing');
    await page.keyboard.press('Escape');
    await page.locator('.g-row[data-i="8"] > .g-cell:nth-child(4)').click();
    await page.keyboard.press('Enter');
    await shot(page, 'grid-list');
  });
});
