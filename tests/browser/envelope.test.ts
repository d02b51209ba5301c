import { test, expect, documentUrl } from './harness';

test.describe('the document', () => {
  test('opens from its file address with its title and version', async ({ app }) => {
    await app.open();
    await expect(app.page).toHaveTitle('Quelta Channel Manager: DM-32');
    // The tab row's version; the Radio check tab names it too, hidden until shown.
    await expect(app.page.getByText('Version 1.2.3 beta', { exact: true })).toBeVisible();
    const head = await app.page.evaluate(() => ({
      lang: document.documentElement.lang,
      charset: document.characterSet,
      scheme: document.querySelector('meta[name="color-scheme"]')?.getAttribute('content'),
      viewport: document.querySelector('meta[name="viewport"]')?.getAttribute('content'),
      icon: document.querySelector('link[rel="icon"]')?.getAttribute('href')?.slice(0, 22),
      csp: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.getAttribute('content'),
    }));
    expect(head).toEqual({
      lang: 'en',
      charset: 'UTF-8',
      scheme: 'dark',
      viewport: 'width=device-width, initial-scale=1',
      icon: 'data:image/png;base64,',
      csp: "default-src 'none'; img-src data: blob:; style-src 'unsafe-inline'; script-src 'unsafe-inline'; connect-src 'none'; font-src 'none'; media-src 'none'; object-src 'none'; frame-src 'none'; worker-src 'none'; form-action 'none'; base-uri 'none'",
    });
  });

  test('makes no request but for its own file, and a fetch is refused', async ({ app }) => {
    app.allowErrors(/Content Security Policy|Failed to fetch|ERR_BLOCKED/i);
    await app.open();
    await app.page.waitForLoadState('load');
    expect(app.requests.filter((u) => u !== documentUrl && !u.startsWith('data:'))).toEqual([]);
    const fetched = await app.page.evaluate(async () => {
      try { await fetch('https://example.com/'); return 'fetched'; } catch { return 'refused'; }
    });
    expect(fetched).toBe('refused');
    const image = await app.page.evaluate(() => new Promise<string>((done) => {
      const img = new Image();
      img.onload = () => done('loaded');
      img.onerror = () => done('refused');
      img.src = 'https://example.com/x.png';
    }));
    expect(image).toBe('refused');
  });

  test('an init script runs before the page script, so a fake serial port can be put in', async ({ app }) => {
    await app.open({ before: [() => { (window as unknown as { fakeSerialSeen: boolean }).fakeSerialSeen = 'serial' in navigator; Object.defineProperty(navigator, 'serial', { value: { fake: true } }); }] });
    expect(await app.page.evaluate(() => (navigator as unknown as { serial: { fake?: boolean } }).serial.fake)).toBe(true);
  });
});
