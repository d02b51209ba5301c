import { readFileSync } from 'node:fs';
import type { Page } from '@playwright/test';
import { test, expect } from './harness';

const DEMO = 'Demo channels loaded (generic calling frequencies, GMRS and DMR talk groups).';
const lastToast = (page: Page) => page.locator('.toast .toast-text').last();

async function choose(page: Page, item: string): Promise<void> {
  await page.getByRole('button', { name: 'File', exact: true }).click();
  await page.getByRole('menuitem', { name: item }).click();
}

/** Chooses a File menu item and gives the saved file's name and text. */
async function saved(page: Page, item: string): Promise<{ name: string; text: string; bytes: Buffer }> {
  const saving = page.waitForEvent('download');
  await choose(page, item);
  const file = await saving;
  const bytes = readFileSync(await file.path());
  return { name: file.suggestedFilename(), text: bytes.toString('utf8'), bytes };
}

const DATE = '\\d{4}-\\d\\d-\\d\\d';

test.describe('File > Export', () => {
  test.beforeEach(async ({ app }) => {
    await app.open();
    await choose(app.page, 'Load the demo channels');
    await expect(lastToast(app.page)).toHaveText(DEMO);
  });

  test('saves every zone as the product\'s CSV, CR LF after every line', async ({ app }) => {
    const { name, text } = await saved(app.page, 'Export Quelta CSV: all zones');
    expect(name).toMatch(new RegExp(`^quelta-dm32-channels-${DATE}\\.csv$`));
    expect(text.startsWith('Zone,Name,RX MHz,TX MHz,Mode,Wide,RX tone,TX tone,TG / ID,Call,CC,TS,RX list,SQ,Power,Scan skip\r\n')).toBe(true);
    expect(text.endsWith('\r\n')).toBe(true);
    expect(text.replace(/\r\n/g, '')).not.toMatch(/[\r\n]/);
    expect(text.split('\r\n').length).toBeGreaterThan(10);
  });

  test('saves every channel once as CHIRP CSV, also for "this zone" with no zone on show', async ({ app }) => {
    await app.page.locator('.fixed', { hasText: 'All channels' }).click();
    const all = await saved(app.page, 'Export CHIRP CSV: all channels');
    expect(all.name).toMatch(new RegExp(`^quelta-dm32-chirp-${DATE}\\.csv$`));
    const lines = all.text.split('\r\n');
    expect(lines[0]).toBe('Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE');
    expect(lines.slice(1, -1).map((l) => l.split(',')[0])).toEqual(lines.slice(1, -1).map((_, i) => String(i + 1)));
    const zone = await saved(app.page, 'Export CHIRP CSV: this zone');
    expect(zone.text).toBe(all.text);
  });

  test('asks for a zone when none is on show', async ({ app }) => {
    await app.page.locator('.fixed', { hasText: 'All channels' }).click();
    await choose(app.page, 'Export Quelta CSV: this zone');
    await expect(app.page.locator('.toast.bad .toast-text').last()).toHaveText('Pick a zone first.');
  });

  test('saves the channel area image with its counts', async ({ app }) => {
    const { name, bytes } = await saved(app.page, 'Export the radio image (.bin)');
    expect(name).toMatch(new RegExp(`^quelta-dm32-channels-${DATE}\\.bin$`));
    expect(bytes.length).toBe(196608);
    expect(bytes.subarray(0, 4).toString('latin1')).toBe('QLC1');
    await expect(lastToast(app.page)).toHaveText(/^The channel area as it would be written: \d+ channels in \d+ zones\.$/);
  });

  test('saves your own contacts, and says so when there are none', async ({ app }) => {
    const { name, text } = await saved(app.page, 'Export your contacts (CSV)');
    expect(name).toBe('quelta-dm32-contacts.csv');
    expect(text).toMatch(/^ID,Callsign,Name\r\n(\d+,[^\r\n]*\r\n)+$/);
    await choose(app.page, 'Start empty');
    await choose(app.page, 'Export your contacts (CSV)');
    await expect(app.page.locator('.toast.bad .toast-text').last()).toHaveText('No contacts of your own yet.');
  });
});

test('exports the zone the Channels tab shows', async ({ app }) => {
  await app.open();
  const page = app.page;
  await choose(page, 'Load the demo channels');
  await page.locator('.zone', { hasText: 'Listen' }).click();
  const quelta = await saved(page, 'Export Quelta CSV: this zone');
  expect(quelta.name).toBe('Listen.csv');
  await page.locator('.fixed', { hasText: 'Memories' }).click();
  expect((await saved(page, 'Export Quelta CSV: this zone')).name).toBe('memories.csv');
});

test('exports the zone or the Memories on show', async ({ app }) => {
  await app.openPage('exports');
  const page = app.page;
  await choose(page, 'Load the demo channels');
  const show = (at: number | 'mem') => page.evaluate((v) => {
    (window as unknown as { ui: { useOnShow(get: () => number | 'mem'): void } }).ui.useOnShow(() => v);
  }, at);
  // The demo's fifth zone, "Listen", holds four receive-only channels.
  const members = 4;
  await show(4);
  const quelta = await saved(page, 'Export Quelta CSV: this zone');
  expect(quelta.name).toBe('Listen.csv');
  const rows = quelta.text.split('\r\n').slice(1, -1);
  expect(rows).toHaveLength(members);
  expect(rows.every((l) => l.startsWith('Listen,'))).toBe(true);
  const chirp = await saved(page, 'Export CHIRP CSV: this zone');
  expect(chirp.name).toBe('Listen-chirp.csv');
  expect(chirp.text.split('\r\n').slice(1, -1)).toHaveLength(members);

  await show('mem');
  const mem = await saved(page, 'Export Quelta CSV: this zone');
  expect(mem.name).toBe('memories.csv');
  expect(mem.text).toBe('Zone,Name,RX MHz,TX MHz,Mode,Wide,RX tone,TX tone\r\n'
    + 'Memories,2M CALL,146.5200,,FM,W,,\r\nMemories,70CM CALL,446.0000,,FM,W,,\r\nMemories,GMRS 1,462.5625,,FM,W,,\r\n');
  const memChirp = await saved(page, 'Export CHIRP CSV: this zone');
  expect(memChirp.name).toBe('mem-chirp.csv');
  expect(memChirp.text.split('\r\n')[1]).toBe('1,2M CALL,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,');
});

test('the Auto offset setting is kept in the browser\'s storage', async ({ app }) => {
  const KEY = 'quelta-dm32-channel-manager-autooffset';
  await app.open();
  const page = app.page;
  const key = page.getByRole('menuitem', { name: 'Auto offset for repeater frequencies' }).locator('.menu-key');
  await page.getByRole('button', { name: 'File', exact: true }).click();
  await expect(key).toHaveText('on');
  await page.getByRole('menuitem', { name: 'Auto offset for repeater frequencies' }).click();
  expect(await page.evaluate((k) => localStorage.getItem(k), KEY)).toBe('0');
  await page.reload();
  await page.getByRole('button', { name: 'File', exact: true }).click();
  await expect(key).toHaveText('off');
});
