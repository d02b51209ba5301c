import { readFileSync } from 'node:fs';
import type { Page } from '@playwright/test';
import { test, expect } from './harness';

const BACK = 'Your last session is back (kept in this browser).';
const DEMO = 'Demo channels loaded (generic calling frequencies, GMRS and DMR talk groups).';
const KEY = 'quelta-dm32-channel-manager';

const zoneNames = (page: Page) => page.locator('.zone-name').allTextContents();
const toasts = (page: Page) => page.locator('.toast .toast-text');
const lastToast = (page: Page) => toasts(page).last();

async function loadDemo(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'File', exact: true }).click();
  await page.getByRole('menuitem', { name: 'Load the demo channels' }).click();
  await expect(lastToast(page)).toHaveText(DEMO);
}

/** An autosave record holding the given project members over an otherwise empty project. */
const record = (project: Record<string, unknown>): string =>
  JSON.stringify({ project: { format: KEY, version: 1, ...project } });

test.describe('start-up', () => {
  test('a fresh profile shows the empty editor without a message', async ({ app }) => {
    await app.open();
    const page = app.page;
    await expect(page).toHaveTitle('Quelta Channel Manager: DM-32');
    await expect(page.getByRole('tab', { name: 'Channels' })).toHaveAttribute('aria-selected', 'true');
    expect(await zoneNames(page)).toEqual(['Channels']);
    await expect(page.locator('.work-sub')).toHaveText('0 channels');
    await expect(page.locator('.problems-btn')).toHaveText('No problems');
    await expect(page.getByRole('button', { name: 'Undo' }).first()).toBeDisabled();
    expect(await toasts(page).count()).toBe(0);
    expect(await page.evaluate((k) => localStorage.getItem(k), KEY)).toBeNull();
  });

  test('after "Load the demo" and a reload the demo comes back, with its message', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    expect(await zoneNames(page)).toEqual(['Calling', 'GMRS', 'DMR', 'Digital', 'Listen']);
    await page.reload();
    await expect(lastToast(page)).toHaveText(BACK);
    expect(await zoneNames(page)).toEqual(['Calling', 'GMRS', 'DMR', 'Digital', 'Listen']);
    // Channels, zone entries and zones, and the Memories.
    await expect(page.locator('.meter-count')).toHaveText(['41 / 4,000', '42 / 4,096', '5 / 128']);
    await expect(page.locator('.fixed', { hasText: 'Memories' }).locator('.fixed-count')).toHaveText('3 / 64');
    // The history starts afresh: nothing to undo after a restore.
    await expect(page.getByRole('button', { name: 'Undo' }).first()).toBeDisabled();
  });

  test('a saved state whose only zone is empty comes back without the message', async ({ app }) => {
    await app.open({ before: [{ content: `localStorage.setItem(${JSON.stringify(KEY)}, ${JSON.stringify(record({ zones: [{ name: 'Mine', members: [], x: null }] }))})` }] });
    const page = app.page;
    expect(await zoneNames(page)).toEqual(['Mine']);
    expect(await toasts(page).count()).toBe(0);
  });

  test('closing within 600 ms of a change still saves, once', async ({ app }) => {
    // The 600 ms save never fires here, so what comes back was written as the page closed.
    // Each write of the record is counted in the tab's session storage, which outlives the reload.
    await app.open({ before: [() => {
      const later = window.setTimeout;
      window.setTimeout = ((fn: TimerHandler, ms?: number, ...rest: unknown[]) =>
        (ms === 600 ? 0 : later(fn, ms, ...rest))) as typeof window.setTimeout;
      const set = Storage.prototype.setItem;
      Storage.prototype.setItem = function (this: Storage, k: string, v: string) {
        if (this === window.localStorage && k === 'quelta-dm32-channel-manager') {
          sessionStorage.setItem('writes', String(Number(sessionStorage.getItem('writes') ?? 0) + 1));
        }
        set.call(this, k, v);
      };
    }] });
    const page = app.page;
    await loadDemo(page);
    expect(await page.evaluate((k) => localStorage.getItem(k), KEY)).toBeNull();
    await page.reload();
    await expect(lastToast(page)).toHaveText(BACK);
    expect(await zoneNames(page)).toEqual(['Calling', 'GMRS', 'DMR', 'Digital', 'Listen']);
    expect(await page.evaluate(() => sessionStorage.getItem('writes'))).toBe('1');
  });

  test('a browser without Web Serial says so in the link log', async ({ app }) => {
    await app.open({ before: [() => { delete (Navigator.prototype as { serial?: unknown }).serial; }] });
    const page = app.page;
    await page.getByRole('tab', { name: 'Radio check' }).click();
    await expect(page.locator('.log')).toHaveText(/^\d\d:\d\d:\d\d {2}This browser has no Web Serial: reading and writing the radio need Chrome or Edge on a computer\. Everything else works\.$/);
    const saving = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Save log' }).click();
    const file = await saving;
    expect(file.suggestedFilename()).toBe('quelta-channel-manager-log.txt');
    expect(readFileSync(await file.path(), 'utf8')).toMatch(/^\d\d:\d\d:\d\d {2}This browser has no Web Serial/);
    await page.getByRole('button', { name: 'Clear' }).click();
    await expect(page.locator('.log')).toHaveText('');
  });
});

