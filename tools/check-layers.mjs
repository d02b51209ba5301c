// Fails when a module folder imports one it may not: the folders form layers,
// each may use only the layers listed before it, so no import cycle can arise.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative, resolve, dirname, sep } from 'node:path';

const SRC = resolve(import.meta.dirname, '../document/src');

// Lower layers first. A module may import any module listed above it, except
// where `only` narrows it down.
const ORDER = ['core', 'image', 'csv', 'settings', 'rpt', 'sat', 'boot', 'state', 'ease', 'link', 'backups', 'jobs', 'grid', 'ui'];
const ONLY = { grid: [] }; // the grid knows nothing of radios or channels

export function allowed(from) {
  if (from in ONLY) return ONLY[from];
  const i = ORDER.indexOf(from);
  return i < 0 ? ORDER : ORDER.slice(0, i);
}

function* files(dir) {
  for (const name of readdirSync(dir)) {
    const p = join(dir, name);
    if (statSync(p).isDirectory()) yield* files(p);
    else if (/\.tsx?$/.test(name)) yield p;
  }
}

const moduleOf = (file) => {
  const rel = relative(SRC, file).split(sep);
  return rel.length > 1 ? rel[0] : null;
};

const IMPORT = /(?:^|[;\s])(?:import|export)\s[^'"`;]*?from\s*['"]([^'"]+)['"]|(?:^|[;\s])import\s*\(?\s*['"]([^'"]+)['"]/gm;

const problems = [];
for (const file of files(SRC)) {
  const from = moduleOf(file);
  if (!from) continue;
  if (!ORDER.includes(from)) { problems.push(`${relative(SRC, file)}: folder "${from}" is not in the layer table of tools/check-layers.mjs`); continue; }
  const text = readFileSync(file, 'utf8');
  for (const m of text.matchAll(IMPORT)) {
    const spec = m[1] ?? m[2];
    if (!spec.startsWith('.')) continue;
    const target = resolve(dirname(file), spec);
    if (!target.startsWith(SRC + sep)) continue;
    const to = moduleOf(target);
    if (!to || to === from) continue;
    if (!allowed(from).includes(to)) {
      problems.push(`Bad layering: ${relative(SRC, file)} imports ${to}; ${from} may use only ${allowed(from).join(', ') || 'nothing'}.`);
    } else if (relative(SRC, target).replace(/[\\/]index(\.ts)?$/, '') !== to) {
      // Other modules are reached through their index, so it stays the whole public surface.
      problems.push(`${relative(SRC, file)} imports ${spec}: import another module through its index ("../${to}").`);
    }
  }
}

if (problems.length) {
  console.error(problems.join('\n'));
  process.exit(1);
}
console.log('layers: ok');
