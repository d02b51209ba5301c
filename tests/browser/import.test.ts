import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect } from './harness';

// Files dropped on the window go through one preview; Import applies them as one undo step.
const DIR = resolve(import.meta.dirname, '../../build/screenshots');
mkdirSync(DIR, { recursive: true });
const shot = (page: Page, name: string) => page.screenshot({ path: resolve(DIR, `${name}.png`), animations: 'disabled' });

const CHANNELS = ['Name,RX,TX,Mode,CC,TS,TG', 'Hotspot,433.6,433.6,DMR,1,2,Worldwide', 'Local,439.1,430.5,DMR,1,1,Worldwide',
  'Ohio,439.2,430.6,DMR,1,1,Ohio State', 'Calling,146.52,146.52,FM,,,', 'Repeater,147.0,147.6,FM,,,'].join('\r\n');
const CONTACTS = ['Contact Number,Contact Name,Call Type', '91,Worldwide,Group Call', '3100,Ohio State,Group Call',
  '3100123,Bob K1ABC,Private Call', 'x,Broken,Private Call'].join('\r\n');

interface Dropped { readonly name: string; readonly text: string }

/** Drags files over the window and drops them, as a file manager does. */
async function drop(page: Page, files: readonly Dropped[]): Promise<void> {
  const data = await page.evaluateHandle((list) => {
    const dt = new DataTransfer();
    for (const f of list) dt.items.add(new File([f.text], f.name, { type: 'text/csv' }));
    return dt;
  }, files);
  await page.dispatchEvent('body', 'dragenter', { dataTransfer: data });
  await expect(page.locator('.drop')).toBeVisible();
  await page.dispatchEvent('body', 'dragover', { dataTransfer: data });
  await page.dispatchEvent('body', 'drop', { dataTransfer: data });
  await expect(page.locator('.drop')).toBeHidden();
}

const zoneNames = (page: Page) => page.locator('.zone-name').allTextContents();
const dialogBox = (page: Page) => page.getByRole('dialog', { name: 'Import' });

