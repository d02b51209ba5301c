import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Locator, Page } from '@playwright/test';
import { test, expect, type App } from './harness';

// Pictures of the Tools dialogs for people to look at (build/screenshots); nothing is compared.
const DIR = resolve(import.meta.dirname, '../../build/screenshots');
mkdirSync(DIR, { recursive: true });
const SIZES = [[1400, 900], [1024, 640]] as const;

/** Screenshots of the window at both sizes, back at the usual size after. */
async function shots(page: Page, name: string): Promise<void> {
  for (const [width, height] of SIZES) {
    await page.setViewportSize({ width, height });
    await page.screenshot({ path: resolve(DIR, `${name}-${width}x${height}.png`), animations: 'disabled' });
  }
  await page.setViewportSize({ width: 1400, height: 900 });
}

const PACKS = 'Channel packs (NOAA, marine, air, calling)...';
const DUPS = 'Find duplicates...';
const PRINT = 'Print or save as PDF...';

async function tools(page: Page, item: string): Promise<void> {
  await page.getByRole('button', { name: 'Tools', exact: true }).click();
  await page.getByRole('menuitem', { name: item }).click();
}

const toast = (page: Page) => page.locator('.toast .toast-text').last();
const badToast = (page: Page) => page.locator('.toast.bad .toast-text').last();

interface Tools {
  load(name: string): void;
  show(zi: number | undefined): void;
  shownZones(): number[];
  zoneNames(): string[];
  names(zi: number): string[];
  channels(): number;
  sheetHtml(title: string, indexes: number[], made: string): string;
}
type W = { tools: Tools; printed?: number };

/** Opens the Tools test page, with `state` loaded and a zone on show. */
async function openTools(app: App, state?: string, zone?: number): Promise<Page> {
  // The browser's print window is not opened in tests: the page counts the calls.
  await app.openPage('tools', { before: [() => { window.print = () => { const w = window as unknown as { printed?: number }; w.printed = (w.printed ?? 0) + 1; }; }] });
  const page = app.page;
  await page.evaluate(([s, z]) => {
    const t = (window as unknown as W).tools;
    if (s) t.load(s);
    t.show(z);
  }, [state, zone] as const);
  return page;
}

const call = <T>(page: Page, fn: (t: Tools) => T): Promise<T> =>
  page.evaluate(`(${fn.toString()})(window.tools)`) as Promise<T>;

test.describe('the Tools menu', () => {
  test('has its three tools on, each saying what it does', async ({ app }) => {
    await app.open();
    const page = app.page;
    await page.getByRole('button', { name: 'Tools', exact: true }).click();
    for (const [item, tip] of [[PACKS, 'Add ready-made channel sets to a zone'], [DUPS, 'Find the channels the radio would see as the same'],
      [PRINT, 'Print a sheet of your zones, or save it as a PDF']]) {
      const entry = page.getByRole('menuitem', { name: item });
      await expect(entry).toBeEnabled();
      await expect(entry).toHaveAttribute('title', tip!);
    }
  });
});

