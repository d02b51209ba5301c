import type { Page } from '@playwright/test';
import { test, expect } from './harness';

// The services the dialogs test page puts on the window.
interface Ui {
  dialog(title: string, body: unknown, buttons?: { label: string; look?: string; action?: () => unknown }[],
    options?: { onClose?: () => void; wide?: boolean }): unknown;
  progressDialog(title: string, steps: string[]): { step(i: number, s: string, note?: string): void; prog(f: number): void; msg(t: string): void };
  finishDialog(title: string, body: unknown): unknown;
  closeDialog(): void;
  fail(message: string): never;
  runJob(job: { title: string; steps: string[]; busy: string }, work: (p: ReturnType<Ui['progressDialog']>) => Promise<{ body: unknown }>): Promise<boolean>;
}
type W = Window & {
  ui: Ui; shutCount?: number; job?: ReturnType<Ui['progressDialog']>; pressed?: number; kept?: string[];
  release?: (v?: unknown) => void; ran?: boolean; started?: Promise<boolean>;
};

const BUSY = 'Wait: the radio is still busy with the job in progress.';
const box = (page: Page) => page.locator('.dlg');

test.describe('dialogs', () => {
  test.beforeEach(async ({ app }) => {
    await app.openPage('dialogs');
    await expect(app.page.getByRole('tab', { name: 'Channels' })).toBeVisible();
  });

  test('Escape, the x and the dimmed area close an ordinary dialog, running its close action once', async ({ app }) => {
    const page = app.page;
    const open = () => page.evaluate(() => {
      const w = window as unknown as W;
      w.ui.dialog('Hello', 'Body text', [{ label: 'Cancel' }, { label: 'Go', look: 'primary' }],
        { onClose: () => { w.shutCount = (w.shutCount ?? 0) + 1; } });
    });
    await open();
    await expect(box(page)).toBeVisible();
    await expect(page.getByRole('button', { name: 'Go' })).toBeFocused();
    await expect(page.locator('.dlg-x')).toHaveAttribute('title', 'Close (Esc)');
    // The editor behind it takes no keys; Ctrl+S and Ctrl+O do nothing, and the
    // browser does not get them either (it would save the page or open a file in its place).
    await page.evaluate(() => {
      const w = window as unknown as W;
      w.kept = [];
      window.addEventListener('keydown', (e) => { if (e.ctrlKey && e.key !== 'Control') w.kept?.push(`${e.key}:${e.defaultPrevented}`); });
    });
    let saved = false;
    page.on('download', () => { saved = true; });
    await page.keyboard.press('Control+z');
    await page.keyboard.press('Control+s');
    await page.keyboard.press('Control+o');
    expect(await page.evaluate(() => (window as unknown as W).kept)).toEqual(['z:false', 's:true', 'o:true']);
    expect(await page.locator('.toast').count()).toBe(0);
    await expect(box(page)).toBeVisible();
    expect(saved).toBe(false);
    await page.keyboard.press('Escape');
    await expect(box(page)).toHaveCount(0);
    await open();
    await page.locator('.dlg-x').click();
    await expect(box(page)).toHaveCount(0);
    await open();
    await page.locator('.dlg-back').click({ position: { x: 5, y: 5 } });
    await expect(box(page)).toHaveCount(0);
    await open();
    await page.getByRole('button', { name: 'Cancel' }).click();
    await expect(box(page)).toHaveCount(0);
    expect(await page.evaluate(() => (window as unknown as W).shutCount)).toBe(4);
  });

  test('a button whose action answers no leaves the dialog open', async ({ app }) => {
    const page = app.page;
    await page.evaluate(() => {
      const w = window as unknown as W;
      w.ui.dialog('Name', 'Type a name', [{ label: 'Save', look: 'primary', action: () => { w.pressed = (w.pressed ?? 0) + 1; return false; } }]);
    });
    await page.getByRole('button', { name: 'Save' }).click();
    await page.getByRole('button', { name: 'Save' }).click();
    await expect(box(page)).toBeVisible();
    expect(await page.evaluate(() => (window as unknown as W).pressed)).toBe(2);
  });

  test('a button whose action fails leaves the dialog open and says why', async ({ app }) => {
    const page = app.page;
    await page.evaluate(() => {
      const w = window as unknown as W;
      w.ui.dialog('Import', 'Two files', [
        { label: 'Check', action: () => w.ui.fail('That name is taken.') },
        { label: 'Import', look: 'primary', action: async () => w.ui.fail('The file could not be read.') },
      ]);
    });
    await page.getByRole('button', { name: 'Check' }).click();
    await expect(page.locator('.toast.bad', { hasText: 'That name is taken.' })).toBeVisible();
    await box(page).getByRole('button', { name: 'Import', exact: true }).click();
    await expect(page.locator('.toast.bad', { hasText: 'The file could not be read.' })).toBeVisible();
    await expect(box(page)).toBeVisible();
  });

  test('a progress dialog cannot be closed and blocks other dialogs until the job finishes', async ({ app }) => {
    const page = app.page;
    await page.evaluate(() => {
      const w = window as unknown as W;
      w.job = w.ui.progressDialog('Reading from the radio', ['Connect', 'Read the channels', 'Read the settings']);
      w.job.step(0, 'done', 'Quelta DM-32 1.4.1');
      w.job.step(1, 'running');
      w.job.prog(0.425);
    });
    await expect(box(page)).toBeVisible();
    await expect(page.locator('.dlg-x')).toBeHidden();
    await expect(page.locator('.prog-msg')).toHaveText('Keep the cable in and the radio on.');
    await expect(page.locator('.bar-pct')).toHaveText('43%');
    await expect(page.locator('.step').nth(0)).toHaveClass(/done/);
    await expect(page.locator('.step').nth(0)).toContainText('Quelta DM-32 1.4.1');

    await page.keyboard.press('Escape');
    await page.locator('.dlg-back').click({ position: { x: 5, y: 5 } });
    await page.evaluate(() => (window as unknown as W).ui.closeDialog());
    await expect(box(page)).toBeVisible();
    const other = await page.evaluate(() => (window as unknown as W).ui.dialog('Other', 'x') === null);
    expect(other).toBe(true);
    await expect(page.locator('.toast', { hasText: BUSY })).toBeVisible();
    await expect(page.locator('.dlg-title')).toHaveText('Reading from the radio');
    // Ctrl+S does nothing while a dialog is open.
    let saved = false;
    page.on('download', () => { saved = true; });
    await page.keyboard.press('Control+s');

    await page.evaluate(() => {
      const w = window as unknown as W;
      w.job?.msg('Almost there.');
      w.ui.finishDialog('Read from the radio', 'Done.');
    });
    await expect(page.locator('.dlg-title')).toHaveText('Read from the radio');
    await expect(page.getByRole('button', { name: 'Close', exact: true })).toBeFocused();
    await page.keyboard.press('Escape');
    await expect(box(page)).toHaveCount(0);
    expect(saved).toBe(false);
  });

  test('a second progress dialog is refused while one is locked, and the first one stays', async ({ app }) => {
    const page = app.page;
    const second = await page.evaluate(() => {
      const w = window as unknown as W;
      w.job = w.ui.progressDialog('Reading from the radio', ['Connect', 'Read']);
      return w.ui.progressDialog('Writing to the radio', ['Connect', 'Write']);
    });
    expect(second).toBeNull();
    await expect(page.locator('.toast.bad', { hasText: BUSY })).toBeVisible();
    await expect(page.locator('.dlg-title')).toHaveText('Reading from the radio');
    await expect(page.locator('.step')).toHaveText(['Connect', 'Read']);
    await page.evaluate(() => (window as unknown as W).ui.finishDialog('Read from the radio', 'Done.'));
    await expect(page.locator('.dlg-title')).toHaveText('Read from the radio');
  });

  test('a double press on a button whose action is pending runs the action once', async ({ app }) => {
    const page = app.page;
    const state = await page.evaluate(() => {
      const w = window as unknown as W;
      w.pressed = 0;
      w.ui.dialog('Import', 'Two files', [{
        label: 'Import', look: 'primary',
        action: () => { w.pressed = (w.pressed ?? 0) + 1; return new Promise((done) => { w.release = done; }); },
      }]);
      const b = [...document.querySelectorAll<HTMLButtonElement>('.dlg-foot button')].find((x) => x.textContent === 'Import');
      b?.click();
      b?.click();
      return { pressed: w.pressed, disabled: b?.disabled };
    });
    expect(state).toEqual({ pressed: 1, disabled: true });
    await page.evaluate(() => (window as unknown as W).release?.());
    await expect(box(page)).toHaveCount(0);
  });

  test('a job shows its busy pill and progress, ends with its closing dialog, and a failure ends with its sentence', async ({ app }) => {
    const page = app.page;
    const pill = page.locator('.top .pill');
    await page.evaluate(() => {
      const w = window as unknown as W;
      w.started = w.ui.runJob({ title: 'Reading from the radio', steps: ['Connect', 'Read'], busy: 'Reading...' },
        (p) => new Promise((done) => { p.step(0, 'running'); w.release = () => done({ body: 'Read 41 channels.' }); }));
    });
    await expect(pill).toHaveText('Reading...');
    await expect(page.locator('.dlg-title')).toHaveText('Reading from the radio');
    await expect(page.locator('.dlg-x')).toBeHidden();
    // A second job meanwhile is refused and its work never runs.
    const second = await page.evaluate(() => {
      const w = window as unknown as W;
      return w.ui.runJob({ title: 'Writing to the radio', steps: ['Write'], busy: 'Writing...' }, async () => { w.ran = true; return { body: 'x' }; });
    });
    expect(second).toBe(false);
    expect(await page.evaluate(() => (window as unknown as W).ran)).toBeUndefined();
    await page.evaluate(() => (window as unknown as W).release?.());
    expect(await page.evaluate(() => (window as unknown as W).started)).toBe(true);
    await expect(page.locator('.dlg-body')).toHaveText('Read 41 channels.');
    await expect(pill).toHaveText('No radio');
    await page.keyboard.press('Escape');
    await expect(box(page)).toHaveCount(0);

    // A refusal ends with its sentence, a bug with "Something went wrong" (and the console); both unlock.
    app.allowErrors(/port is undefined/);
    const ends: [thrown: string, shown: string][] = [
      ['refusal', 'The radio did not answer.'],
      ['bug', 'Something went wrong: port is undefined'],
    ];
    for (const [thrown, shown] of ends) {
      await page.evaluate((thrown) => {
        const w = window as unknown as W;
        void w.ui.runJob({ title: 'Reading from the radio', steps: ['Connect'], busy: 'Reading...' }, async () => {
          if (thrown === 'refusal') w.ui.fail('The radio did not answer.');
          throw new TypeError('port is undefined');
        });
      }, thrown);
      await expect(page.locator('.dlg-body')).toHaveText(shown);
      await expect(pill).toHaveText('No radio');
      await page.keyboard.press('Escape');
      await expect(box(page)).toHaveCount(0);
    }
  });

  test('the guide opens from "?" with its five steps and keys', async ({ app }) => {
    const page = app.page;
    await page.getByRole('button', { name: 'How it works' }).click();
    await expect(page.locator('.dlg.wide .dlg-title')).toHaveText('How it works');
    expect(await page.locator('.guide-steps h3').allTextContents()).toEqual(['Get the radio ready', 'Connect', 'Read', 'Edit', 'Write to radio']);
    expect(await page.locator('.guide-keys dt').count()).toBe(8);
    await page.getByRole('button', { name: 'Close', exact: true }).click();
    await expect(box(page)).toHaveCount(0);
  });
});
