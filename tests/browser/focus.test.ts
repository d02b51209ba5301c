import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Locator, Page } from '@playwright/test';
import { test, expect } from './harness';

// The services the dialogs test page puts on the window.
interface Ui {
  dialog(title: string, body: unknown, buttons?: { label: string; look?: string; disabled?: boolean; action?: () => unknown }[]): unknown;
  progressDialog(title: string, steps: string[]): unknown;
  finishDialog(title: string, body: unknown): unknown;
  el(tag: string, attrs?: unknown, ...children: unknown[]): HTMLElement;
  setPage(name: string, page: { el: HTMLElement; update(): void; destroy(): void; soon?: boolean }): void;
}
type W = Window & { ui: Ui };

const DIR = resolve(import.meta.dirname, '../../build/screenshots');
const box = (page: Page) => page.locator('.dlg');

/** What has the focus, by its label, id or tag. */
const focused = (page: Page) => page.evaluate(() => {
  const a = document.activeElement as HTMLElement | null;
  return a?.getAttribute('aria-label') || a?.id || a?.textContent || a?.tagName || '';
});

/** A focusable stand-in for a table whose cell command opens a dialog; it has the focus. */
async function table(page: Page): Promise<Locator> {
  await page.evaluate(() => {
    const t = document.createElement('div');
    t.id = 'table';
    t.tabIndex = 0;
    t.textContent = 'a table';
    document.querySelector('.work-head')?.append(t);
  });
  const t = page.locator('#table');
  await t.focus();
  return t;
}

test.describe('the focus comes back', () => {
  test('to "?" when the guide closes by Escape, Close or the x', async ({ app }) => {
    await app.open();
    const page = app.page;
    const help = page.getByRole('button', { name: 'How it works' });
    const closes: [how: string, close: () => Promise<void>][] = [
      ['Escape', () => page.keyboard.press('Escape')],
      ['Close', () => page.getByRole('button', { name: 'Close', exact: true }).click()],
      ['the x', () => page.locator('.dlg-x').click()],
    ];
    for (const [how, close] of closes) {
      await help.focus();
      await page.keyboard.press('Enter');
      await expect(box(page), how).toBeVisible();
      await close();
      await expect(box(page), how).toHaveCount(0);
      await expect(help, how).toBeFocused();
    }
  });

  test('to the table a dialog was opened from, through a dialog put in its place and through a job', async ({ app }) => {
    await app.openPage('dialogs');
    const page = app.page;
    const t = await table(page);
    const ways: [how: string, open: () => void, close: () => Promise<void>][] = [
      ['Escape', () => (window as unknown as W).ui.dialog('Edit', 'x', [{ label: 'OK', look: 'primary' }]),
        () => page.keyboard.press('Escape')],
      ['a button', () => (window as unknown as W).ui.dialog('Edit', 'x', [{ label: 'OK', look: 'primary' }]),
        () => page.getByRole('button', { name: 'OK' }).click()],
      ['a second dialog opened by the first one\'s button', () => {
        const ui = (window as unknown as W).ui;
        ui.dialog('Import', 'two files', [{ label: 'Next', look: 'primary', action: () => ui.dialog('Columns', 'match them', [{ label: 'OK', look: 'primary' }]) }]);
      }, async () => {
        await page.getByRole('button', { name: 'Next' }).click();
        await expect(page.locator('.dlg-title')).toHaveText('Columns');
        await page.keyboard.press('Escape');
      }],
      ['a job\'s progress and closing dialogs', () => {
        const ui = (window as unknown as W).ui;
        ui.progressDialog('Reading from the radio', ['Connect']);
        ui.finishDialog('Read from the radio', 'Done.');
      }, () => page.getByRole('button', { name: 'Close', exact: true }).click()],
    ];
    for (const [how, open, close] of ways) {
      await t.focus();
      await page.evaluate(open);
      await expect(box(page), how).toBeVisible();
      await expect(t, how).not.toBeFocused();
      await close();
      await expect(box(page), how).toHaveCount(0);
      await expect(t, how).toBeFocused();
    }
  });

  test('to the menu\'s button when an item is chosen, and after the dialog it opened', async ({ app }) => {
    await app.open();
    const page = app.page;
    const file = page.getByRole('button', { name: 'File', exact: true });
    await file.click();
    await page.getByRole('menuitem', { name: 'Start empty' }).click();
    await expect(page.getByRole('menuitem')).toHaveCount(0);
    await expect(file).toBeFocused();

    const tools = page.getByRole('button', { name: 'Tools', exact: true });
    await tools.focus();
    await page.keyboard.press('Enter');
    await expect(page.getByRole('menuitem', { name: 'Channel packs (NOAA, marine, air, calling)...' })).toBeFocused();
    await page.keyboard.press('Enter');
    await expect(box(page)).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(box(page)).toHaveCount(0);
    await expect(tools).toBeFocused();
  });
});

