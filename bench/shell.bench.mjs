// The editor's window in Chromium: how long the shell with the demo takes to
// first draw, and what each frame costs while the 300,000-row grid test page
// is scrolled from top to bottom. A frame's cost is measured from the frame's
// start to the end of its rendering work (an animation frame callback, then a
// message posted from it, which runs after style, layout and paint).
import { chromium } from 'playwright';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { assemble } from '../tools/build-document.mjs';
import { chromiumPath } from '../tools/chromium.mjs';

const root = resolve(import.meta.dirname, '..');
const DOCUMENT = resolve(root, 'dist/quelta-dm32-channel-manager.html');
const RUNS = 7;

const line = (label, value, unit = 'ms') =>
  console.log(`${label.padEnd(64)} ${(unit ? value.toFixed(value < 10 ? 2 : 1) : String(value)).padStart(10)} ${unit}`);
const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1] ?? 0;

if (!existsSync(DOCUMENT)) throw new Error(`${DOCUMENT} is missing: run make document first.`);
const out = resolve(root, 'build/bench');
mkdirSync(out, { recursive: true });
const gridPage = resolve(out, 'grid-page.html');
writeFileSync(gridPage, await assemble(resolve(root, 'tests/browser/pages/grid.ts')));

const browser = await chromium.launch({ executablePath: chromiumPath(), args: ['--disable-gpu', '--no-first-run'] });
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });

  // The demo into the autosave, then reloads that draw it from there.
  await page.goto(pathToFileURL(DOCUMENT).href);
  await page.getByRole('button', { name: 'File', exact: true }).click();
  await page.getByRole('menuitem', { name: 'Load the demo channels' }).click();
  const draws = [];
  const scripts = [];
  for (let i = 0; i < RUNS; i++) {
    await page.reload();
    await page.locator('.zone-name', { hasText: 'Listen' }).waitFor();
    const t = await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => {
      const paint = performance.getEntriesByName('first-contentful-paint')[0];
      const nav = performance.getEntriesByType('navigation')[0];
      done({ paint: paint ? paint.startTime : NaN, script: nav ? nav.domContentLoadedEventStart : NaN });
    })));
    draws.push(t.paint);
    scripts.push(t.script);
  }
  line('shell with the demo: first draw after navigation (median)', median(draws));
  line('shell with the demo: script done, page ready (median)', median(scripts));

  // Scrolling the grid: a fling that lands on new rows every frame, and a wheel-like scroll.
  await page.goto(pathToFileURL(gridPage).href);
  await page.locator('.g-row').first().waitFor();
  const scroll = (step, frames) => page.evaluate(({ step, frames }) => new Promise((done) => {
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
        setTimeout(() => done({ costs: costs.slice(1), rows: document.querySelectorAll('.g-row').length, top: s.scrollTop }), 50);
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
  const total = 300_000 * 30;
  report('grid 300,000 rows, top to bottom in 600 frames', await scroll(Math.ceil(total / 600), 700));
  report('grid 300,000 rows, 240 px a frame for 600 frames', await scroll(240, 600));
} finally {
  await browser.close();
}
