// Builds the one-file application: bundles the program, then inlines it, the
// style sheet and the page icon into the envelope. The same sources always give
// the same bytes, since the launcher rewrites the deployed copy only when they differ.
import { build } from 'esbuild';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';

const root = resolve(import.meta.dirname, '..');
const at = (p) => resolve(root, p);

export const version = readFileSync(at('VERSION'), 'utf8').trim();

export async function bundle(entry = at('document/src/main.ts')) {
  const out = await build({
    entryPoints: [entry],
    bundle: true,
    write: false,
    format: 'iife',
    platform: 'browser',
    target: ['chrome110'],
    minify: true,
    legalComments: 'none',
    charset: 'ascii',
    define: { __TOOL_VERSION__: JSON.stringify(version) },
    logLevel: 'warning',
  });
  // Inside an inline script "</script" would end it early.
  return out.outputFiles[0].text.replace(/<\/(script)/gi, '<\\/$1');
}

/** The whole page for a program entry: envelope, style sheet, icon and script in one text. */
export async function assemble(entry) {
  execFileSync(process.execPath, [at('tools/icons.mjs'), at('build/icons')], { stdio: 'inherit' });
  const icon = 'data:image/png;base64,' + readFileSync(at('build/icons/icon-96.png')).toString('base64');
  const style = readFileSync(at('document/style.css'), 'utf8').trim();
  const script = (await bundle(entry)).trim();
  return readFileSync(at('document/envelope.html'), 'utf8')
    // A function replacement keeps "$" in the inlined text literal.
    .replace('@@ICON@@', () => icon)
    .replace('@@STYLE@@', () => style)
    .replace('@@SCRIPT@@', () => script);
}

async function main() {
  const html = await assemble();
  const out = at('dist/quelta-dm32-channel-manager.html');
  mkdirSync(at('dist'), { recursive: true });
  // An unchanged document keeps its time stamp, so the launchers that embed it are not rebuilt.
  const same = existsSync(out) && readFileSync(out, 'utf8') === html;
  if (!same) writeFileSync(out, html);
  console.log(`dist/quelta-dm32-channel-manager.html: ${Buffer.byteLength(html).toLocaleString('en')} bytes${same ? ', unchanged' : ''}`);
}

if (process.argv[1] && resolve(process.argv[1]) === resolve(import.meta.filename)) await main();
