import { test, expect } from './harness';

// What the test page records of the pages it puts in.
interface Seen { updates: [fresh: boolean, same: boolean][]; destroyed: number; after: number }
interface Ui {
  setPage(name: string, page: unknown): void;
  showTab(name: string): void;
  loadTheDemo(): void;
  log(text: string): void;
}
type W = Window & { ui: Ui; seen: Seen };

test.describe('the pages', () => {
  test.beforeEach(async ({ app }) => {
    await app.openPage('dialogs');
    await expect(app.page.getByRole('tab', { name: 'Channels' })).toBeVisible();
  });

  test('a page is drawn afresh when shown, then from the state it drew last; replaced, it is destroyed and no longer updated', async ({ app }) => {
    const page = app.page;
    await page.evaluate(() => {
      const w = window as unknown as W;
      const seen: Seen = { updates: [], destroyed: 0, after: 0 };
      w.seen = seen;
      let last: unknown;
      w.ui.setPage('studio', {
        el: document.createElement('section'),
        update(st: unknown, prev: unknown) {
          seen.updates.push([prev === null, prev === last]);
          last = st;
        },
        destroy() { seen.destroyed++; },
      });
      w.ui.showTab('studio');
      w.ui.loadTheDemo();
      w.ui.showTab('studio');
    });
    // Shown: from nothing; after the demo: from the state it drew; shown again: from nothing.
    expect(await page.evaluate(() => (window as unknown as W).seen)).toEqual({ updates: [[true, false], [false, true], [true, false]], destroyed: 0, after: 0 });
    await page.evaluate(() => {
      const w = window as unknown as W;
      w.ui.setPage('studio', { el: document.createElement('section'), update() { w.seen.after++; }, destroy() {} });
      w.ui.loadTheDemo();
    });
    const seen = await page.evaluate(() => (window as unknown as W).seen);
    expect(seen.updates).toHaveLength(3);
    expect(seen.destroyed).toBe(1);
    expect(seen.after).toBe(2);
  });

  test('a replaced Radio check page lets go of its link log box', async ({ app }) => {
    const page = app.page;
    await page.getByRole('tab', { name: 'Radio check' }).click();
    const left = await page.evaluate(() => {
      const w = window as unknown as W;
      const old = document.querySelector<HTMLElement>('.log');
      w.ui.log('before');
      w.ui.setPage('radio', { el: document.createElement('section'), update() {}, destroy() {} });
      w.ui.log('after');
      return { connected: old?.isConnected, text: old?.textContent };
    });
    expect(left.connected).toBe(false);
    expect(left.text).toMatch(/before$/);
  });
});
