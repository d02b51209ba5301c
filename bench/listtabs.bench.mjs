// The Repeaters and Satellites tabs in Chromium, on the built document: with the radio's
// 6,016 repeaters and a position, a filter typed and a header sort clicked, to the table
// redrawn; and with 10 satellites, the Satellites tab clicked open to its pass table drawn.
import { chromium } from 'playwright';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromiumPath } from '../tools/chromium.mjs';

const root = resolve(import.meta.dirname, '..');
const doc = pathToFileURL(resolve(root, 'dist/quelta-dm32-channel-manager.html')).href;
const KEY = 'quelta-dm32-channel-manager';
const RUNS = 7;
const line = (label, ms, goal) => console.log(`${label.padEnd(64)} ${ms.toFixed(1).padStart(8)} ms  (goal ${goal} ms)`);
const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1] ?? 0;

const repeaters = Array.from({ length: 6016 }, (_, i) => ({
  name: `R${i}`, rx: (i % 3 ? 144e6 : 420e6) + (i % 800) * 5000, tx: 0, tone: 885, wide: true,
  lat: 25 + ((i * 7919) % 2400) / 100, lon: -125 + ((i * 104729) % 5800) / 100, mode: i % 5 === 4 ? 'DMR' : 'FM',
}));
const iss = {
  name: 'ISS', num: 25544, down: 145800000, up: 145800000, tone: 0, note: '',
  l1: '1 25544U 98067A   26339.00491399  .00008056  00000-0  15037-3 0  9996',
  l2: '2 25544  51.6302 174.7198 0007324  96.2338 263.9486 15.49722988598233',
};
const satellites = Array.from({ length: 10 }, (_, i) => ({ ...iss, name: `SAT ${i}` }));
const project = { format: KEY, version: 1, repeaters, satellites, position: { lat: 40.7128, lon: -74.006 } };

const browser = await chromium.launch({ executablePath: chromiumPath(), args: ['--disable-gpu', '--no-first-run'] });
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.addInitScript(([k, v]) => localStorage.setItem(k, v), [KEY, JSON.stringify({ project })]);
  await page.goto(doc);
  await page.getByRole('tab', { name: 'Repeaters' }).click();
  await page.locator('.page[data-tab="repeaters"] .info-line', { hasText: '6,016 of 6,016' }).waitFor();
  // From the event to the end of the script it starts (the redraw is synchronous).
  const timed = (what) => page.evaluate((what) => {
    const tab = document.querySelector('.page[data-tab="repeaters"]');
    const t = performance.now();
    if (what === 'band') {
      const s = tab.querySelector('select[aria-label="Band"]');
      s.value = s.value ? '' : '2 m';
      s.dispatchEvent(new Event('change'));
    } else if (what === 'within') {
      const w = tab.querySelector('input[aria-label="Within km"]');
      w.value = w.value ? '' : '300';
      w.dispatchEvent(new Event('input'));
    } else {
      const h = [...tab.querySelectorAll('.g-hc')].find((x) => x.textContent === 'km');
      h.dispatchEvent(new MouseEvent('mousedown', { bubbles: true, button: 0 }));
    }
    return performance.now() - t;
  }, what);
  for (const [what, label] of [['band', 'repeaters: band filter over 6,016, to the table redrawn'],
    ['within', 'repeaters: within 300 km over 6,016, to the table redrawn'],
    ['sort', 'repeaters: sort 6,016 by km (one undo step), to the table redrawn']]) {
    const ms = [];
    for (let i = 0; i < RUNS; i++) ms.push(await timed(what));
    line(label, median(ms), 50);
  }
  const open = [];
  for (let i = 0; i < RUNS; i++) {
    await page.getByRole('tab', { name: 'Channels' }).click();
    // A new position each time, so the passes are worked out afresh.
    open.push(await page.evaluate(async (i) => {
      const tabBtn = [...document.querySelectorAll('[role="tab"]')].find((b) => b.textContent === 'Satellites');
      const sat = document.querySelector('.page[data-tab="satellites"]');
      const lat = sat.querySelector('input[aria-label="Latitude"]');
      sat.querySelector('input[aria-label="Longitude"]').value = '-74.006';
      lat.value = String(40 + i / 100);
      lat.dispatchEvent(new Event('change'));
      const t = performance.now();
      tabBtn.click();
      while (!sat.querySelector('.passes-table')) await new Promise((r) => setTimeout(r, 0));
      return performance.now() - t;
    }, i));
  }
  line('satellites: 10, the tab opened to its pass table drawn (fresh)', median(open), 100);
} finally {
  await browser.close();
}