test.describe('the link log', () => {
  test('shows its end when the Radio check tab opens after lines came in elsewhere', async ({ app }) => {
    await app.openPage('dialogs');
    const page = app.page;
    await page.evaluate(() => {
      const ui = (window as unknown as { ui: { log(text: string): void } }).ui;
      for (let i = 1; i <= 200; i++) ui.log(`Read sector ${i}`);
    });
    await page.getByRole('tab', { name: 'Radio check' }).click();
    const log = page.locator('.log');
    await expect(log).toContainText(/\d\d:\d\d:\d\d {2}Read sector 200$/);
    await expect.poll(() => log.evaluate((b) => b.scrollHeight - b.clientHeight - b.scrollTop)).toBeLessThan(2);
    expect(await log.evaluate((b) => b.scrollTop)).toBeGreaterThan(0);
  });
});

test.describe('undo and redo', () => {
  test('work through the keys, the buttons and a toast\'s Undo', async ({ app }) => {
    await app.open();
    const page = app.page;
    await page.keyboard.press('Control+z');
    await expect(lastToast(page)).toHaveText('Nothing to undo');
    await loadDemo(page);
    const undoButton = page.getByRole('button', { name: 'Undo', exact: true }).first();
    const redoButton = page.getByRole('button', { name: 'Redo', exact: true });
    await expect(undoButton).toHaveAttribute('title', 'Undo Load the demo (Ctrl+Z)');
    await expect(redoButton).toHaveAttribute('title', 'Redo (Ctrl+Y)');

    await page.keyboard.press('Control+z');
    await expect(lastToast(page)).toHaveText('Undone: Load the demo');
    expect(await zoneNames(page)).toEqual(['Channels']);
    await expect(redoButton).toHaveAttribute('title', 'Redo Load the demo (Ctrl+Y)');
    await page.keyboard.press('Control+y');
    await expect(lastToast(page)).toHaveText('Redone: Load the demo');
    expect(await zoneNames(page)).toHaveLength(5);
    await page.keyboard.press('Control+z');
    await page.keyboard.press('Control+Shift+z');
    await expect(lastToast(page)).toHaveText('Redone: Load the demo');

    await undoButton.click();
    await expect(lastToast(page)).toHaveText('Undone: Load the demo');
    await redoButton.click();
    await expect(lastToast(page)).toHaveText('Redone: Load the demo');
    await page.keyboard.press('Control+y');
    await expect(lastToast(page)).toHaveText('Nothing to redo');

    // "Start empty" offers Undo in its toast; pressing it undoes and removes the toast.
    await page.getByRole('button', { name: 'File', exact: true }).click();
    await page.getByRole('menuitem', { name: 'Start empty' }).click();
    const empty = page.locator('.toast', { hasText: 'Empty editor.' });
    await expect(empty).toBeVisible();
    expect(await zoneNames(page)).toEqual(['Channels']);
    await empty.getByRole('button', { name: 'Undo' }).click();
    await expect(empty).toHaveCount(0);
    await expect(lastToast(page)).toHaveText('Undone: Start empty');
    expect(await zoneNames(page)).toHaveLength(5);
  });

  test('Ctrl+Z in a text field is the field\'s own, while Ctrl+S there still saves', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    // A field such as the channel search box.
    await page.evaluate(() => {
      const box = document.createElement('input');
      box.id = 'field';
      document.querySelector('.work-head')?.append(box);
    });
    await page.locator('#field').fill('abc');
    await page.keyboard.press('Control+z');
    await expect(page.locator('#field')).toHaveValue('');
    expect(await zoneNames(page)).toHaveLength(5);
    const saving = page.waitForEvent('download');
    await page.keyboard.press('Control+s');
    expect((await saving).suggestedFilename()).toMatch(/^quelta-dm32-channels-/);
  });

  test('a toast goes after 4,200 ms, a bad one after 7,000 ms (on the page\'s own clock)', async ({ app }) => {
    const page = app.page;
    await page.clock.install({ time: new Date('2026-03-01T08:00:00Z') });
    await app.openPage('dialogs');
    // The clock stands still from here, and moves only as the test says.
    await page.clock.pauseAt(new Date('2026-03-01T09:00:00Z'));
    await page.evaluate(() => {
      const ui = (window as unknown as { ui: { toast(text: string, look?: string): void } }).ui;
      ui.toast('plain');
      ui.toast('fine', 'ok');
      ui.toast('wrong', 'bad');
    });
    const seen: [ms: number, left: string[]][] = [[4199, ['plain', 'fine', 'wrong']], [2, ['wrong']], [2798, ['wrong']], [2, []]];
    for (const [ms, left] of seen) {
      await page.clock.runFor(ms);
      expect(await toasts(page).allTextContents()).toEqual(left);
    }
  });

  test('four toasts in a row leave the last three', async ({ app }) => {
    await app.open();
    const page = app.page;
    for (const key of ['Control+z', 'Control+y', 'Control+z', 'Control+y']) await page.keyboard.press(key);
    await expect(toasts(page)).toHaveText(['Nothing to redo', 'Nothing to undo', 'Nothing to redo']);
  });
});

