import { build } from 'esbuild';
import { resolve } from 'node:path';
import type { Locator, Page } from '@playwright/test';
import { test, expect } from './harness';

// The Settings and Studio tabs' values through the simulated radio: edited, written
// with the real Write to radio dialogs, read back with the real Read dialogs.
interface T {
  choosePattern(name: string): Promise<void>;
  previewPixels(): string;
}
type W = Window & { t: T };

let fake = '';
test.beforeAll(async () => {
  const out = await build({
    entryPoints: [resolve(import.meta.dirname, '../support/radio/browser.ts')],
    bundle: true, write: false, format: 'iife', globalName: 'fakeRadioSetup', platform: 'browser', target: ['chrome110'], logLevel: 'warning',
    define: { __TOOL_VERSION__: JSON.stringify('test') },
  });
  fake = out.outputFiles[0]!.text;
});

const header = (page: Page) => page.locator('header');
const dialogNamed = (page: Page, name: string) => page.getByRole('dialog', { name });

async function open(app: { openPage(name: string, o?: object): Promise<void>; page: Page }, firmware: string): Promise<Page> {
  await app.openPage('radio-settings', { before: [{ content: `${fake}\nfakeRadioSetup.install(${JSON.stringify({ firmware })});` }] });
  const page = app.page;
  await header(page).getByRole('button', { name: 'Connect', exact: true }).click();
  await expect(header(page).locator('.pill-text')).toHaveText(`Quelta DM-32 v${firmware}`);
  return page;
}

/** Ticks only the boxes of the dialog whose names match `want`. */
async function tickOnly(dlg: Locator, want: RegExp): Promise<void> {
  const boxes = dlg.getByRole('checkbox');
  for (let i = 0; i < (await boxes.count()); i++) {
    const box = boxes.nth(i);
    const name = (await box.getAttribute('aria-label')) ?? (await box.evaluate((b) => b.closest('label')?.textContent ?? ''));
    if (await box.isDisabled()) continue;
    await box.setChecked(want.test(name));
  }
}

async function writeThrough(page: Page, what: RegExp): Promise<void> {
  await header(page).getByRole('button', { name: 'Write to radio' }).click();
  const write = dialogNamed(page, 'Write to radio');
  await tickOnly(write, what);
  await write.getByRole('button', { name: 'Write', exact: true }).click();
  await dialogNamed(page, 'What changes on the radio').getByRole('button', { name: 'Write it' }).click();
  const finish = dialogNamed(page, 'Write to radio');
  await expect(finish.locator('.job-ok')).toHaveText(/^Written and checked\./, { timeout: 90_000 });
  await finish.getByRole('button', { name: 'Close', exact: true }).click();
}

async function readThrough(page: Page, what: RegExp): Promise<void> {
  await header(page).getByRole('button', { name: 'Read', exact: true }).click();
  const read = dialogNamed(page, 'Read from radio');
  await tickOnly(read, what);
  await read.getByRole('button', { name: 'Read', exact: true }).click();
  const done = dialogNamed(page, 'Read from radio');
  await expect(done.locator('.job-ok')).toHaveText(/^Done\./, { timeout: 90_000 });
  await done.getByRole('button', { name: 'Close', exact: true }).click();
}

const SETTINGS = /Memories, identity and settings/;

test.describe('the settings rows through the simulated radio', () => {
  for (const ver of ['1.2', '1.3', '1.5', '1.6']) {
    test(`every row of Quelta ${ver} edited, written and read back shows the value label chosen`, async ({ app }) => {
      test.setTimeout(120_000);
      const page = await open(app, ver);
      await page.getByRole('tab', { name: 'Settings' }).click();
      await page.getByLabel('Firmware version').selectOption(ver);
      // One row through its control as the user picks it, then every other row at once.
      await page.locator('.set-groups .set-row[data-key="SET_BRIGHT"] select').selectOption({ label: '25%' });
      const chosen = await page.evaluate(() => {
        const out: Record<string, string> = {};
        for (const box of document.querySelectorAll<HTMLElement>('.set-groups .set-row')) {
          const s = box.querySelector('select')!;
          const key = box.dataset.key!;
          if (!s.disabled && key !== 'SET_BRIGHT') {
            // Its last value, or its first when the last is shown already.
            const i = s.value === String(s.options.length - 1) ? 0 : s.options.length - 1;
            s.value = String(i);
            s.dispatchEvent(new Event('change'));
          }
          if (!s.disabled) out[key] = s.options[s.selectedIndex]!.text;
        }
        return out;
      });
      expect(chosen['SET_BRIGHT']).toBe('25%');
      expect(Object.keys(chosen).length).toBeGreaterThan(40);
      await expect(page.locator('.set-groups .set-row.changed')).toHaveCount(Object.keys(chosen).length);

      await writeThrough(page, SETTINGS);
      await readThrough(page, SETTINGS);
      // A read leaves the edits in the editor: once they are discarded the rows show the radio's values.
      await page.getByRole('button', { name: 'Discard changes' }).click();
      await expect(page.locator('.set-info')).toHaveText(`Read from the radio (Quelta ${ver})`);
      await expect(page.locator('.set-groups .set-row.changed')).toHaveCount(0);
      const shown = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll<HTMLElement>('.set-groups .set-row')]
        .map((box) => { const s = box.querySelector('select')!; return [box.dataset.key!, s.options[s.selectedIndex]?.text ?? '']; })));
      for (const [key, label] of Object.entries(chosen)) expect(shown[key], `${ver} ${key}`).toBe(label);
    });
  }
});

test.describe('the start-up picture through the simulated radio', () => {
  test('a picture written and read back shows as it was written', async ({ app }) => {
    // 38 sectors each way at the cable's speed.
    test.setTimeout(180_000);
    const page = await open(app, '1.6');
    await page.getByRole('tab', { name: 'Studio' }).click();
    await page.evaluate(() => (window as unknown as W).t.choosePattern('quarters.png'));
    await expect(page.locator('.boot-info')).toContainText('quarters.png: 240 x 320');
    const written = await page.evaluate(() => (window as unknown as W).t.previewPixels());
    await page.getByRole('button', { name: 'Write picture' }).click();
    const write = dialogNamed(page, 'Write to radio');
    await tickOnly(write, /Start-up picture/);
    await write.getByRole('button', { name: 'Write', exact: true }).click();
    await dialogNamed(page, 'What changes on the radio').getByRole('button', { name: 'Write it' }).click();
    const finish = dialogNamed(page, 'Write to radio');
    await expect(finish.locator('.job-ok')).toHaveText(/^Written and checked\./, { timeout: 120_000 });
    await finish.getByRole('button', { name: 'Close', exact: true }).click();

    await page.getByRole('button', { name: 'Remove from the editor' }).click();
    await expect(page.locator('.boot-info')).toHaveText('No picture in the editor.');
    expect(await page.evaluate(() => (window as unknown as W).t.previewPixels())).not.toBe(written);
    await readThrough(page, /Start-up picture/);
    await expect(page.locator('.boot-info')).toContainText('240 x 320');
    expect(await page.evaluate(() => (window as unknown as W).t.previewPixels()) === written).toBe(true);
  });
});
