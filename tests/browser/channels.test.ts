import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Locator, Page } from '@playwright/test';
import { test, expect } from './harness';

const DIR = resolve(import.meta.dirname, '../../build/screenshots');
const toasts = (page: Page) => page.locator('.toast .toast-text');
const lastToast = (page: Page) => toasts(page).last();
const zoneNames = (page: Page) => page.locator('.zone:not(.ro) .zone-name').allTextContents();
/** The drawn cell of row i (0-based) and column j of the channel table. */
const cell = (page: Page, i: number, j: number): Locator => page.locator(`.channels .g-row[data-i="${i}"] > .g-cell:nth-child(${j + 1})`);
const column = (page: Page, j: number) => page.locator(`.channels .g-row > .g-cell:nth-child(${j + 1})`).allTextContents();
const table = (page: Page) => page.locator('.channels .g-scroll');
/** Whether the focus is in the channel table (its rows, an editor over them, or what stands in for them when empty). */
const focusInTable = (page: Page) => page.evaluate(() => !!document.activeElement?.closest('.channels .grid'));
const zone = (page: Page, name: string) => page.locator('.zone', { has: page.locator('.zone-name', { hasText: new RegExp(`^${name}$`) }) });

// The columns of a zone's table.
const C = { num: 0, name: 1, rx: 2, tx: 3, offset: 4, mode: 5, wide: 6, rxTone: 7, txTone: 8, cc: 9, ts: 10, tg: 11, group: 12, rxg: 13, power: 14, sq: 15, skip: 16 };

async function loadDemo(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'File', exact: true }).click();
  await page.getByRole('menuitem', { name: 'Load the demo channels' }).click();
  await expect(zone(page, 'Calling')).toHaveClass(/\bon\b/);
}

