// The redraw after a one-cell edit on the largest state the radio takes, in
// Chromium (a name typed in, which puts a problem in or takes it out): how many
// pages were updated and how many actually redrew (a page skips what is the
// same object as in the state it drew last), the script
// from the commit to the end of the redraw (the checks, the pages, the history
// buttons), and the time to the next painted frame.
import { chromium } from 'playwright';
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { assemble } from '../tools/build-document.mjs';
import { chromiumPath } from '../tools/chromium.mjs';

const root = resolve(import.meta.dirname, '..');
const RUNS = 9;
const GOAL_MS = 8;

const line = (label, value, unit = 'ms', goal = '') =>
  console.log(`${label.padEnd(56)} ${(unit ? value.toFixed(value < 10 ? 2 : 1) : String(value)).padStart(8)} ${unit.padEnd(2)}${goal ? `  ${goal}` : ''}`);
const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1] ?? 0;

const out = resolve(root, 'build/bench');
mkdirSync(out, { recursive: true });
const file = resolve(out, 'redraw-page.html');
writeFileSync(file, await assemble(resolve(root, 'bench/pages/redraw.ts')));

const browser = await chromium.launch({ executablePath: chromiumPath(), args: ['--disable-gpu', '--no-first-run'] });
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(pathToFileURL(file).href);
  await page.locator('.zone-name', { hasText: 'Zone 128' }).waitFor();
  for (const [tab, title] of [['channels', 'Channels'], ['repeaters', 'Repeaters']]) {
    const runs = [];
    for (let i = 0; i < RUNS; i++) {
      runs.push(await page.evaluate(({ tab, i }) => window.edit(tab, i), { tab, i }));
      // Past the autosave that follows 600 ms after a change, so it does not fall into the next edit.
      await page.waitForTimeout(900);
    }
    const last = runs.at(-1);
    console.log(`one-cell edit on the largest state, ${title} tab on view:`);
    line(`  pages updated (of ${last.pages})`, last.updated, '');
    line('  pages redrawn', last.redrawn, '');
    line('  commit to redrawn, script (median)', median(runs.map((r) => r.script)), 'ms', `goal: under ${GOAL_MS} ms`);
    line('  commit to painted, with style, layout and paint (median)', median(runs.map((r) => r.painted)));
  }
} finally {
  await browser.close();
}