test.describe('channel packs', () => {
  const box = (dlg: Locator, title: string) => dlg.locator('.pick', { hasText: title }).getByRole('checkbox');

  test('adds ticked packs as new zones in one undo step, the packs of a position in Germany first', async ({ app }) => {
    const page = await openTools(app, 'germany');
    await tools(page, PACKS);
    const dlg = page.getByRole('dialog', { name: 'Channel packs' });
    await expect(dlg).toContainText('The marine, air band and PMR446 channels and the satellite and APRS downlinks are receive only: the DM-32 isn\'t approved to transmit there.');
    await expect(dlg.locator('.pick-head strong')).toHaveText(['Ham calling, Europe', 'PMR446', 'Marine VHF', 'Air band', 'NOAA weather radio', 'Ham calling, North America']);
    await expect(dlg.locator('.pick', { hasText: 'Marine VHF' })).toContainText('13 channels');
    const add = dlg.getByRole('button', { name: /^Add/ });
    await expect(add).toBeDisabled();
    await expect(add).toHaveText('Add');
    await box(dlg, 'Marine VHF').check();
    await expect(add).toHaveText('Add 1 pack');
    await box(dlg, 'Ham calling, Europe').check();
    await box(dlg, 'Ham calling, North America').check();
    await expect(add).toHaveText('Add 3 packs');
    await expect(dlg.getByRole('radio', { name: /A new zone for each/ })).toBeChecked();
    await shots(page, 'tools-packs');

    await add.click();
    await expect(dlg).toHaveCount(0);
    await expect(toast(page)).toHaveText('Added HAM CALLING (8), MARINE (13), HAM CALLING 2 (8).');
    expect(await call(page, (t) => t.zoneNames())).toEqual(['Calling', 'GMRS', 'DMR', 'Digital', 'Listen', 'HAM CALLING', 'MARINE', 'HAM CALLING 2']);
    expect(await call(page, (t) => t.shownZones())).toEqual([5]);
    await expect(page.locator('.zone-name')).toHaveText(['Calling', 'GMRS', 'DMR', 'Digital', 'Listen', 'HAM CALLING', 'MARINE', 'HAM CALLING 2']);
    // One step: Undo in the toast takes all three zones back.
    await page.locator('.toast').last().getByRole('button', { name: 'Undo' }).click();
    await expect(toast(page)).toHaveText('Undone: Add 3 channel packs');
    expect(await call(page, (t) => t.zoneNames())).toHaveLength(5);
  });

  test('adds to the zone chosen, leaving out what it has, and refuses what the radio cannot hold', async ({ app }) => {
    const page = await openTools(app, 'weather', 1);
    await tools(page, PACKS);
    const dlg = page.getByRole('dialog', { name: 'Channel packs' });
    // No position: the North American packs first.
    await expect(dlg.locator('.pick-head strong').first()).toHaveText('NOAA weather radio');
    await box(dlg, 'NOAA weather radio').check();
    await dlg.getByRole('radio', { name: /Add to/ }).check();
    await expect(dlg.getByRole('combobox', { name: 'The zone to add to' })).toHaveValue('z1');
    await dlg.getByRole('button', { name: 'Add 1 pack' }).click();
    await expect(toast(page)).toHaveText('Those channels are all in the zone already.');
    expect(await call(page, (t) => t.names(1))).toHaveLength(7);

    // As a new zone beside "NOAA WX".
    await tools(page, PACKS);
    await box(dlg, 'NOAA weather radio').check();
    await dlg.getByRole('button', { name: 'Add 1 pack' }).click();
    await expect(toast(page)).toHaveText('Added NOAA WX 2 (7).');

    // Into another zone: only what it lacks.
    await tools(page, PACKS);
    await box(dlg, 'Ham calling, North America').check();
    await dlg.getByRole('combobox', { name: 'The zone to add to' }).selectOption({ label: 'Calling' });
    await expect(dlg.getByRole('radio', { name: /Add to/ })).toBeChecked();
    await dlg.getByRole('button', { name: 'Add 1 pack' }).click();
    await expect(toast(page)).toHaveText('Added Ham calling, North America (7); 1 the zone already had left out.');
    expect((await call(page, (t) => t.names(0)))[0]).toBe('2M CALL');
    expect(await call(page, (t) => t.shownZones())).toEqual([2, 0]);

    await page.evaluate(() => (window as unknown as W).tools.load('many'));
    await tools(page, PACKS);
    await box(dlg, 'Marine VHF').check();
    await dlg.getByRole('button', { name: 'Add 1 pack' }).click();
    await expect(badToast(page)).toHaveText('That makes more than 4,000 channels.');
    await expect(dlg).toBeVisible();
    expect(await call(page, (t) => t.channels())).toBe(3990);
  });
});

