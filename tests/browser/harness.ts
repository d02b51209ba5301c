import { test as base, expect, type Page } from '@playwright/test';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { DOCUMENT, PAGES } from './paths';

/** Code run in the page before its own script, e.g. a fake `navigator.serial`. */
export type InitScript = { path: string } | { content: string } | (() => void);

export interface OpenOptions {
  /** Init scripts installed before the page's script runs, in order. */
  before?: InitScript[];
}

/** One page of the application, with what it printed and asked for. */
export interface App {
  page: Page;
  /** Console errors and uncaught exceptions seen so far. */
  errors: string[];
  /** Every URL the page requested. */
  requests: string[];
  /** Opens the built document from its file:// address. */
  open(options?: OpenOptions): Promise<void>;
  /** Opens a test page (tests/browser/pages/<name>.ts) built into the same envelope. */
  openPage(name: string, options?: OpenOptions): Promise<void>;
  /** Lets a test expect console errors matching `pattern` (they are not reported at the end). */
  allowErrors(pattern: RegExp): void;
}

export const documentUrl = pathToFileURL(DOCUMENT).href;
export const pageUrl = (name: string): string => pathToFileURL(join(PAGES, `${name}.html`)).href;

export const test = base.extend<{ app: App }>({
  app: async ({ page }, use) => {
    const errors: string[] = [];
    const requests: string[] = [];
    const allowed: RegExp[] = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(`uncaught: ${e.message}`));
    page.on('request', (r) => requests.push(r.url()));
    const go = async (url: string, options: OpenOptions = {}) => {
      for (const script of options.before ?? []) await page.addInitScript(script);
      await page.goto(url);
    };
    await use({
      page, errors, requests,
      open: (o) => go(documentUrl, o),
      openPage: (name, o) => go(pageUrl(name), o),
      allowErrors: (p) => { allowed.push(p); },
    });
    // Every test also says: the page printed no error it did not expect.
    expect(errors.filter((e) => !allowed.some((p) => p.test(e)))).toEqual([]);
  },
});

export { expect };