test.describe('the header', () => {
  test('menus open below their button, move with the arrows and close with Escape', async ({ app }) => {
    await app.open();
    const page = app.page;
    const file = page.getByRole('button', { name: 'File', exact: true });
    await file.click();
    const items = page.getByRole('menuitem');
    await expect(page.getByRole('menuitem', { name: 'Open project or files' })).toBeFocused();
    const [under, list] = [await file.boundingBox(), await page.locator('.menu:visible').boundingBox()];
    expect(list && under && list.y >= under.y + under.height && Math.abs(list.x - under.x) < 1).toBe(true);
    // The arrows move item by item, passing over rules, and wrap round.
    await page.keyboard.press('ArrowDown');
    await expect(page.getByRole('menuitem', { name: 'Save project' })).toBeFocused();
    await page.keyboard.press('ArrowDown');
    await expect(page.getByRole('menuitem', { name: 'Connect to another port' })).toBeFocused();
    await page.keyboard.press('ArrowDown');
    await expect(page.getByRole('menuitem', { name: 'Auto offset for repeater frequencies' })).toBeFocused();
    for (let i = 0; i < 4; i++) await page.keyboard.press('ArrowUp');
    await expect(page.getByRole('menuitem', { name: 'Start empty' })).toBeFocused();
    await page.keyboard.press('ArrowDown');
    await expect(page.getByRole('menuitem', { name: 'Open project or files' })).toBeFocused();
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Escape');
    await expect(items).toHaveCount(0);
    await expect(file).toBeFocused();
    // Opening one menu closes the other; a press outside closes both.
    await file.click();
    await page.getByRole('button', { name: 'Tools', exact: true }).click();
    await expect(page.getByRole('menuitem', { name: 'How it works' })).toBeVisible();
    await expect(page.getByRole('menuitem', { name: 'Save project' })).toHaveCount(0);
    await page.locator('.pages').click({ position: { x: 600, y: 500 } });
    await expect(items).toHaveCount(0);
  });

  test('an open menu stands above the toasts in a small window, and a dialog closes it', async ({ app }) => {
    await app.openPage('dialogs');
    const page = app.page;
    await page.setViewportSize({ width: 1024, height: 600 });
    await page.evaluate(() => {
      const ui = (window as unknown as { ui: { toast(text: string, look?: string): void } }).ui;
      for (let i = 0; i < 3; i++) ui.toast('Demo channels loaded (generic calling frequencies, GMRS and DMR talk groups).', 'ok');
    });
    await expect(toasts(page)).toHaveCount(3);
    await page.getByRole('button', { name: 'File', exact: true }).click();
    // Every item can be pressed where it shows, none is under a toast.
    const covered = await page.locator('.menu-item').evaluateAll((items) => items.filter((b) => {
      const r = b.getBoundingClientRect();
      return !b.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
    }).map((b) => b.textContent));
    expect(covered).toEqual([]);
    // A dialog opening (files dropped, say) closes the menu, which would otherwise stand over it.
    await page.evaluate(() => (window as unknown as { ui: { dialog(title: string, body: string): void } }).ui.dialog('Import', 'x'));
    await expect(page.locator('.dlg')).toBeVisible();
    await expect(page.getByRole('menuitem')).toHaveCount(0);
  });

  test('the Auto offset item shows the setting and turns it over with its message', async ({ app }) => {
    await app.openPage('dialogs');
    const page = app.page;
    await page.evaluate(() => {
      let on = true;
      (window as unknown as { ui: { useAutoOffset(get: () => boolean, set: (v: boolean) => void): void } }).ui
        .useAutoOffset(() => on, (v) => { on = v; });
    });
    const file = page.getByRole('button', { name: 'File', exact: true });
    const item = page.getByRole('menuitem', { name: 'Auto offset for repeater frequencies' });
    const turns: [shown: string, message: string][] = [
      ['on', 'Auto offset off: a frequency typed into a simplex channel stays simplex.'],
      ['off', 'Auto offset on: a repeater output typed into a simplex channel gets the usual offset.'],
    ];
    for (const [shown, message] of turns) {
      await file.click();
      await expect(item.locator('.menu-key')).toHaveText(shown);
      await item.click();
      await expect(page.locator('.toast.ok .toast-text').last()).toHaveText(message);
    }
  });

  test('Ctrl+S saves the project file with its message', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    const saving = page.waitForEvent('download');
    await page.keyboard.press('Control+s');
    const file = await saving;
    expect(file.suggestedFilename()).toMatch(/^quelta-dm32-channels-\d{4}-\d\d-\d\d\.json$/);
    const text = readFileSync(await file.path(), 'utf8');
    expect(text.split('\n')[1]).toBe(' "format": "quelta-dm32-channel-manager",');
    expect(JSON.parse(text).zones).toHaveLength(5);
    await expect(lastToast(page)).toHaveText('Project saved (zones, channels, lists, Memories, identity, your contacts).');
  });

  test('the tabs show their pages in three groups', async ({ app }) => {
    await app.open();
    const page = app.page;
    expect(await page.getByRole('tab').allTextContents()).toEqual([
      'Channels', 'Talk groups', 'RX lists', 'Contacts', 'Repeaters', 'Satellites', 'Settings', 'Studio', 'Radio check', 'Backup']);
    expect(await page.locator('.tabs .tab-gap').count()).toBe(2);
    await page.getByRole('tab', { name: 'Satellites' }).click();
    await expect(page.getByRole('tab', { name: 'Satellites' })).toHaveAttribute('aria-selected', 'true');
    await expect(page.locator('.page[data-tab="satellites"]')).toBeVisible();
    await expect(page.locator('.page[data-tab="channels"]')).toBeHidden();
    await page.keyboard.press('ArrowRight');
    await expect(page.locator('.page[data-tab="settings"]')).toBeVisible();
  });

  test('a narrow window drops the words, then the name and pill, then the chips', async ({ app }) => {
    await app.open();
    const page = app.page;
    const shown = async () => ({
      sub: await page.locator('.brand-sub').isVisible(),
      name: await page.locator('.brand-name').isVisible(),
      pill: await page.locator('.top .pill').isVisible(),
      chips: await page.locator('.chip').first().isVisible(),
    });
    expect(await shown()).toEqual({ sub: true, name: true, pill: true, chips: true });
    await page.setViewportSize({ width: 1100, height: 700 });
    expect(await shown()).toEqual({ sub: false, name: true, pill: true, chips: true });
    await page.setViewportSize({ width: 900, height: 640 });
    expect(await shown()).toEqual({ sub: false, name: false, pill: false, chips: true });
    await page.setViewportSize({ width: 800, height: 640 });
    expect(await shown()).toEqual({ sub: false, name: false, pill: false, chips: false });
  });
});

