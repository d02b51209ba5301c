import { build } from 'esbuild';
import { resolve } from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect } from './harness';
import type { InPage } from '../support/radio/browser';

interface T {
  showTab(name: string): void;
  state(): { boot?: { name: string; data: string }; setEdits: Record<string, number> };
  choosePicture(w: number, h: number, rgba: string, name: string): Promise<void>;
  previewAt(x: number, y: number): number[];
  fakeWrite(): void;
  asked: unknown[];
  kept(): Promise<unknown[]>;
}
type W = Window & { t: T; fakeRadio: InPage };

let fake = '';
test.beforeAll(async () => {
  const out = await build({
    entryPoints: [resolve(import.meta.dirname, '../support/radio/browser.ts')],
    bundle: true, write: false, format: 'iife', globalName: 'fakeRadioSetup', platform: 'browser', target: ['chrome110'], logLevel: 'warning',
    define: { __TOOL_VERSION__: JSON.stringify('test') },
  });
  fake = out.outputFiles[0]!.text;
});

const BLACK = [0, 0, 0];
const WHITE = [255, 255, 255];
const at = (page: Page, x: number, y: number) => page.evaluate(([a, b]) => (window as unknown as W).t.previewAt(a!, b!), [x, y]);
const choose = (page: Page, w: number, h: number, rgba: string, name: string) =>
  page.evaluate(([a, b, c, d]) => (window as unknown as W).t.choosePicture(a as number, b as number, c as string, d as string), [w, h, rgba, name]);

