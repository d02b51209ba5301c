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
    await expect(page.locator('.fixed', { hasText: 'Memories' }).locator('.fixed-count')).toHaveText('64 / 64');
  });
});

/** Drags rows of the table onto a zone as the browser does, with the keys held at the drop. */
async function dropRowsOn(page: Page, row: number, target: Locator, keys: { ctrlKey?: boolean; altKey?: boolean } = {}): Promise<void> {
  const dt = await page.evaluateHandle(() => new DataTransfer());
  const from = page.locator(`.channels .g-row[data-i="${row}"]`);
  await from.dispatchEvent('dragstart', { dataTransfer: dt });
  await target.dispatchEvent('dragover', { dataTransfer: dt, ...keys });
  await target.dispatchEvent('drop', { dataTransfer: dt, ...keys });
  await from.dispatchEvent('dragend', { dataTransfer: dt });
}

test.describe('the zone list', () => {
  test('adds, renames, duplicates and deletes zones, each one step; the only zone gone leaves "Channels"', async ({ app }) => {
    await app.open();
    const page = app.page;
    const plus = page.getByRole('button', { name: 'New zone' });
    await plus.click();
    // Renaming starts at once; Enter keeps the name and the list takes the focus back.
    await expect(page.locator('.zone-rename')).toBeFocused();
    await page.keyboard.press('Enter');
    await plus.click();
    await page.keyboard.press('Escape');
    expect(await zoneNames(page)).toEqual(['Channels', 'New zone', 'New zone 2']);
    await expect(page.locator('.zone-list')).toBeFocused();
    await expect(page.locator('.zones-count')).toHaveText('3 / 128');
    await page.keyboard.press('F2');
    await page.keyboard.type('REPEATERS 2');
    await page.keyboard.press('Enter');
    await page.getByRole('button', { name: 'Duplicate the zone' }).click();
    expect(await zoneNames(page)).toEqual(['Channels', 'New zone', 'REPEATERS 2', 'REPEATERS 3']);
    await expect(zone(page, 'REPEATERS 3')).toHaveClass(/\bon\b/);
    for (let i = 0; i < 4; i++) await page.getByRole('button', { name: 'Delete the zone (Delete)' }).click();
    expect(await zoneNames(page)).toEqual(['Channels']);
    await page.keyboard.press('Control+z');
    expect(await zoneNames(page)).toEqual(['Channels']);
    await expect(lastToast(page)).toHaveText('Undone: Delete zone Channels');
  });

  test('keys move through the zones, move the zone on view, and give the table the focus', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    await zone(page, 'Calling').click();
    await page.keyboard.press('ArrowDown');
    await expect(zone(page, 'GMRS')).toHaveClass(/\bon\b/);
    await page.keyboard.press('Alt+ArrowDown');
    expect(await zoneNames(page)).toEqual(['Calling', 'DMR', 'GMRS', 'Digital', 'Listen']);
    await expect(zone(page, 'GMRS')).toHaveClass(/\bon\b/);
    await expect(page.locator('.zone-list')).toBeFocused();
    await page.keyboard.press('Enter');
    expect(await focusInTable(page)).toBe(true);
    await expect(cell(page, 0, C.name)).toHaveText('GMRS 1');
    // Up from All channels shows the first zone.
    await page.locator('.fixed', { hasText: 'All channels' }).click();
    await page.locator('.zone-list').focus();
    await page.keyboard.press('ArrowUp');
    await expect(zone(page, 'Calling')).toHaveClass(/\bon\b/);
  });

  test('a zone dragged onto another goes before it; rows dropped on a zone move, copy with Ctrl, share with Alt', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    await zone(page, 'Listen').dragTo(zone(page, 'GMRS'));
    expect(await zoneNames(page)).toEqual(['Calling', 'Listen', 'GMRS', 'DMR', 'Digital']);
    await zone(page, 'Calling').click();
    await dropRowsOn(page, 0, zone(page, 'Digital'));
    await expect(lastToast(page)).toHaveText('Moved 1 channel to Digital (Ctrl copies, Alt shares).');
    expect((await column(page, C.name))[0]).toBe('70CM CALL');
    await dropRowsOn(page, 0, zone(page, 'Digital'), { ctrlKey: true });
    await expect(lastToast(page)).toHaveText('Copied 1 channel to Digital.');
    await dropRowsOn(page, 0, zone(page, 'Digital'), { altKey: true });
    await expect(lastToast(page)).toHaveText('Shared 1 channel with Digital.');
    await dropRowsOn(page, 0, zone(page, 'Digital'), { altKey: true });
    await expect(lastToast(page)).toHaveText('Shared 0 channels with Digital.');
    // A shared channel's # cell says so.
    await expect(cell(page, 0, C.num)).toHaveAttribute('title', 'Shared: the same channel is in 2 zones; a change shows in all of them');
    await expect(zone(page, 'Digital').locator('.zone-count')).toHaveText('8');
  });

  test('the Copy / move menu copies through the zone picker, by keyboard, and the focus comes back to the table', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    await cell(page, 1, C.name).click();
    await page.getByRole('button', { name: 'Copy / move' }).click();
    await page.keyboard.press('ArrowDown');
    await expect(page.getByRole('menuitem', { name: 'Move to zone...' })).toBeFocused();
    await page.keyboard.press('Enter');
    await expect(page.locator('.dlg-title')).toHaveText('Move 1 channel to');
    await expect(page.locator('.picker-zone.here')).toBeDisabled();
    await expect(page.locator('.picker-zone', { hasText: 'GMRS' })).toBeFocused();
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await expect(lastToast(page)).toHaveText('Moved 1 channel to DMR.');
    expect(await focusInTable(page)).toBe(true);
    await expect(zone(page, 'DMR').locator('.zone-count')).toHaveText('5');
    await page.getByRole('button', { name: 'Copy / move' }).click();
    await page.getByRole('menuitem', { name: 'Copy to Memories' }).click();
    await expect(lastToast(page)).toHaveText('Copied 1 channel to Memories.');
  });

  test('the header\'s name box renames the zone on view; the picker\'s "New zone..." makes a zone and shares into it', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    const box = page.getByRole('textbox', { name: 'Zone name' });
    await box.fill(' Home calling ');
    await page.keyboard.press('Enter');
    expect(await focusInTable(page)).toBe(true);
    expect((await zoneNames(page))[0]).toBe('Home calling');
    await expect(page.getByRole('button', { name: 'Undo', exact: true }).first()).toHaveAttribute('title', 'Undo Rename zone (Ctrl+Z)');
    await box.fill('Nope');
    await page.keyboard.press('Escape');
    await expect(box).toHaveValue('Home calling');
    await cell(page, 1, C.name).click();
    await page.locator('.details .chip-btn.add').click();
    await expect(page.locator('.dlg-title')).toHaveText('Also put 1 channel in');
    await page.locator('.picker-zone.new').click();
    await expect(lastToast(page)).toHaveText('Shared 1 channel with New zone.');
    expect(await zoneNames(page)).toEqual(['Home calling', 'GMRS', 'DMR', 'Digital', 'Listen', 'New zone']);
    await expect(page.locator('.details .chip-btn')).toHaveText(['Home calling', 'New zone', '+ zone']);
    expect(await focusInTable(page)).toBe(true);
  });

  test('a radio zone is read only; "Copy as a zone of mine" makes a zone of copies with names cut to 14', async ({ app }) => {
    await app.openPage('channels');
    const page = app.page;
    await page.evaluate(() => {
      const ui = (window as unknown as { ui: { commit(st: unknown, label: string): void; cur(): Record<string, unknown>; with_(o: unknown, p: unknown): unknown } }).ui;
      const chans = [{ id: 'r1', name: 'A REPEATER WITH A LONG NAME', rx: 145600000, tx: 145000000, mode: 0, wide: true, rxTone: 0, txTone: 0, cc: 1, ts: 1, tg: 0, group: true, power: 0, sq: 0, rxg: 0, skip: false }];
      ui.commit(ui.with_(ui.cur(), { roz: [{ kind: 2, name: 'Nearest', tick: false, before: false, chans }] }), 'A read');
    });
    const ro = page.locator('.zone.ro');
    await expect(ro).toHaveText('Nearestnearest \u00b7 1');
    await expect(ro).toHaveAttribute('title', 'Nearest: the repeaters nearest to you, from the radio\'s list. Read only; copy its channels to a zone of yours.');
    await ro.click();
    await expect(page.locator('.work-sub')).toHaveText('1 channel. The repeaters nearest to you, from the radio\'s list: read only here and on the radio.');
    await cell(page, 0, C.name).dblclick();
    await expect(lastToast(page)).toHaveText('This zone is the radio\'s own, read only. Copy its channels to a zone of yours: Copy / move, drag them onto a zone, or Copy as a zone of mine.');
    // The details panel: every field disabled, a chip to copy the channel.
    await expect(page.locator('.details .df-input').first()).toBeDisabled();
    await expect(page.locator('.details .chip-btn.add')).toHaveText('+ copy to a zone');
    await expect(page.locator('.details-notes')).toContainText('Read only: one of the radio\'s own zones.');
    await page.getByRole('button', { name: 'Copy as a zone of mine' }).click();
    await expect(lastToast(page)).toHaveText('Copied Nearest as a zone of yours (1 channel). It goes to the radio with your other zones.');
    expect(await zoneNames(page)).toEqual(['Channels', 'Nearest']);
    await expect(cell(page, 0, C.name)).toHaveText('A REPEATER WIT');
  });
});

