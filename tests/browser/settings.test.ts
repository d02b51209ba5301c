import { test, expect } from './harness';
import type { Page } from '@playwright/test';

interface T {
  radioWith(ver: string, edits: Record<string, number>): void;
  showTab(name: string): void;
  state(): { setVer: string; setEdits: Record<string, number>; setExtra: Record<string, number>; ident: Record<string, unknown> };
  writtenLabels(): Record<string, string>;
}
type W = Window & { t: T };

const row = (page: Page, key: string) => page.locator(`.set-row[data-key="${key}"]`);
const info = (page: Page) => page.locator('.set-info');

test.describe('the Settings tab', () => {
  test.beforeEach(async ({ app }) => {
    await app.openPage('settings');
    await app.page.getByRole('tab', { name: 'Settings' }).click();
  });

  test('a row set back to the value read loses its mark and the count drops', async ({ app }) => {
    const page = app.page;
    await page.evaluate(() => (window as unknown as W).t.radioWith('1.3', { SET_BRIGHT: 1 }));
    await expect(info(page)).toHaveText('Read from the radio (Quelta 1.3)');
    await expect(row(page, 'SET_BRIGHT')).toHaveAttribute('title', 'As read from the radio');
    await row(page, 'SET_BRIGHT').locator('select').selectOption({ label: '50%' });
    await expect(row(page, 'SET_BRIGHT')).toHaveClass(/changed/);
    await expect(row(page, 'SET_BRIGHT')).toHaveAttribute('title', 'On the radio: 75%');
    await expect(info(page)).toHaveText('Read from the radio (Quelta 1.3); 1 change');
    await row(page, 'SET_BRIGHT').locator('select').selectOption({ label: '75%' });
    await expect(row(page, 'SET_BRIGHT')).not.toHaveClass(/changed/);
    await expect(info(page)).toHaveText('Read from the radio (Quelta 1.3)');
    await expect(page.getByRole('button', { name: 'Discard changes' })).toBeDisabled();
  });

  test('rows left to the radio are shown disabled with their reason', async ({ app }) => {
    const page = app.page;
    for (const [key, tip] of <const>[['SET_PORT', "Set on the radio: changing the cable's job here would cut this link."], ['SET_PIN', 'Set on the radio: a PIN is typed there.']]) {
      await expect(row(page, key).locator('select')).toBeDisabled();
      await expect(row(page, key)).toHaveAttribute("title", tip);
    }
  });

  test('changing the version from 1.5 to 1.2 says how many changes were left out, and Undo brings them back', async ({ app }) => {
    const page = app.page;
    const versions = page.getByLabel('Firmware version');
    await expect(versions.locator('option')).toHaveText(['Quelta 1.6', 'Quelta 1.5', 'Quelta 1.3', 'Quelta 1.2']);
    await versions.selectOption('1.5');
    await row(page, 'SET_HIPOW').locator('select').selectOption({ label: '5 W' });
    await row(page, 'SET_RTONE').locator('select').selectOption({ label: '88.5' });
    await row(page, 'SET_BRIGHT').locator('select').selectOption({ label: '25%' });
    await versions.selectOption('1.2');
    const t = page.locator('.toast.bad', { hasText: "2 changes that Quelta 1.2 doesn't have left out." });
    await expect(t).toBeVisible();
    await expect(row(page, 'SET_BRIGHT')).toHaveClass(/changed/);
    await expect(row(page, 'SET_HIPOW')).toHaveCount(0);
    await t.getByRole('button', { name: 'Undo' }).click();
    await expect(versions).toHaveValue('1.5');
    await expect(row(page, 'SET_HIPOW')).toHaveClass(/changed/);
  });

  test('every row of every version edited on screen is written with the value label chosen', async ({ app }) => {
    const page = app.page;
    const versions = page.getByLabel('Firmware version');
    for (const v of ['1.6', '1.5', '1.3', '1.2']) {
      await versions.selectOption(v);
      // Each row picks its last value, or its first when that is its default already.
      const chosen = await page.evaluate(() => {
        const out: Record<string, string> = {};
        for (const box of document.querySelectorAll<HTMLElement>('.set-groups .set-row')) {
          const s = box.querySelector('select')!;
          if (s.disabled) continue;
          const i = s.value === String(s.options.length - 1) ? 0 : s.options.length - 1;
          s.value = String(i);
          s.dispatchEvent(new Event('change'));
          out[box.dataset.key!] = s.options[i]!.text;
        }
        return out;
      });
      expect(Object.keys(chosen).length).toBeGreaterThan(60);
      const written = await page.evaluate(() => (window as unknown as W).t.writtenLabels());
      for (const [key, label] of Object.entries(chosen)) expect(written[key], `${v} ${key}`).toBe(label);
      await expect(page.locator('.set-groups .set-row.changed')).toHaveCount(Object.keys(chosen).length);
      await page.getByRole('button', { name: 'Discard changes' }).click();
      await expect(page.locator('.toast', { hasText: 'Settings changes discarded.' }).first()).toBeVisible();
      await expect(page.locator('.set-groups .set-row.changed')).toHaveCount(0);
    }
  });

  test('the identity form cleans a callsign and refuses a NAC that is not hexadecimal', async ({ app }) => {
    const page = app.page;
    const call = page.getByLabel('Callsign');
    await expect(call).toHaveAttribute('placeholder', 'read the radio');
    await call.fill('dl1-abc/p');
    await call.press('Tab');
    await expect(call).toHaveValue('DL1ABCP');
    await expect(page.getByText('From the radio or a project file. Change a field and Write to radio (Memories and identity).')).toBeVisible();
    const nac = page.getByLabel('P25 NAC');
    await expect(nac).toHaveValue('293');
    await nac.fill('G12');
    await nac.press('Tab');
    await expect(nac).toHaveClass(/bad/);
    await expect(page.locator('.toast.bad', { hasText: 'P25 NAC: Hex, 000-FFF (293 is the usual)' })).toBeVisible();
    const st = await page.evaluate(() => (window as unknown as W).t.state());
    expect(st.ident).toMatchObject({ call: 'DL1ABCP', p25Nac: 0x293, known: true });
  });

  test('another value out of range is marked and said; an empty box means as on the radio', async ({ app }) => {
    const page = app.page;
    const mdc = page.getByLabel('My MDC ID');
    await expect(mdc).toHaveAttribute('placeholder', 'as on the radio');
    await mdc.fill('70000');
    await mdc.press('Tab');
    await expect(page.locator('.toast.bad', { hasText: 'My MDC ID: 0 to 65535' })).toBeVisible();
    await mdc.fill('4660');
    await mdc.press('Tab');
    await expect(page.locator('[data-extra-row="mdc"]')).toHaveClass(/changed/);
    await expect(info(page)).toHaveText('Not read from a radio: the defaults are shown; 1 change');
    await mdc.fill('');
    await mdc.press('Tab');
    await expect(page.locator('[data-extra-row="mdc"]')).not.toHaveClass(/changed/);
  });

  test('while P25 is not yet in effect its boxes are disabled and say why', async ({ app }) => {
    const page = app.page;
    await page.evaluate(() => (window as unknown as W & { t: { p25Off(): void } }).t.p25Off());
    for (const label of ['P25 NAC', 'P25 talk group']) await expect(page.getByLabel(label)).toBeDisabled();
    await expect(page.getByText('Save a setting on the radio once (any Settings row), then P25 takes these')).toHaveCount(2);
    await expect(page.getByLabel('NXDN RAN')).toBeEnabled();
  });
});