test.describe('the import preview', () => {
  test('shows two files dropped together in one preview, imports them, and one Undo takes it all back', async ({ app }) => {
    await app.open();
    const page = app.page;
    const before = await zoneNames(page);
    await drop(page, [{ name: 'dmr.csv', text: CHANNELS }, { name: 'contacts.csv', text: CONTACTS }]);

    const dlg = dialogBox(page);
    await expect(dlg).toBeVisible();
    await expect(page.getByRole('dialog')).toHaveCount(1);
    const files = dlg.locator('.import-files tbody tr');
    await expect(files).toHaveCount(2);
    expect(await files.nth(0).locator('td').allTextContents()).toEqual(['dmr.csv', 'Channel list (CSV)', '5', '0', 'Match the columns']);
    expect(await files.nth(1).locator('td').allTextContents()).toEqual(['contacts.csv', 'Contacts (DMR IDs and talk groups)', '3', '1', '']);
    // The talk groups named in the channel file come from the contact file.
    const dmr = dlg.locator('.import-channels tbody tr td:nth-child(6)');
    expect(await dmr.allTextContents()).toEqual(['CC1 TS2 TG91', 'CC1 TS1 TG91', 'CC1 TS1 TG3100', '', '']);
    await expect(dlg.getByRole('radio', { name: /A new zone per file/ })).toBeChecked();
    await expect(dlg.getByRole('checkbox', { name: /Contacts/ })).toBeChecked();
    await dlg.locator('summary', { hasText: 'contacts.csv' }).click();
    await expect(dlg.locator('.import-skips')).toHaveText('Line 5: no ID (1-16777215)');

    await page.setViewportSize({ width: 1400, height: 900 });
    await shot(page, 'import-preview-1400x900');
    await page.setViewportSize({ width: 1024, height: 640 });
    await shot(page, 'import-preview-1024x640');
    await page.setViewportSize({ width: 1400, height: 900 });

    await dlg.getByRole('button', { name: 'Import 5 channels' }).click();
    await expect(page.getByRole('dialog')).toHaveCount(0);
    const done = page.locator('.toast', { hasText: '5 channels imported, 1 contact.' });
    await expect(done).toBeVisible();
    expect(await zoneNames(page)).toEqual(['dmr']);
    await expect(page.locator('.zone-count')).toHaveText(['5']);

    const own = page.locator('.page[data-tab="contacts"] .facts');
    await page.getByRole('tab', { name: 'Contacts' }).click();
    await expect(own).toHaveText('1 contact of your own');
    await page.getByRole('tab', { name: 'Channels' }).click();

    await page.keyboard.press('Control+z');
    await expect(page.locator('.toast .toast-text').last()).toHaveText('Undone: Import');
    expect(await zoneNames(page)).toEqual(before);
    await page.getByRole('tab', { name: 'Contacts' }).click();
    await expect(own).toHaveText('0 contacts of your own');
  });

  test('lists a file it does not know with its columns and a way to match them, and has nothing to import', async ({ app }) => {
    await app.open();
    const page = app.page;
    await drop(page, [{ name: 'odd.csv', text: 'Where,Freq MHz?,Up\r\nHome,145.5,145.5\r\n' }]);
    const dlg = dialogBox(page);
    await expect(dlg.getByRole('button', { name: 'Match the columns' })).toHaveClass(/primary/);
    await expect(dlg.locator('details')).toHaveAttribute('open', '');
    await expect(dlg.locator('.import-notes')).toContainText('its columns: Where, Freq MHz?, Up.');
    await expect(dlg).toContainText('Nothing to import.');
    await expect(dlg.getByRole('button', { name: /^Import/ })).toHaveCount(0);

    // Matched, the file is read through its columns, and the preview comes back with its channel.
    await dlg.getByRole('button', { name: 'Match the columns' }).click();
    const match = page.getByRole('dialog', { name: 'Match the columns' });
    await match.getByRole('combobox', { name: 'What "Where" holds' }).selectOption({ label: 'Name' });
    await match.getByRole('combobox', { name: 'What "Freq MHz?" holds' }).selectOption({ label: 'RX frequency' });
    await expect(match).toContainText('Read this way: 1 channel.');
    await match.getByRole('button', { name: 'Use these columns' }).click();
    await expect(dialogBox(page).locator('.import-files tbody td').nth(1)).toHaveText('Channels (your columns)');
    await expect(dialogBox(page).getByRole('button', { name: 'Columns...' })).toBeVisible();
    await expect(dialogBox(page).getByRole('button', { name: 'Import 1 channel' })).toBeVisible();

    // The matching is remembered for the layout: the next such file is read through it at once.
    await dialogBox(page).getByRole('button', { name: 'Cancel' }).click();
    await drop(page, [{ name: 'odd too.csv', text: 'Where,Freq MHz?,Up\r\nClub,439.1,430.5\r\n' }]);
    await expect(dialogBox(page).getByRole('button', { name: 'Columns...' })).toBeVisible();
    await expect(dialogBox(page).locator('.import-channels tbody td').first()).toHaveText('Club');
  });

  test('offers the zones of a zone file first, with their count', async ({ app }) => {
    await app.open();
    const page = app.page;
    await drop(page, [
      { name: 'zones.csv', text: 'No.,Zone Name,Channel Members\r\n1,Analog,Calling|Repeater\r\n2,Both,Repeater|Gone\r\n' },
      { name: 'cps.csv', text: 'Channel Name,Receive Frequency,Transmit Frequency,Channel Type\r\nCalling,146.52,146.52,A-Analog\r\n'
        + 'Repeater,147.0,147.6,A-Analog\r\nSpare,145.5,145.5,A-Analog\r\n' },
    ]);
    const dlg = dialogBox(page);
    const first = dlg.getByRole('radio').first();
    await expect(first).toBeChecked();
    await expect(dlg.locator('.import-choice').first()).toHaveText(/^Into the zones the file names\s*2 zones from the zone file$/);
    expect(await dlg.locator('.import-channels tbody tr td:first-child').allTextContents()).toEqual(['Analog', 'Analog, Both', '']);
    await expect(dlg.locator('.import-notes')).toHaveText('zone "Both": channel "Gone" not in the channel file');
    await dlg.locator('summary').click();
    await shot(page, 'import-preview-zones');
    await dlg.getByRole('button', { name: 'Import 3 channels' }).click();
    expect(await zoneNames(page)).toEqual(['Analog', 'Both', 'No zone']);
    await expect(page.locator('.zone-count')).toHaveText(['2', '1', '1']);
  });

  test('reads a long RadioID list and loads it beside the editor, outside the undo history', async ({ app }) => {
    await app.open();
    const page = app.page;
    const rows = Array.from({ length: 200_000 }, (_, i) => `${1000001 + i},K${i}ABC,First,Last,City,State,United States`);
    await drop(page, [{ name: 'user.csv', text: ['RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY', ...rows].join('\n') }]);
    const dlg = dialogBox(page);
    await expect(dlg.getByText('RadioID list.')).toBeVisible({ timeout: 30_000 });
    await expect(dlg).toContainText('200,000 IDs for the radio\'s ID database');
    await dlg.getByRole('button', { name: 'Import', exact: true }).click();
    await expect(page.locator('.toast', { hasText: '200,000 RadioID entries loaded.' })).toBeVisible();
    await expect(page.getByRole('tab', { name: 'Contacts' })).toHaveAttribute('aria-selected', 'true');
    await page.keyboard.press('Control+z');
    await expect(page.locator('.toast .toast-text').last()).toHaveText('Nothing to undo');
  });
});