test.describe('the problems', () => {
  test('the button counts them; a choice in its pop-up puts the cursor on the field and gives the table the focus', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    await zone(page, 'GMRS').click();
    await typeInto(page, 4, C.rx, '1200');
    const button = page.locator('.problems-btn');
    await expect(button.locator('.pb-long')).toHaveText('1 warning');
    await expect(button).toHaveAttribute('title', 'No errors, 1 warning. Errors stop a write to the radio.');
    await expect(cell(page, 4, C.num)).toHaveClass(/\bwarn-dot\b/);
    await expect(cell(page, 4, C.rx)).toHaveClass(/\bwarn\b/);
    await zone(page, 'Calling').click();
    await button.click();
    const entry = page.locator('.problem');
    await expect(entry).toHaveText('GMRS #5Above 740 MHz: the radio needs its wide receive setting.');
    await entry.click();
    await expect(page.locator('.problems-pop')).toBeHidden();
    await expect(zone(page, 'GMRS')).toHaveClass(/\bon\b/);
    expect(await focusInTable(page)).toBe(true);
    await expect(page.locator('.channels .g-cell.cur')).toHaveText('1200.0000');
  });

  test('the channel-mode tick of a zone is one step and shows as CH in the list', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    await page.getByRole('checkbox', { name: 'In channel mode' }).check();
    await expect(zone(page, 'Calling').locator('.zone-chm')).toHaveText('CH');
    await expect(page.getByRole('button', { name: 'Undo', exact: true }).first()).toHaveAttribute('title', 'Undo Channel mode on: Calling (Ctrl+Z)');
  });
});

