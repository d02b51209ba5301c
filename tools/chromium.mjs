// Finds the Chromium that tests and benchmarks drive: $CHROMIUM, else the first
// Chromium on PATH (users' browsers may live anywhere, so nothing is assumed).
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';

/** @returns {string} the path of the browser to start */
export function chromiumPath() {
  const given = process.env.CHROMIUM;
  if (given) {
    if (!existsSync(given)) throw new Error(`CHROMIUM is set to ${given}, which does not exist.`);
    return given;
  }
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      const found = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (found) return found;
    } catch { /* not on PATH: try the next name */ }
  }
  throw new Error('No Chromium found: install the Debian package chromium or set CHROMIUM.');
}
