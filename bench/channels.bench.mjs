// The Channels tab in Chromium with 4,000 channels in one zone, the radio's
// most: the script from the key that commits a one-cell edit to the end of the
// redraw (checks, table, zone list, header, details), selecting every row and
// changing their power at once, and what each frame costs while the table is
// scrolled from top to bottom (as bench/shell.bench.mjs measures the grid alone).
import { chromium } from 'playwright';
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { assemble } from '../tools/build-document.mjs';
import { chromiumPath } from '../tools/chromium.mjs';

const root = resolve(import.meta.dirname, '..');
const RUNS = 15;
const EDIT_GOAL = 16;
const ALL_GOAL = 100;

const line = (label, value, unit = 'ms', goal = '') =>
  console.log(`${label.padEnd(60)} ${(unit ? value.toFixed(value < 10 ? 2 : 1) : String(value)).padStart(8)} ${unit.padEnd(2)}${goal ? `  ${goal}` : ''}`);
const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1] ?? 0;
const best = (xs) => Math.min(...xs);

const out = resolve(root, 'build/bench');
mkdirSync(out, { recursive: true });
const file = resolve(out, 'channels-page.html');
writeFileSync(file, await assemble(resolve(root, 'bench/pages/channels.ts')));
const gridFile = resolve(out, 'grid-page.html');
writeFileSync(gridFile, await assemble(resolve(root, 'tests/browser/pages/grid.ts')));

const browser = await chromium.launch({ executablePath: chromiumPath(), args: ['--disable-gpu', '--no-first-run'] });
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(pathToFileURL(file).href);
  await page.locator('.channels .g-row[data-i="3"]').waitFor();
  // Past the autosave that follows 600 ms after a change, so it does not fall into the next edit.
  const settle = () => page.waitForTimeout(900);
  await settle();

  const edits = [];
  for (let i = 0; i < RUNS; i++) {
    edits.push(await page.evaluate((i) => window.editName(3 + (i % 5), i), i));
    await settle();
  }
  console.log('one cell edited in a zone of 4,000 channels:');
  line('  Enter to redrawn, script (median)', median(edits.map((r) => r.script)), 'ms', `goal: under ${EDIT_GOAL} ms (one frame)`);
  line('  Enter to redrawn, script (best)', best(edits.map((r) => r.script)));
  line('  Enter to painted, with style, layout and paint (median)', median(edits.map((r) => r.painted)));

  const all = [];
  for (let i = 0; i < 5; i++) {
    all.push(await page.evaluate((i) => window.powerAll(i), i));
    await settle();
  }
  console.log('Ctrl+A and a power chosen for all 4,000 channels:');
  line('  rows selected and drawn as selected', await page.evaluate(() => window.selected()), '');
  line('  Ctrl+A to redrawn, script (median)', median(all.map((r) => r.script)), 'ms', `goal: under ${ALL_GOAL} ms`);
  line('  Ctrl+A to redrawn, script (best)', best(all.map((r) => r.script)));
  line('  Ctrl+A to painted (median)', median(all.map((r) => r.painted)));

  const scroll = (page, step, frames) => page.evaluate(({ step, frames }) => new Promise((done) => {
    const s = document.querySelector('.g-scroll');
    const costs = [];
    const channel = new MessageChannel();
    let start = 0;
    let n = 0;
    channel.port1.onmessage = () => { costs.push(performance.now() - start); };
    const tick = (at) => {
      start = at;
      channel.port2.postMessage(0);
      if (n++ >= frames || s.scrollTop + s.clientHeight >= s.scrollHeight) {
        setTimeout(() => done({ costs: costs.slice(1), rows: s.querySelectorAll('.g-row').length }), 50);
        return;
      }
      s.scrollTop += step;
      requestAnimationFrame(tick);
    };
    s.scrollTop = 0;
    requestAnimationFrame(() => requestAnimationFrame(tick));
  }), { step, frames });
  const report = (what, r) => {
    const sorted = [...r.costs].sort((a, b) => a - b);
    line(`${what}: frames`, r.costs.length, '');
    line(`${what}: frame cost median`, median(sorted));
    line(`${what}: frame cost worst`, sorted.at(-1) ?? 0);
    line(`${what}: frames over 16 ms`, sorted.filter((c) => c > 16).length, '');
    line(`${what}: row elements drawn at the end`, r.rows, '');
  };
  // The grid alone over as many rows, scrolled the same way at the same time, for comparison.
  const grid = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await grid.goto(`${pathToFileURL(gridFile).href}?rows=4000`);
  await grid.locator('.g-row').first().waitFor();
  const fling = Math.ceil((4000 * 30) / 300);
  report('Channels tab, 4,000 channels, top to bottom in 300 frames', await scroll(page, fling, 400));
  report('grid alone, 4,000 rows, top to bottom in 300 frames', await scroll(grid, fling, 400));
  report('Channels tab, 4,000 channels, 240 px a frame', await scroll(page, 240, 600));
  report('grid alone, 4,000 rows, 240 px a frame', await scroll(grid, 240, 600));
} finally {
  await browser.close();
}