test.describe('keys in menus and dialogs', () => {
  test('Home and End go to a menu\'s first and last item', async ({ app }) => {
    await app.open();
    const page = app.page;
    await page.getByRole('button', { name: 'File', exact: true }).click();
    const moves: [key: string, item: string][] = [['End', 'Start empty'], ['Home', 'Open project or files'], ['End', 'Start empty']];
    for (const [key, item] of moves) {
      await page.keyboard.press(key);
      await expect(page.getByRole('menuitem', { name: item }), key).toBeFocused();
    }
  });

  test('Tab out of an open menu closes it and goes on from its button', async ({ app }) => {
    await app.open();
    const page = app.page;
    const [file, tools] = [page.getByRole('button', { name: 'File', exact: true }), page.getByRole('button', { name: 'Tools', exact: true })];
    await file.click();
    await page.keyboard.press('Tab');
    await expect(page.getByRole('menuitem')).toHaveCount(0);
    await expect(tools).toBeFocused();
    await page.keyboard.press('Enter');
    await expect(page.getByRole('menuitem', { name: 'Channel packs (NOAA, marine, air, calling)...' })).toBeFocused();
    await page.keyboard.press('Shift+Tab');
    await expect(page.getByRole('menuitem')).toHaveCount(0);
    await expect(file).toBeFocused();
  });

  test('Tab and Shift+Tab go round inside an open dialog, never to the window or a toast behind it', async ({ app }) => {
    await app.openPage('dialogs');
    const page = app.page;
    await page.evaluate(() => {
      const ui = (window as unknown as W).ui;
      (ui as unknown as { toast(m: string, l: string, a: { label: string; run(): void }): void }).toast('Empty editor.', '', { label: 'Undo', run: () => undefined });
      ui.dialog('Name', ui.el('input', { id: 'name' }), [{ label: 'Later', disabled: true }, { label: 'Cancel' }, { label: 'Save', look: 'primary' }]);
    });
    await expect(page.getByRole('button', { name: 'Save' })).toBeFocused();
    const round: string[] = [];
    for (let i = 0; i < 5; i++) {
      await page.keyboard.press('Tab');
      round.push(await focused(page));
    }
    // The disabled "Later" is passed over.
    expect(round).toEqual(['Close (Esc)', 'name', 'Cancel', 'Save', 'Close (Esc)']);
    const back: string[] = [];
    for (let i = 0; i < 3; i++) {
      await page.keyboard.press('Shift+Tab');
      back.push(await focused(page));
    }
    expect(back).toEqual(['Save', 'Cancel', 'name']);
  });

  test('Tab stays in a running job\'s dialog, which has nothing to press', async ({ app }) => {
    await app.openPage('dialogs');
    const page = app.page;
    await page.evaluate(() => (window as unknown as W).ui.progressDialog('Reading from the radio', ['Connect', 'Read']));
    for (const key of ['Tab', 'Tab', 'Shift+Tab']) {
      await page.keyboard.press(key);
      expect(await page.evaluate(() => !!document.activeElement?.closest('.dlg')), key).toBe(true);
    }
  });
});