/** Types into a cell: a click on it, the text, Enter. */
async function typeInto(page: Page, i: number, j: number, text: string): Promise<void> {
  await cell(page, i, j).click();
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

/** What a copy in the table put on the clipboard. */
async function copied(page: Page, key = 'Control+c'): Promise<string> {
  await page.evaluate(() => {
    const w = window as unknown as { copiedText: string | null };
    w.copiedText = null;
    document.addEventListener('copy', (e) => { w.copiedText = e.clipboardData?.getData('text/plain') ?? null; }, { once: true });
    document.addEventListener('cut', (e) => { w.copiedText = e.clipboardData?.getData('text/plain') ?? null; }, { once: true });
  });
  await page.keyboard.press(key);
  return page.evaluate(() => (window as unknown as { copiedText: string }).copiedText);
}

/** Pastes text into what has the focus, as the browser does for Ctrl+V. */
async function paste(page: Page, text: string): Promise<void> {
  await page.evaluate((text) => {
    const dt = new DataTransfer();
    dt.setData('text/plain', text);
    (document.activeElement ?? document.body).dispatchEvent(new ClipboardEvent('paste', { clipboardData: dt, bubbles: true, cancelable: true }));
  }, text);
}

test.describe('the channel table', () => {
  test('a copy in the table puts its rows on the clipboard as tab-separated text', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    await cell(page, 0, C.name).click();
    await cell(page, 1, C.name).click({ modifiers: ['Shift'] });
    const text = await copied(page);
    expect(text.split('\r\n').slice(0, 3)).toEqual([
      'Zone\tName\tRX MHz\tTX MHz\tMode\tWide\tRX tone\tTX tone\tTG / ID\tCall\tCC\tTS\tRX list\tSQ\tPower\tScan skip',
      'Calling\t2M CALL\t146.5200\t\tFM\tW\t\t\t\tGroup\t1\t1\t0\t\t\t',
      'Calling\t70CM CALL\t446.0000\t\tFM\tW\t\t\t\tGroup\t1\t1\t0\t\t\t',
    ]);
    await expect(lastToast(page)).toHaveText('Copied 2 channels.');
  });

  test('RX 146.94 on a new FM channel sets TX 146.34 and says so; simplex in Offset makes it simplex', async ({ app }) => {
    await app.open();
    const page = app.page;
    await page.getByRole('button', { name: 'Add channel' }).click();
    // The new row is selected, its Name editor open and empty.
    await expect(page.locator('.g-editor input')).toBeFocused();
    await page.keyboard.type('RPT');
    await page.keyboard.press('Tab');
    await page.keyboard.type('146.94');
    await page.keyboard.press('Enter');
    await expect(cell(page, 0, C.tx)).toHaveText('146.3400');
    const note = page.locator('.toast', { hasText: 'is in the repeater part of the band' });
    await expect(note.locator('.toast-text')).toHaveText('146.9400 is in the repeater part of the band: offset \u2212600 kHz added. Type simplex in Offset if it isn\'t a repeater (File > Auto offset turns this off).');
    await expect(note.getByRole('button', { name: 'Undo' })).toBeVisible();
    await typeInto(page, 0, C.offset, 'simplex');
    await expect(cell(page, 0, C.tx)).toHaveText('146.9400');
    await expect(cell(page, 0, C.tx)).toHaveClass(/\bdim\b/);
    await expect(page.getByRole('button', { name: 'Undo', exact: true }).first()).toHaveAttribute('title', 'Undo Offset (Ctrl+Z)');
  });

  test('RX 442.1 to 443.1 moves TX 447.1 to 448.1; Worldwide is 91 and a group call; DMR to YSF clears the talk group', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    await typeInto(page, 3, C.rx, '443.1');
    await expect(cell(page, 3, C.tx)).toHaveText('448.1000');
    await zone(page, 'DMR').click();
    // USA (talk group 3100, a group call) becomes Worldwide; PARROT is a private call.
    await typeInto(page, 1, C.tg, 'worldwide');
    await expect(cell(page, 1, C.tg)).toHaveText('91Worldwide');
    await expect(cell(page, 1, C.group)).toHaveText('Group');
    // A talk group is no DG-ID: switching to YSF clears 91 too.
    await cell(page, 1, C.mode).click();
    await page.keyboard.type('y');
    await expect(page.locator('.g-select')).toBeFocused();
    await page.keyboard.press('Enter');
    await expect(cell(page, 1, C.mode)).toHaveText('YSF');
    await expect(cell(page, 1, C.tg)).toHaveText('');
    expect(await focusInTable(page)).toBe(true);
  });

  test('a refused value is told and its editor opens again holding it; an edit of several rows counts them', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    await typeInto(page, 0, C.rx, '2000');
    await expect(lastToast(page)).toHaveText('RX: the radio receives 16-1300 MHz');
    await expect(page.locator('.toast.bad').last()).toBeVisible();
    await expect(page.locator('.g-editor input')).toHaveValue('2000');
    await page.keyboard.press('Escape');
    expect(await focusInTable(page)).toBe(true);
    // Power on every row of the zone at once: one step.
    await table(page).focus();
    await page.keyboard.press('Control+a');
    await cell(page, 2, C.power).click({ modifiers: ['Control'] });
    await cell(page, 2, C.power).click({ modifiers: ['Control'] });
    await page.keyboard.type('h');
    await page.keyboard.press('Enter');
    expect(await column(page, C.power)).toEqual(['High', 'High', 'High', 'High', 'High', 'High']);
    await expect(page.getByRole('button', { name: 'Undo', exact: true }).first()).toHaveAttribute('title', 'Undo Power (6 channels) (Ctrl+Z)');
    // A field the channel does not use says so.
    await cell(page, 0, C.cc).dblclick();
    await expect(lastToast(page)).toHaveText('CC isn\'t used by FM channels.');
  });

  test('moving rows with a search on is refused; the search keeps rows by name, frequency, talk group or tone', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    await zone(page, 'GMRS').click();
    const search = page.getByRole('textbox', { name: 'Search' });
    await search.fill('gmrs 1');
    expect(await column(page, C.name)).toEqual(['GMRS 1', 'GMRS 10', 'GMRS 11', 'GMRS 12', 'GMRS 13', 'GMRS 14', 'GMRS 15', 'GMRS 16', 'GMRS 17', 'GMRS 18', 'GMRS 19']);
    await expect(page.locator('.work-sub')).toHaveText('23 channels, 11 shown');
    await page.keyboard.press('Enter');
    expect(await focusInTable(page)).toBe(true);
    await page.keyboard.press('Alt+ArrowDown');
    await expect(lastToast(page)).toHaveText('Clear the search to move channels.');
    await expect(page.getByRole('button', { name: 'Move down', exact: true })).toBeDisabled();
    await search.fill('141.3');
    expect(await column(page, C.name)).toEqual(['GMRS RPT 20']);
    await page.keyboard.press('Escape');
    expect(await column(page, C.name)).toHaveLength(23);
    expect(await focusInTable(page)).toBe(true);
    // The mode filter keeps the channels of exactly that mode: an FM channel in the airband shows AM but is FM.
    await zone(page, 'Listen').click();
    await page.getByRole('combobox', { name: 'Mode filter' }).selectOption({ label: 'FM' });
    expect(await column(page, C.name)).toEqual(['WX 1', 'WX 2']);
  });

  test('sorting a zone by Name twice gives ascending then descending; an edit between starts ascending again', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    const header = page.locator('.channels .g-hc', { hasText: /^Name$/ });
    await header.click();
    await expect(lastToast(page)).toHaveText('Zone sorted by Name.');
    expect(await column(page, C.name)).toEqual(['2M CALL', '70CM CALL', 'APRS', 'DEMO RPT', 'DEMO RPT UHF', 'WORLDWIDE']);
    await header.click();
    await expect(lastToast(page)).toHaveText('Zone sorted by Name (descending).');
    expect((await column(page, C.name))[0]).toBe('WORLDWIDE');
    await typeInto(page, 1, C.name, 'ZULU');
    await page.keyboard.press('Escape');
    await header.click();
    await expect(lastToast(page)).toHaveText('Zone sorted by Name.');
    // In All channels a sort only orders the view: no step.
    await page.locator('.fixed', { hasText: 'All channels' }).click();
    const steps = await page.getByRole('button', { name: 'Undo', exact: true }).first().getAttribute('title');
    await page.locator('.channels .g-hc', { hasText: /^RX MHz$/ }).click();
    await expect(page.getByRole('button', { name: 'Undo', exact: true }).first()).toHaveAttribute('title', steps ?? '');
    // All channels shows a Zones column after Name.
    expect((await column(page, 3))[0]).toBe('50.1250');
  });
});

