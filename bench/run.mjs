// Runs every benchmark program in this folder (name.bench.ts or name.bench.mjs)
// one after another; each prints its own figures. A name on the command line
// runs only the benchmarks whose file name contains it.
import { build } from 'esbuild';
import { readdirSync, readFileSync, mkdirSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { resolve, join } from 'node:path';

const here = import.meta.dirname;
const root = resolve(here, '..');
const out = join(root, 'build/bench');
mkdirSync(out, { recursive: true });
const version = readFileSync(join(root, 'VERSION'), 'utf8').trim();
const only = process.argv[2] ?? '';
const names = readdirSync(here).filter((n) => /\.bench\.(ts|mjs)$/.test(n) && n.includes(only)).sort();

let failed = 0;
for (const name of names) {
  let file = join(here, name);
  if (name.endsWith('.ts')) {
    file = join(out, name.replace(/\.ts$/, '.mjs'));
    await build({
      entryPoints: [join(here, name)], outfile: file, bundle: true, platform: 'node', format: 'esm',
      target: 'node20', define: { __TOOL_VERSION__: JSON.stringify(version) }, logLevel: 'warning',
    });
  }
  console.log(`\n== ${name}`);
  const run = spawnSync(process.execPath, ['--expose-gc', file], { stdio: 'inherit', cwd: root });
  if (run.status !== 0) failed++;
}
if (!names.length) console.log('No benchmarks yet.');
process.exit(failed ? 1 : 0);