test.describe('what is not built in yet', () => {
  const NOT_YET = /^Not built in yet in this beta: [a-z]/;

  test('greyed-out commands all say so in the same words', async ({ app }) => {
    await app.open();
    const page = app.page;
    const greyed: [label: string, tip: string][] = [];
    for (const name of ['File', 'Tools']) {
      await page.getByRole('button', { name, exact: true }).click();
      greyed.push(...await page.locator('.menu:visible .menu-item:disabled').evaluateAll((items) =>
        items.map((b): [string, string] => [b.querySelector('.menu-label')?.textContent ?? '', (b as HTMLElement).title])));
      await page.keyboard.press('Escape');
    }
    // Every item of both menus runs now.
    expect(greyed.map(([label]) => label)).toEqual([]);
    for (const [label, tip] of greyed) expect(tip, label).toMatch(NOT_YET);

    // The buttons of every tab (Undo and Redo are greyed out for want of steps, not of code).
    const buttons = page.locator('.btn:disabled:not([aria-label="Undo"], [aria-label="Redo"])');
    const tips = await buttons.evaluateAll((bs) => bs.map((b): [string, string] => [b.textContent ?? '', (b as HTMLElement).title]));
    // Read and Write to radio run now: a button may be greyed out for want of something to act on
    // (Write picture without a picture), never for want of code.
    for (const [label, tip] of tips) expect(tip, label).not.toMatch(NOT_YET);
    await expect(page.locator('header').getByRole('button', { name: 'Read', exact: true }))
      .toHaveAttribute('title', 'Read zones, channels, Memories, identity and settings from the radio');
  });

  test('the guide and the Beta chip send nobody to a tab before it is built', async ({ app }) => {
    await app.openPage('dialogs');
    const page = app.page;
    const chip = page.locator('.chip.beta');
    const guide = async (): Promise<string> => {
      await page.getByRole('button', { name: 'How it works' }).click();
      const text = await page.locator('.guide-steps').innerText();
      await page.keyboard.press('Escape');
      return text;
    };
    // The Backup tab is built now: put a page still to come in its place, to see the guide and chip without it.
    await page.evaluate(() => {
      const ui = (window as unknown as W).ui;
      ui.setPage('backup', { el: ui.el('section', {}, 'backup'), update: () => undefined, destroy: () => undefined, soon: true });
    });
    await chip.hover();
    await expect(chip).toHaveAttribute('title', 'A beta: some parts are not built in yet, and they say so');
    let text = await guide();
    expect(text).not.toMatch(/Backup tab/);
    expect(text).toContain('(Undo puts it back).');
    // The Repeaters tab is built: the guide leads there already.
    expect(text).toContain('add channel packs, or turn repeaters into a zone.');

    // Once the Backup tab has a page of its own, the guide leads there too.
    await page.evaluate(() => {
      const ui = (window as unknown as W).ui;
      ui.setPage('backup', { el: ui.el('section', {}, 'backup'), update: () => undefined, destroy: () => undefined });
    });
    await page.mouse.move(0, 400);
    await chip.hover();
    await expect(chip).toHaveAttribute('title', 'A beta: back up your radio first (Backup tab)');
    text = await guide();
    expect(text).toContain('(Undo puts it back, now or later from the Backup tab).');
    expect(text).toContain('add channel packs, or turn repeaters into a zone.');
  });
});

test.describe('the tab row', () => {
  test('selecting a tab moves none of the others: each is as wide as its label in bold', async ({ app }) => {
    await app.open();
    const page = app.page;
    mkdirSync(DIR, { recursive: true });
    const tabs = page.getByRole('tab');
    const places = () => tabs.evaluateAll((ts) => ts.map((t) => {
      const r = t.getBoundingClientRect();
      return [t.textContent, r.left, r.width];
    }));
    const before = await places();
    await page.locator('.tabs').screenshot({ path: resolve(DIR, 'tabs-channels.png') });
    const radio = page.getByRole('tab', { name: 'Radio check', exact: true });
    await radio.click();
    await expect(radio).toHaveAttribute('aria-selected', 'true');
    await page.locator('.tabs').screenshot({ path: resolve(DIR, 'tabs-radio-check.png') });
    expect(await places()).toEqual(before);
    // The reserved bold label is not read out: each tab's name is its label once.
    expect(await tabs.evaluateAll((ts) => ts.map((t) => t.getAttribute('data-label')))).toEqual(await tabs.allTextContents());
    await expect(page.getByRole('tab', { name: 'Channels', exact: true })).toHaveCount(1);
  });
});
