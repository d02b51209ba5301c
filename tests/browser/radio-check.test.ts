import { build } from 'esbuild';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect } from './harness';
import type { InPage } from '../support/radio/browser';

// The Radio check tab on the simulator behind the fake serial: the check and its
// report, and the GPS track saved as a GPX file the GPX schema accepts.
const DIR = resolve(import.meta.dirname, '../../build/screenshots');
mkdirSync(DIR, { recursive: true });

let fake = '';
test.beforeAll(async () => {
  const out = await build({
    entryPoints: [resolve(import.meta.dirname, 'jobs-radio.fixture.ts')],
    bundle: true, write: false, format: 'iife', globalName: 'jobsRadio', platform: 'browser', target: ['chrome110'], logLevel: 'warning',
    define: { __TOOL_VERSION__: JSON.stringify('test') },
  });
  fake = out.outputFiles[0]!.text;
});
const withRadio = (firmware = '1.6') => ({ content: `${fake}\njobsRadio.setup(${JSON.stringify(firmware)});` });
type Win = Window & { fakeRadio: InPage };

async function shots(page: Page, name: string): Promise<void> {
  for (const [w, h] of [[1400, 900], [1024, 640]] as const) {
    await page.setViewportSize({ width: w, height: h });
    await page.screenshot({ path: resolve(DIR, `${name}-${w}x${h}.png`), animations: 'disabled' });
  }
  await page.setViewportSize({ width: 1400, height: 900 });
}

const XSD = ['../../../shared', '../../../../shared'].map((d) => resolve(import.meta.dirname, d, 'data/gpx/gpx.xsd')).find(existsSync);

test.describe('the Radio check tab', () => {
  test('checks the radio into a report without its callsign, and saves its track as GPX', async ({ app }) => {
    test.setTimeout(90_000);
    await app.open({ before: [withRadio()] });
    const page = app.page;
    await page.evaluate(() => {
      const { sim } = (window as unknown as Win).fakeRadio;
      sim.status = { mv: 8010, pct: 80, call: 'ZZ9PLNT', name: 'PLANTED', lat: 47.1, lon: 8.6, fix: true, sats: 7, level: 11 };
      // Three points of a walk, the rest of the track erased.
      const b = new Uint8Array(8 * 4096).fill(0xff);
      const v = new DataView(b.buffer);
      [[4_712_345, 860_000, 100], [4_712_400, 860_100, 160], [4_712_500, 18_000_000, 220]].forEach(([la, lo, t], i) => {
        v.setInt32(12 * i, la!, true); v.setInt32(12 * i + 4, lo!, true); v.setUint32(12 * i + 8, t!, true);
      });
      sim.put('track', 0, b);
    });
    await page.getByRole('tab', { name: 'Radio check', exact: true }).click();
    await expect(page.getByText('Cable', { exact: true })).toBeVisible();
    await page.getByRole('button', { name: 'Check now' }).click();
    const report = page.getByLabel('Report');
    await expect(report).toContainText('battery      8.01 V, 80%');
    await expect(report).toContainText('S9+20');
    expect(await report.textContent()).not.toMatch(/ZZ9PLNT|PLANTED|DL1ABC|47\.1|8\.6/);
    await expect(page.getByRole('button', { name: 'Copy the report' })).toBeEnabled();
    await expect(page.locator('.radio-facts')).toContainText('Read this session');
    await shots(page, 'radio-check');

    const saving = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Save the track as GPX' }).click();
    const saved = await saving;
    expect(saved.suggestedFilename()).toMatch(/^quelta-dm32-track-\d{4}-\d{2}-\d{2}\.gpx$/);
    await expect(page.locator('.toast .toast-text').last()).toHaveText('3 points saved.');
    const file = await saved.path();
    const gpx = readFileSync(file, 'utf8');
    expect(gpx.match(/<trkpt /g)?.length).toBe(3);
    expect(gpx).toContain('<trkpt lat="47.12500" lon="-180.00000"><time>2000-01-01T00:03:40Z</time></trkpt>');
    const lint = spawnSync('xmllint', ['--version']);
    test.skip(lint.status !== 0 || !XSD, 'xmllint or the GPX schema is not here');
    const r = spawnSync('xmllint', ['--noout', '--schema', XSD!, file], { encoding: 'utf8' });
    expect(r.status, r.stderr).toBe(0);
  });
});
