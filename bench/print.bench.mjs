// The printed zone sheet of the largest state the radio takes (128 zones, 4,096
// entries) in Chromium: building the sheet in the page, and Chromium printing it
// to a PDF (what the print window's "Save as PDF" does), beside their goals.
import { chromium } from 'playwright';
import { mkdirSync, statSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { assemble } from '../tools/build-document.mjs';
import { chromiumPath } from '../tools/chromium.mjs';

const root = resolve(import.meta.dirname, '..');
const RUNS = 3;
const FILL_GOAL_MS = 500;
const PDF_GOAL_MS = 5000;

const line = (label, value, unit, goal = '') =>
  console.log(`${label.padEnd(56)} ${value.toFixed(value < 10 ? 2 : 0).padStart(8)} ${unit.padEnd(3)}${goal ? ` ${goal}` : ''}`);
const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1] ?? 0;

const out = resolve(root, 'build/bench');
mkdirSync(out, { recursive: true });
const file = resolve(out, 'print-page.html');
writeFileSync(file, await assemble(resolve(root, 'bench/pages/print.ts')));

const browser = await chromium.launch({ executablePath: chromiumPath(), args: ['--disable-gpu', '--no-first-run'] });
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(pathToFileURL(file).href);
  await page.locator('.zone-name', { hasText: 'Zone 128' }).waitFor();
  const fills = [];
  const pdfs = [];
  const pdf = resolve(out, 'print-largest.pdf');
  for (let i = 0; i < RUNS; i++) {
    fills.push(await page.evaluate(() => window.fill()));
    const t = performance.now();
    await page.pdf({ path: pdf, format: 'A4' });
    pdfs.push(performance.now() - t);
  }
  console.log('the printed sheet of the largest state, 128 zones, 4,096 entries:');
  line('  the sheet built in the page, script (median)', median(fills), 'ms', `goal: under ${FILL_GOAL_MS} ms`);
  line('  printed to a PDF by Chromium (median)', median(pdfs), 'ms', `goal: under ${PDF_GOAL_MS} ms`);
  line('  the PDF', statSync(pdf).size / 1024, 'KiB');
} finally {
  await browser.close();
}