test.describe('files dragged over the window', () => {
  test('show the overlay, and a drop takes it away', async ({ app }) => {
    await app.open();
    const page = app.page;
    const files = await page.evaluateHandle(() => {
      const dt = new DataTransfer();
      dt.items.add(new File(['Location,Name\n'], 'chirp.csv', { type: 'text/csv' }));
      return dt;
    });
    await page.dispatchEvent('.pages', 'dragenter', { dataTransfer: files });
    await expect(page.getByText('Drop CSV, Excel, project or image files to import them')).toBeVisible();
    await page.dispatchEvent('.pages', 'drop', { dataTransfer: files });
    await expect(page.getByText('Drop CSV, Excel, project or image files to import them')).toBeHidden();
  });
});

test.describe('outside text', () => {
  test('names holding markup show as literal text, and a problem jumps to its tab', async ({ app }) => {
    const project = {
      zones: [{ name: '<b>Z</b><i>', members: [0], x: null }],
      records: [{ name: '<img src=x>', rx: 0, tx: 0 }],
      satellites: [{ name: '<b>SAT</b>', num: 1, l1: '', l2: '', down: 145_800_000, up: 0, tone: 0, note: '' }],
    };
    await app.open({ before: [{ content: `localStorage.setItem(${JSON.stringify(KEY)}, ${JSON.stringify(record(project))})` }] });
    const page = app.page;
    await expect(lastToast(page)).toHaveText(BACK);
    expect(await zoneNames(page)).toEqual(['<b>Z</b><i>']);
    expect(await page.locator('.zones b, .zones i, .pages img').count()).toBe(0);
    await page.locator('.problems-btn').click();
    const sat = page.locator('.problem', { hasText: '<b>SAT</b>: no orbit data yet (import a TLE file).' });
    await expect(sat).toBeVisible();
    await expect(page.locator('.problem', { hasText: 'No RX frequency.' }).first()).toBeVisible();
    await sat.click();
    await expect(page.locator('.page[data-tab="satellites"]')).toBeVisible();
  });
});