test.describe('copy and paste', () => {
  test('rows copied and pasted into another zone are the same channels; a spreadsheet\'s text pastes as the user expects', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    await cell(page, 2, C.name).click();
    await cell(page, 3, C.name).click({ modifiers: ['Shift'] });
    const text = await copied(page);
    await zone(page, 'Listen').click();
    await cell(page, 0, C.name).click();
    await paste(page, text);
    expect(await column(page, C.name)).toEqual(['AIR GUARD', 'DEMO RPT', 'DEMO RPT UHF', 'WX 1', 'WX 2', '6M SSB']);
    expect(await column(page, C.txTone)).toEqual(['', '100.0', '131.8', '', '', '']);
    await expect(page.locator('.channels .g-row.sel')).toHaveCount(2);
    // What a spreadsheet puts on the clipboard: quoted cells with a tab or a line break inside, CR LF.
    const sheet = 'Name\tRX MHz\tTX MHz\tRX tone\r\n"Two\r\nlines"\t145.5\t\t88.5\r\n"Tab\there"\t146.94\t-0.6\t\r\n';
    await paste(page, sheet);
    // Right after the cursor row, the first of the rows pasted before.
    expect(await column(page, C.name)).toEqual(['AIR GUARD', 'DEMO RPT', 'Two??lines', 'Tab?here', 'DEMO RPT UHF', 'WX 1', 'WX 2', '6M SSB']);
    expect(await column(page, C.tx)).toContain('146.3400');
    await paste(page, 'just words');
    await expect(lastToast(page)).toHaveText('Nothing to paste: copy rows here, or from a spreadsheet with column names (Name, RX MHz, ...).');
    // Cut takes the rows out, with its message and Undo.
    await cell(page, 2, C.name).click();
    expect(await copied(page, 'Control+x')).toContain('Two??lines');
    await expect(lastToast(page)).toHaveText('Removed 1 channel from Listen.');
  });

  test('pasting 70 FM rows into Memories that hold 10 puts 54 in and tells the 16 left out', async ({ app }) => {
    await app.open();
    const page = app.page;
    await page.locator('.fixed', { hasText: 'Memories' }).click();
    const rows = (n: number, from: number) => ['Name\tRX MHz', ...Array.from({ length: n }, (_, i) => `M${from + i}\t${(146 + (from + i) / 100).toFixed(2)}`)].join('\r\n');
    await page.locator('.empty-table').focus();
    await paste(page, rows(10, 0));
    await expect(page.locator('.work-sub')).toHaveText(/^10 of 64\./);
    await paste(page, rows(70, 10));
    await expect(lastToast(page)).toHaveText('16 left out: Memories hold 64 FM channels.');
    await expect(page.locator('.work-sub')).toHaveText(/^64 of 64\./);
    await expect(page.locator('.fixed', { hasText: 'Memories' }).locator('.zone-count')).toHaveText('64 / 64');
  });
});
