import type { Page } from '@playwright/test';
import { test, expect } from './harness';

// What the backups test page (pages/backups.ts) puts on the window.
interface Store {
  put(r: unknown): Promise<number>;
  list(): Promise<{ id: number; label: string; parts: { set?: Uint8Array; ch?: Uint8Array } }[]>;
  get(id: number): Promise<{ label: string } | undefined>;
  del(id: number): Promise<void>;
  where(): Promise<string>;
}
type W = Window & { backups: { store: Store; KEEP: number; X: number } };

const open = async (app: { openPage(name: string): Promise<void>; page: Page }) => {
  await app.openPage('backups');
  await expect(app.page.locator('body')).toHaveAttribute('data-ready', 'yes');
};

/** Stores records labelled with these texts, one after the other, and gives their keys. */
const put = (page: Page, labels: string[]) => page.evaluate(async (labels) => {
  const { store } = (window as unknown as W).backups;
  const ids: number[] = [];
  for (const label of labels) {
    ids.push(await store.put({ radio: { name: 'DM-32', version: '1.6', layout: 5, settingsSize: 2120 }, what: ['settings'], label, parts: {} }));
  }
  return ids;
}, labels);
const labels = (page: Page) => page.evaluate(async () => (await (window as unknown as W).backups.store.list()).map((b) => b.label));
const where = (page: Page) => page.evaluate(() => (window as unknown as W).backups.store.where());

test.describe('kept backups in the browser\'s IndexedDB', () => {
  test.beforeEach(async ({ app }) => { await open(app); });

  test('the ninth record leaves the 8 newest, and the one pushed out is gone', async ({ app }) => {
    const page = app.page;
    const ids = await put(page, ['1', '2', '3', '4', '5', '6', '7', '8', '9']);
    expect(ids).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9]);
    expect(await labels(page)).toEqual(['9', '8', '7', '6', '5', '4', '3', '2']);
    const gone = await page.evaluate(async () => (await (window as unknown as W).backups.store.get(1)) ?? 'none');
    expect(gone).toBe('none');
    expect(await where(page)).toBe('this computer');
  });

  test('a record survives a reload of the page, and keys go on counting', async ({ app }) => {
    const page = app.page;
    const [first] = await put(page, ['before the reload']);
    await page.reload();
    await expect(page.locator('body')).toHaveAttribute('data-ready', 'yes');
    expect(await labels(page)).toEqual(['before the reload']);
    expect(await put(page, ['after'])).toEqual([first! + 1]);
    expect(await where(page)).toBe('this computer');
  });

  test('the privacy keys and the PIN never reach the database: they are stored as zeros', async ({ app }) => {
    // Read back straight from the database, not through the store.
    const stored = await app.page.evaluate(async () => {
      const { store, X } = (window as unknown as W).backups;
      const set = new Uint8Array(2120).fill(0xaa);
      await store.put({ radio: { name: 'DM-32', version: '1.6', layout: 5, settingsSize: 2120 }, what: ['settings'], label: 'Before a write', parts: { set, setVer: '1.6' } });
      const db = await new Promise<IDBDatabase>((done, no) => {
        const req = indexedDB.open('quelta-dm32-channel-manager');
        req.onsuccess = () => done(req.result);
        req.onerror = () => no(req.error);
      });
      const rows = await new Promise<{ parts: { set: Uint8Array } }[]>((done, no) => {
        const req = db.transaction('beforeWrite').objectStore('beforeWrite').getAll();
        req.onsuccess = () => done(req.result);
        req.onerror = () => no(req.error);
      });
      db.close();
      const got = rows[0]!.parts.set;
      const keys = [...got.subarray(X + 64, X + 102)];
      const pin = [...got.subarray(X + 200, X + 205)];
      const rest = [...got].filter((_, i) => !(i >= X + 64 && i < X + 102) && !(i >= X + 200 && i < X + 205));
      return { bytes: got instanceof Uint8Array, keys: [...new Set(keys)], pin: [...new Set(pin)], rest: [...new Set(rest)], caller: [...new Set(set)] };
    });
    expect(stored).toEqual({ bytes: true, keys: [0], pin: [0], rest: [0xaa], caller: [0xaa] });
  });
});

// Ways a browser refuses IndexedDB, each installed before the page's script runs.
const REFUSALS: [string, () => void][] = [
  ['missing', () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); }],
  ['refused on access', () => {
    Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('Access to storage is not allowed.', 'SecurityError'); } });
  }],
  ['refusing to open', () => {
    IDBFactory.prototype.open = () => { throw new DOMException('Access to storage is not allowed.', 'SecurityError'); };
  }],
];

for (const [how, refuse] of REFUSALS) {
  test(`with IndexedDB ${how}, the records last for the page's life and the store says so`, async ({ app }) => {
    const page = app.page;
    await page.addInitScript(refuse);
    await open(app);
    expect(await where(page)).toBe('this session only');
    await put(page, ['1', '2', '3', '4', '5', '6', '7', '8', '9']);
    expect(await labels(page)).toEqual(['9', '8', '7', '6', '5', '4', '3', '2']);
    await page.reload();
    await expect(page.locator('body')).toHaveAttribute('data-ready', 'yes');
    expect(await labels(page)).toEqual([]);
    expect(await where(page)).toBe('this session only');
  });
}