test.describe('find duplicates', () => {
  test('says so when there are none', async ({ app }) => {
    const page = await openTools(app, 'zones12');
    await tools(page, DUPS);
    await expect(toast(page)).toHaveText('No duplicates: no zone has the same channel twice.');
    await expect(page.getByRole('dialog')).toHaveCount(0);
  });

  test('lists them zone by zone, all ticked, and takes the ticked ones out in one undo step', async ({ app }) => {
    const page = await openTools(app, 'dups');
    await tools(page, DUPS);
    const dlg = page.getByRole('dialog', { name: 'Find duplicates' });
    await expect(dlg).toContainText('The name doesn\'t count. Ticked ones are taken out of that zone; the first of each stays. Ctrl+Z brings them back.');
    await expect(dlg.locator('.dup-title')).toHaveText(['Calling2 duplicates', 'Zone1 duplicate']);
    await expect(dlg.locator('.pick-text')).toHaveText([
      '#2 2M CALL same as #1 SHARED 146.5200 MHz FM',
      '#3 (no name) same as #1 SHARED 146.5200 MHz FM',
      '#3 OTHER 2 same as #2 OTHER 145.5000 MHz FM',
    ]);
    const button = dlg.getByRole('button', { name: /^Take out/ });
    await expect(button).toHaveText('Take out 3');
    await shots(page, 'tools-duplicates');
    const boxes = dlg.getByRole('checkbox');
    for (const b of await boxes.all()) await b.uncheck();
    await expect(button).toBeDisabled();
    await boxes.nth(0).check();
    await boxes.nth(2).check();
    await expect(button).toHaveText('Take out 2');
    await button.click();
    await expect(toast(page)).toHaveText('2 duplicates taken out of 2 zones.');
    expect(await call(page, (t) => [t.names(0), t.names(1)])).toEqual([['SHARED', '', '70CM', '70CM B'], ['SHARED', 'OTHER']]);
    // Ctrl+Z brings them back.
    await page.keyboard.press('Control+z');
    await expect(toast(page)).toHaveText('Undone: Take out 2 duplicates');
    expect(await call(page, (t) => t.names(0))).toHaveLength(5);
  });
});

test.describe('print or save as PDF', () => {
  const sheet = (page: Page) => page.locator('body > .print-sheet');
  const printed = (page: Page) => page.evaluate(() => (window as unknown as W).printed ?? 0);

  test('ticks only the zone on show among 13 zones, every zone among 12', async ({ app }) => {
    const page = await openTools(app, 'zones13', 4);
    await tools(page, PRINT);
    const dlg = page.getByRole('dialog', { name: 'Print or save as PDF' });
    await expect(dlg).toContainText('A sheet per zone: number, name, RX, offset, mode, tones and DMR settings.');
    await expect(dlg.getByRole('checkbox', { checked: true })).toHaveCount(1);
    await expect(dlg.locator('.pick', { hasText: 'Zone 5' }).getByRole('checkbox')).toBeChecked();
    await expect(dlg.locator('.pick', { hasText: 'A&B <x>' })).toContainText('1 channel');
    await shots(page, 'tools-print');
    await dlg.getByRole('button', { name: 'None' }).click();
    await expect(dlg.getByRole('button', { name: 'Print...' })).toBeDisabled();
    await dlg.getByRole('button', { name: 'All' }).click();
    await expect(dlg.getByRole('checkbox', { checked: true })).toHaveCount(13);
    await page.keyboard.press('Escape');

    await page.evaluate(() => (window as unknown as W).tools.load('zones12'));
    await tools(page, PRINT);
    await expect(dlg.getByRole('checkbox', { checked: true })).toHaveCount(12);
  });

  test('prints the ticked zones as text, shown alone on paper and hidden on screen', async ({ app }) => {
    const page = await openTools(app, 'zones12');
    await tools(page, PRINT);
    const dlg = page.getByRole('dialog', { name: 'Print or save as PDF' });
    await expect(dlg.getByRole('textbox', { name: 'Title' })).toHaveValue('DM-32 channels');
    await dlg.getByRole('textbox', { name: 'Title' }).fill('   ');
    await dlg.getByRole('button', { name: 'None' }).click();
    for (const z of ['Zone 3', 'A&B <x>']) await dlg.locator('.pick', { hasText: z }).getByRole('checkbox').check();
    await dlg.getByRole('button', { name: 'Print...' }).click();
    await expect(dlg).toHaveCount(0);
    expect(await printed(page)).toBe(1);

    const s = sheet(page);
    await expect(s.locator('.sh-title')).toHaveText('DM-32 channels');
    await expect(s.locator('h2')).toHaveText(['Zone 3 2 channels', 'A&B <x> 1 channel']);
    // The name with markup is text: no element came of it.
    await expect(s.locator('td', { hasText: 'A&B <x>' })).toHaveCount(1);
    expect(await s.locator('x').count()).toBe(0);
    // The sheet in the page is the sheet's HTML, every text escaped.
    const same = await page.evaluate(() => {
      const html = (window as unknown as W).tools.sheetHtml('DM-32 channels', [2, 3], 'DATE');
      const block = document.querySelector('body > .print-sheet')!;
      const made = block.querySelector('.sh-origin')!.textContent!.replace(/^Quelta Channel Manager \u00b7 /, '');
      const tpl = document.createElement('template');
      tpl.innerHTML = html.replace('DATE', made);
      return [...block.children].filter((e) => e.tagName !== 'STYLE').map((e) => e.outerHTML).join('') === tpl.innerHTML;
    });
    expect(same).toBe(true);

    // On screen the block is hidden; on paper it alone shows, black on white.
    await expect(s).toBeHidden();
    await expect(page.locator('#app')).toBeVisible();
    await page.emulateMedia({ media: 'print' });
    await expect(s).toBeVisible();
    await expect(page.locator('#app')).toBeHidden();
    await expect(page.locator('.toasts')).toBeHidden();
    const look = await page.evaluate(() => {
      const css = (q: string) => getComputedStyle(document.querySelector(q)!);
      return { body: css('body').backgroundColor, sheet: css('.print-sheet').color, font: css('.print-sheet').fontSize,
        row: css('.print-sheet tbody tr').breakInside, head: css('.print-sheet h2').breakAfter, freq: css('.print-sheet td.sh-f').textAlign };
    });
    expect(look).toEqual({ body: 'rgb(255, 255, 255)', sheet: 'rgb(17, 17, 17)', font: '10.5px', row: 'avoid', head: 'avoid', freq: 'right' });
    await page.emulateMedia({ media: 'screen' });
    await expect(s).toBeHidden();
  });

  test('says why when the browser cannot open its print window', async ({ app }) => {
    const page = await openTools(app, 'zones12');
    await page.evaluate(() => { window.print = () => { throw new Error('Printing is off.'); }; });
    await tools(page, PRINT);
    await page.getByRole('button', { name: 'Print...' }).click();
    await expect(badToast(page)).toHaveText('This browser couldn\'t open its print window: Printing is off.');
  });
});

