// Fails when a module folder imports one it may not: the folders form layers,
// each may use only the layers listed before it, so no import cycle can arise.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative, resolve, dirname, sep } from 'node:path';

const SRC = resolve(import.meta.dirname, '../document/src');

// Lower layers first. A module may import any module listed above it, except
// where `only` narrows it down.
// `tabs/*` is a layer of sibling modules, one folder per tab, none of which may
// import another; `tabs` itself (tabs/index.ts) gathers them for the entry point.
const ORDER = ['core', 'image', 'csv', 'settings', 'rpt', 'sat', 'boot', 'state', 'ease', 'link', 'backups', 'jobs', 'grid', 'ui', 'dialogs', 'tabs/*', 'tabs'];
const ONLY = { grid: [] }; // the grid knows nothing of radios or channels
/** Folders whose subfolders are modules of one layer. */
const FAMILIES = ['tabs'];

const layerOf = (m) => (FAMILIES.includes(m.split('/')[0]) && m.includes('/') ? m.split('/')[0] + '/*' : m);

export function allowed(from) {
  if (from in ONLY) return ONLY[from];
  const i = ORDER.indexOf(layerOf(from));
  return i < 0 ? ORDER : ORDER.slice(0, i);
}

/** Whether module `from` may import module `to`. */
const mayUse = (from, to) => {
  const layer = layerOf(to);
  if (layer === 'tabs/*') return allowed(from).includes('tabs/*') && layerOf(from) === 'tabs';
  return allowed(from).includes(layer);
};

function* files(dir) {
  for (const name of readdirSync(dir)) {
    const p = join(dir, name);
    if (statSync(p).isDirectory()) yield* files(p);
    else if (/\.tsx?$/.test(name)) yield p;
  }
}

const moduleOf = (file) => {
  const rel = relative(SRC, file).split(sep);
  if (rel.length > 2 && FAMILIES.includes(rel[0])) return `${rel[0]}/${rel[1]}`;
  return rel.length > 1 ? rel[0] : null;
};

const IMPORT = /(?:^|[;\s])(?:import|export)\s[^'"`;]*?from\s*['"]([^'"]+)['"]|(?:^|[;\s])import\s*\(?\s*['"]([^'"]+)['"]/gm;

const problems = [];
for (const file of files(SRC)) {
  const from = moduleOf(file);
  if (!from) continue;
  if (!ORDER.includes(layerOf(from))) { problems.push(`${relative(SRC, file)}: folder "${from}" is not in the layer table of tools/check-layers.mjs`); continue; }
  const text = readFileSync(file, 'utf8');
  for (const m of text.matchAll(IMPORT)) {
    const spec = m[1] ?? m[2];
    if (!spec.startsWith('.')) continue;
    const target = resolve(dirname(file), spec);
    if (!target.startsWith(SRC + sep)) continue;
    const to = moduleOf(target);
    if (!to || to === from) continue;
    if (!mayUse(from, to)) {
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