test.describe('the Studio tab', () => {
  test.beforeEach(async ({ app }) => {
    await app.openPage('settings', { before: [{ content: `${fake}\nfakeRadioSetup.install({});` }] });
    await app.page.getByRole('tab', { name: 'Studio' }).click();
  });

  test('a 320 x 240 picture gets black bars with "Whole picture" and loses its sides with "Fill the screen"', async ({ app }) => {
    const page = app.page;
    await expect(page.locator('.boot-info')).toHaveText('No picture in the editor.');
    await expect(page.getByRole('button', { name: 'Write picture' })).toBeDisabled();
    await page.getByLabel('Whole picture (black bars)').check();
    await choose(page, 320, 240, '#ffffff', 'wide.png');
    await expect(page.locator('.toast.ok', { hasText: 'Picture fitted to 240 x 320. Write it from here or with Write to radio.' })).toBeVisible();
    await expect(page.locator('.boot-info')).toHaveText("wide.png: 240 x 320 in the radio's 65,536 colours, 150 KB, 38 flash sectors.");
    // 240 x 180 in the middle: bars of 70 pixels above and below
    for (const [x, y, want] of [[120, 0, BLACK], [120, 68, BLACK], [120, 72, WHITE], [0, 160, WHITE], [239, 160, WHITE], [120, 248, WHITE], [120, 252, BLACK], [120, 319, BLACK]] as const) {
      expect(await at(page, x, y), `${x},${y}`).toEqual(want);
    }
    await page.getByLabel('Fill the screen (crop)').check();
    for (const [x, y] of <const>[[0, 0], [239, 319], [120, 10]]) expect(await at(page, x, y)).toEqual(WHITE);
    const st = await page.evaluate(() => (window as unknown as W).t.state());
    expect(st.boot?.name).toBe('wide.png');
  });

  test('a 480 x 640 picture fills the screen either way; transparent parts turn black', async ({ app }) => {
    const page = app.page;
    for (const fit of ['Whole picture (black bars)', 'Fill the screen (crop)']) {
      await page.getByLabel(fit).check();
      await choose(page, 480, 640, '#ff0000', 'tall.png');
      await expect(page.locator('.boot-info')).toContainText('tall.png:');
      for (const [x, y] of <const>[[0, 0], [239, 0], [0, 319], [239, 319]]) expect(await at(page, x, y)).toEqual([255, 0, 0]);
    }
    await choose(page, 240, 320, 'rgba(255, 255, 255, 0)', 'clear.png');
    await expect(page.locator('.boot-info')).toContainText('clear.png:');
    expect(await at(page, 120, 160)).toEqual(BLACK);
  });

  test('the picture is written through the write job and can leave the editor', async ({ app }) => {
    const page = app.page;
    await page.evaluate(() => (window as unknown as W).t.fakeWrite());
    await choose(page, 240, 320, '#00ff00', 'g.png');
    const write = page.getByRole('button', { name: 'Write picture' });
    await expect(write).toBeEnabled();
    await write.click();
    expect(await page.evaluate(() => (window as unknown as W).t.asked)).toEqual([{ boot: true }]);
    await page.getByRole('button', { name: 'Remove from the editor' }).click();
    await expect(page.locator('.boot-info')).toHaveText('No picture in the editor.');
    await expect(write).toBeDisabled();
    await page.getByLabel('Whole picture (black bars)').check();
    await expect(page.locator('.toast', { hasText: 'Choose the picture again' })).toHaveCount(0);
  });

  test('the look and sound rows are the Settings rows, shown large', async ({ app }) => {
    const page = app.page;
    const rows = page.locator('.set-row.large');
    await expect(rows.locator('.set-name')).toHaveText(['Theme', 'Brightness', 'When idle', 'Start-up sound', 'SK2 key']);
    await page.locator('.set-row.large[data-key="SET_BRIGHT"] select').selectOption({ label: '50%' });
    await expect(page.locator('.set-row.large[data-key="SET_BRIGHT"]')).toHaveClass(/changed/);
    await page.getByRole('tab', { name: 'Settings' }).click();
    await expect(page.locator('.set-groups .set-row[data-key="SET_BRIGHT"]')).toHaveClass(/changed/);
    await expect(page.locator('.set-groups .set-row[data-key="SET_BRIGHT"] select')).toHaveValue('2');
  });

  test('removing the picture from the radio asks, keeps it on this computer, then erases it', async ({ app }) => {
    // Keeping the picture reads its 38 sectors at the cable's speed first.
    test.setTimeout(90_000);
    const page = app.page;
    // The radio's own picture: a QLBI header and white pixels.
    await page.evaluate(() => {
      const b = new Uint8Array(153616).fill(0xff);
      b.set([0x51, 0x4c, 0x42, 0x49, 240, 0, 64, 1, 0, 0, 0, 0, 0, 0, 0, 0]);
      (window as unknown as W).fakeRadio.sim.put('boot', 0, b);
    });
    await page.getByRole('button', { name: 'Remove from the radio' }).click();
    const dlg = page.getByRole('dialog');
    await expect(dlg).toContainText("The radio's start-up picture is erased ('E': its first sector, with the header).");
    await dlg.getByRole('button', { name: 'Remove it' }).click();
    const done = page.locator('.toast.ok', { hasText: 'Removed: the radio reports no start-up picture. The picture is kept on this computer.' });
    await expect(done).toBeVisible({ timeout: 60_000 });
    await expect(done.getByRole('button', { name: 'Undo' })).toBeVisible();
    expect(await page.evaluate(() => (window as unknown as W).t.kept())).toEqual([{ what: ['its start-up picture'], label: 'Before a removal', boot: 153616 }]);
    const head = await page.evaluate(() => [...(window as unknown as W).fakeRadio.sim.area('boot').subarray(0, 4)]);
    expect(head).toEqual([0xff, 0xff, 0xff, 0xff]);
    await expect(page.locator('header .pill-text')).toHaveText('Quelta DM-32 v1.6');
  });

  test('a removal the radio fails is told and logged, and the radio is free again', async ({ app }) => {
    const page = app.page;
    await page.evaluate(() => (window as unknown as W).fakeRadio.sim.inject({ kind: 'refuse', on: 'E', times: 9 }));
    await page.getByRole('button', { name: 'Remove from the radio' }).click();
    await page.getByRole('dialog').getByRole('button', { name: 'Remove it' }).click();
    await expect(page.locator('.toast.bad .toast-text', { hasText: /^Not removed: / })).toBeVisible({ timeout: 30_000 });
    await expect(page.locator('header .pill-text')).toHaveText('Quelta DM-32 v1.6');
    // Nothing of the radio's was kept (it had no picture), and the failure is in the log.
    expect(await page.evaluate(() => (window as unknown as W).t.kept())).toEqual([]);
    await page.getByRole('tab', { name: 'Radio check' }).click();
    await expect(page.locator('.log')).toContainText('remove picture: ');
  });

  test('the Settings tab says when the radio on the cable runs another version', async ({ app }) => {
    const page = app.page;
    await page.locator('header').getByRole('button', { name: 'Connect', exact: true }).click();
    await expect(page.locator('header .pill-text')).toHaveText('Quelta DM-32 v1.6');
    await page.getByRole('tab', { name: 'Settings' }).click();
    await expect(page.locator('.set-info')).toHaveText('Not read from a radio: the defaults are shown; the radio runs 1.6: pick it above');
    await page.getByLabel('Firmware version').selectOption('1.6');
    await expect(page.locator('.set-info')).toHaveText('Not read from a radio: the defaults are shown');
  });

  test('a file the browser cannot decode is said and changes nothing', async ({ app }) => {
    const page = app.page;
    await page.evaluate(() => (window as unknown as W & { t: { chooseText(t: string, n: string): void } }).t.chooseText('not a picture', 'notes.png'));
    await expect(page.locator('.toast.bad', { hasText: "This browser can't open notes.png as a picture." })).toBeVisible();
    await expect(page.locator('.boot-info')).toHaveText('No picture in the editor.');
  });
});