test.describe('the details panel', () => {
  test('edits every selected channel where the field applies, shows mixed values as mixed, and notes what the modes need', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    // 2M CALL (FM) and WORLDWIDE (DMR).
    await cell(page, 0, C.name).click();
    await cell(page, 5, C.name).click({ modifiers: ['Control'] });
    const details = page.locator('.details');
    await expect(details.locator('.details-title')).toHaveText('2 channels selectedA change here goes to all of them where it applies.');
    const field = (label: string) => details.locator('.df:visible', { has: page.locator('.df-label', { hasText: new RegExp(`^${label.replace('/', '\\/')}`) }) }).locator('input, select');
    const labels = await details.locator('.df:visible .df-label').allTextContents();
    expect(labels).toEqual(['Name', 'RX MHz', 'TX MHz', 'Mode', 'Width', 'RX tone', 'TX tone', 'Color code', 'Timeslot', 'TG / ID', 'Call', 'RX list', 'Power', 'Squelch', 'Skip in scans1.3']);
    await expect(field('Name')).toHaveValue('');
    await expect(field('Name')).toHaveAttribute('placeholder', 'mixed');
    await expect(field('Mode').locator('option:checked')).toHaveText('mixed');
    await expect(details.locator('.details-notes')).toHaveText('DMR sends your DMR ID (Settings tab). No talk group: the radio calls 9.');
    // Left empty, the mixed name changes nothing; the color code goes only to the DMR channel.
    await field('Name').focus();
    await page.keyboard.press('Tab');
    await field('Color code').selectOption('5');
    expect(await column(page, C.cc)).toEqual(['', '', '', '', '', '5']);
    await expect(page.getByRole('button', { name: 'Undo', exact: true }).first()).toHaveAttribute('title', 'Undo CC (Ctrl+Z)');
    // A refused value marks its field and keeps the text; Enter then gives the focus to the table.
    await field('RX MHz').fill('abc');
    await page.keyboard.press('Enter');
    await expect(lastToast(page)).toHaveText('RX: a frequency in MHz, like 146.52');
    await expect(field('RX MHz')).toHaveClass(/\bbad\b/);
    expect(await focusInTable(page)).toBe(true);
    await field('Name').fill('BOTH');
    await page.keyboard.press('Enter');
    expect(await column(page, C.name)).toEqual(['BOTH', '70CM CALL', 'DEMO RPT', 'DEMO RPT UHF', 'APRS', 'BOTH']);
  });

  test('a zone chip shows that zone with the same channel selected; the panel folds away and stays so', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    await cell(page, 5, C.name).click();
    const chips = page.locator('.details .chip-btn');
    await expect(chips).toHaveText(['Calling', 'DMR', '+ zone']);
    await chips.filter({ hasText: 'DMR' }).click();
    await expect(zone(page, 'DMR')).toHaveClass(/\bon\b/);
    await expect(page.locator('.channels .g-row.sel')).toHaveText(/WORLDWIDE/);
    expect(await focusInTable(page)).toBe(true);
    await expect(page.locator('.details-form .df:visible').first()).toBeVisible();
    await page.getByRole('button', { name: 'Hide the details' }).click();
    await expect(page.locator('.details-form')).toBeHidden();
    await page.reload();
    await expect(page.getByRole('button', { name: 'Show the details' })).toBeVisible();
    await expect(page.locator('.details-form')).toBeHidden();
  });
});

