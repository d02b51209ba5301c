import { build } from 'esbuild';
import { resolve } from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect, documentUrl } from './harness';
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

/** The init script: the fake serial access, set up before the document's script runs. */
const withRadio = (setup: BrowserSetup = {}) => ({ content: `${fake}\nfakeRadioSetup.install(${JSON.stringify(setup)});` });

type Win = Window & { fakeRadio: InPage };
const pill = (page: Page) => page.locator('header .pill-text');
const lastToast = (page: Page) => page.locator('.toast .toast-text').last();
const connect = (page: Page) => page.locator('header').getByRole('button', { name: 'Connect', exact: true }).click();
const portOpen = (page: Page) => page.evaluate(() => (window as unknown as Win).fakeRadio.port.opened);

test.describe('the radio link', () => {
  test('Connect shows the radio\'s name in the pill', async ({ app }) => {
    await app.open({ before: [withRadio()] });
    const page = app.page;
    await expect(pill(page)).toHaveText('No radio');
    await connect(page);
    await expect(pill(page)).toHaveText('Quelta DM-32 v1.6');
    await expect(lastToast(page)).toHaveText('Connected: Quelta DM-32 v1.6 (the cable used last time)');
    await expect(page.locator('header').getByRole('button', { name: 'Disconnect' })).toBeVisible();
    expect(await page.evaluate(() => (window as unknown as Win).fakeRadio.sim.letters())).toBe('IN');
    await page.locator('header').getByRole('button', { name: 'Disconnect' }).click();
    await expect(pill(page)).toHaveText('No radio');
    await expect(lastToast(page)).toHaveText('Disconnected.');
  });

  test('the port closes 1.5 s after the last command', async ({ app }) => {
    await app.page.clock.install({ time: 0 });
    await app.open({ before: [withRadio()] });
    const page = app.page;
    // From here the page's time moves only when the test moves it.
    await page.clock.pauseAt(60_000);
    await connect(page);
    // First far enough for the greeting.
    for (let i = 0; i < 50 && (await pill(page).textContent()) !== 'Quelta DM-32 v1.6'; i++) await page.clock.runFor(10);
    await expect(pill(page)).toHaveText('Quelta DM-32 v1.6');
    // The idle time counts from the answer to the last command, the greeting's 'N'.
    const [asked, now] = await page.evaluate(() => [(window as unknown as Win).fakeRadio.sim.received.at(-1)!.at, performance.now()]);
    await page.clock.runFor(Math.ceil(asked! + 1450 - now!));
    expect(await portOpen(page)).toBe(true);
    await page.clock.runFor(100);
    await expect.poll(() => portOpen(page)).toBe(false);
    const closed = await page.evaluate(() => (window as unknown as Win).fakeRadio.port.history.at(-1));
    expect(closed?.what).toBe('close');
    expect(closed!.at - asked!).toBeGreaterThanOrEqual(1500);
    // Still connected: the next command opens the port again.
    await expect(pill(page)).toHaveText('Quelta DM-32 v1.6');
  });

  test('a second page of the document takes the cable through "release"', async ({ app, context }) => {
    await context.clock.install({ time: 0 });
    await app.open({ before: [withRadio()] });
    const first = app.page;
    // From here the pages' time moves only when the test moves it, so the first page's idle close cannot come first.
    await context.clock.pauseAt(60_000);
    await connect(first);
    for (let i = 0; i < 50 && (await pill(first).textContent()) !== 'Quelta DM-32 v1.6'; i++) await context.clock.runFor(10);
    expect(await portOpen(first)).toBe(true);

    const second = await context.newPage();
    await second.addInitScript(withRadio());
    await second.goto(documentUrl);
    await connect(second);
    // Its first open fails, it asks for the cable once, and opens it 500 ms later.
    for (let i = 0; i < 100 && (await pill(second).textContent()) !== 'Quelta DM-32 v1.6'; i++) await context.clock.runFor(10);
    await expect(pill(second)).toHaveText('Quelta DM-32 v1.6');
    expect(await first.evaluate(() => (window as unknown as Win).fakeRadio.heard)).toEqual(['release']);
    expect(await portOpen(first)).toBe(false);
    expect(await second.evaluate(() => (window as unknown as Win).fakeRadio.port.opens)).toEqual(['open failed: NetworkError', 'open']);
    // The first page let go well before its own idle time was up.
    const history = await first.evaluate(() => (window as unknown as Win).fakeRadio.port.history);
    expect(history.map((h) => h.what)).toEqual(['open', 'close']);
    expect(history[1]!.at - history[0]!.at).toBeLessThan(1500);
    await second.close();
  });

  test('Connect with no cable picked says so in one sentence', async ({ app }) => {
    await app.open({ before: [withRadio({ allowed: false, pick: false })] });
    const page = app.page;
    await connect(page);
    await expect(lastToast(page)).toHaveText('No port picked.');
    await expect(page.locator('.toast.bad')).toHaveCount(1);
    await expect(pill(page)).toHaveText('No radio');
  });

  test('a failed greeting on the cable used last time offers to try again or choose the port', async ({ app }) => {
    await app.open({ before: [withRadio({ name: 'SOMETHING ELSE' })] });
    const page = app.page;
    await connect(page);
    const dlg = page.getByRole('dialog', { name: 'Connect to the radio' });
    await expect(dlg).toContainText('Something answered, but not Quelta on a DM-32 ("SOMETHING ELSE").');
    await expect(dlg).toContainText('That was the cable used last time.');
    await expect(dlg.getByRole('button')).toHaveText(['×', 'Cancel', 'Try again', 'Choose the port']);
    await dlg.getByRole('button', { name: 'Cancel' }).click();
    await expect(dlg).toBeHidden();
    await expect(pill(page)).toHaveText('No radio');
  });
});