test.describe('the printed sheet as a PDF', () => {
  /** Prints every zone through the dialog and gives the PDF's text as pdftotext reads it. */
  async function pdfText(page: Page, name: string): Promise<string> {
    await tools(page, PRINT);
    await page.getByRole('dialog', { name: 'Print or save as PDF' }).getByRole('button', { name: 'All' }).click();
    await page.getByRole('button', { name: 'Print...' }).click();
    const file = test.info().outputPath(`${name}.pdf`);
    await page.pdf({ path: file, format: 'A4' });
    return execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8', maxBuffer: 64 << 20 });
  }
  const SCREEN = ['Write to radio', 'Problems', 'Talk groups', 'Repeaters', 'Undo', 'No channels yet'];

  test('of the demo holds every zone\'s channels and nothing of the screen', async ({ app }) => {
    const page = await openTools(app);
    await page.getByRole('button', { name: 'File', exact: true }).click();
    await page.getByRole('menuitem', { name: 'Load the demo channels' }).click();
    const names = await page.evaluate(() => {
      const t = (window as unknown as W).tools;
      return t.zoneNames().flatMap((_, zi) => t.names(zi));
    });
    const text = await pdfText(page, 'demo');
    for (const n of names) expect(text, n).toContain(n);
    for (const z of ['Calling', 'GMRS', 'DMR', 'Digital', 'Listen']) expect(text).toMatch(new RegExp(`^\\s*${z} \\d+ channels?$`, 'm'));
    expect(text).toContain('Quelta Channel Manager');
    for (const s of SCREEN) expect(text, s).not.toContain(s);
  });

  test('of the largest state holds all 128 zones and 4,096 entries', async ({ app }) => {
    const page = await openTools(app, 'largest');
    const text = await pdfText(page, 'largest');
    const heads = text.match(/^\s*Zone \d+ 32 channels$/gm) ?? [];
    expect(heads).toHaveLength(128);
    // Every record by its name, and every entry by its row (96 records stand in two zones).
    const names = new Set(text.match(/\bCH \d+\b/g));
    expect(names.size).toBe(4000);
    expect(text.match(/\bCH \d+\b/g)).toHaveLength(4096);
    for (const s of SCREEN) expect(text, s).not.toContain(s);
  });
});