test.describe('the keyboard', () => {
  test('reaches every row action without the mouse, and the focus stays in the table', async ({ app }) => {
    await app.open();
    const page = app.page;
    await loadDemo(page);
    await table(page).focus();
    const keys: [key: string, names: string[]][] = [
      ['ArrowDown', ['2M CALL', '70CM CALL', 'DEMO RPT', 'DEMO RPT UHF', 'APRS', 'WORLDWIDE']],
      ['Alt+ArrowDown', ['2M CALL', 'DEMO RPT', '70CM CALL', 'DEMO RPT UHF', 'APRS', 'WORLDWIDE']],
      ['Control+d', ['2M CALL', 'DEMO RPT', '70CM CALL', '70CM CALL', 'DEMO RPT UHF', 'APRS', 'WORLDWIDE']],
      ['Delete', ['2M CALL', 'DEMO RPT', '70CM CALL', 'DEMO RPT UHF', 'APRS', 'WORLDWIDE']],
      ['Control+z', ['2M CALL', 'DEMO RPT', '70CM CALL', '70CM CALL', 'DEMO RPT UHF', 'APRS', 'WORLDWIDE']],
      ['Control+y', ['2M CALL', 'DEMO RPT', '70CM CALL', 'DEMO RPT UHF', 'APRS', 'WORLDWIDE']],
    ];
    for (const [key, names] of keys) {
      await page.keyboard.press(key);
      expect(await column(page, C.name), key).toEqual(names);
      expect(await focusInTable(page), key).toBe(true);
    }
    // F2 edits, Escape cancels, Enter commits and moves down, Tab goes on to the next cell.
    await page.keyboard.press('F2');
    await page.keyboard.press('Escape');
    expect(await focusInTable(page)).toBe(true);
    await page.keyboard.press('Enter');
    await page.keyboard.press('Control+a');
    await page.keyboard.type('SECOND');
    await page.keyboard.press('Tab');
    await expect(cell(page, 3, C.name)).toHaveText('SECOND');
    await page.keyboard.press('Escape');
    // Insert adds a channel below the cursor with its Name editor open; a name typed with AltGr is typing too.
    await page.keyboard.press('Insert');
    await page.keyboard.type('NEW');
    await page.keyboard.press('Enter');
    await expect(cell(page, 4, C.name)).toHaveText('NEW');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.down('Control');
    await page.keyboard.down('Alt');
    await page.keyboard.press('@');
    await page.keyboard.up('Alt');
    await page.keyboard.up('Control');
    await expect(page.locator('.g-editor input')).toHaveValue('@');
    await page.keyboard.press('Escape');
    expect(await focusInTable(page)).toBe(true);
    // Ctrl+F goes to the search box; Down comes back to the table.
    await page.keyboard.press('Control+f');
    await expect(page.getByRole('textbox', { name: 'Search' })).toBeFocused();
    await page.keyboard.press('ArrowDown');
    expect(await focusInTable(page)).toBe(true);
  });

  test('the focus stays in the table when its last row goes, and Insert still adds there', async ({ app }) => {
    await app.open();
    const page = app.page;
    await page.getByRole('button', { name: 'Add channel' }).click();
    await page.keyboard.press('Escape');
    await page.keyboard.press('Delete');
    await expect(lastToast(page)).toHaveText('Removed 1 channel from Channels.');
    await expect(page.locator('.empty-table')).toBeFocused();
    // Undo brings the row back, and the focus goes on in the table.
    await page.keyboard.press('Control+z');
    await expect(cell(page, 0, C.name)).toHaveText('No name');
    expect(await focusInTable(page)).toBe(true);
    await page.keyboard.press('Delete');
    await expect(page.locator('.empty-table')).toBeFocused();
    await page.keyboard.press('Insert');
    await expect(page.locator('.g-editor input')).toBeFocused();
  });
});

test.describe('screenshots', () => {
  test('of the Channels tab at 1400 x 900 and 1024 x 640', async ({ app }) => {
    mkdirSync(DIR, { recursive: true });
    await app.open();
    const page = app.page;
    const shot = (name: string) => page.screenshot({ path: resolve(DIR, `${name}.png`), animations: 'disabled' });
    await shot('channels-empty');
    await loadDemo(page);
    await page.locator('.toast-x').click();
    await zone(page, 'DMR').click();
    await cell(page, 0, C.name).click();
    await cell(page, 2, C.name).click({ modifiers: ['Shift'] });
    await shot('channels-dmr');
    await page.getByRole('button', { name: /problems|error|warning/ }).click();
    await shot('channels-problems');
    await page.keyboard.press('Escape');
    await page.locator('.fixed', { hasText: 'All channels' }).click();
    await shot('channels-all');
    await page.setViewportSize({ width: 1024, height: 640 });
    await zone(page, 'Calling').click();
    await cell(page, 2, C.rx).dblclick();
    await shot('channels-1024x640');
    await page.keyboard.press('Escape');
    await page.locator('.fixed', { hasText: 'Memories' }).click();
    await shot('channels-1024x640-memories');
  });
});
