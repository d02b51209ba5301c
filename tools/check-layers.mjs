// Fails when the code reaches where it may not. The module folders form layers,
// each may use only the layers listed before it, so no import cycle can arise;
// another module is reached through its index only; product files never import
// test helpers; and each facility of the platform is used only by its module.
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join, relative, resolve, dirname, sep } from 'node:path';

const HERE = import.meta.dirname;
const ROOT = resolve(HERE, '..');

// Lower layers first. A module may import any module listed above it, except
// where `ONLY` narrows it down. `tabs/*` is one layer of sibling modules, one
// folder per tab, none of which imports another; `tabs` (tabs/index.ts) gathers them.
export const ORDER = ['core', 'image', 'csv', 'settings', 'rpt', 'sat', 'boot', 'state', 'ease', 'link', 'backups', 'jobs', 'grid', 'ui', 'dialogs', 'tabs/*', 'tabs'];
const ONLY = { grid: [] }; // the grid knows nothing of radios or channels
/** Folders whose subfolders are modules of one layer. */
const FAMILIES = ['tabs'];

/**
 * Modules that use nothing of the platform but the language itself and the four
 * names of tools/pure-globals.d.ts: they are type-checked with the ES library only.
 */
export const PURE = ORDER.slice(0, ORDER.indexOf('state') + 1);
const PURE_NAMES = 'the language and TextDecoder, TextEncoder, atob and btoa';

/** Facilities of the platform, each with a home; found by name in the code outside comments and strings. */
const FACILITIES = {
  dom: { label: 'the DOM', re: /(?<![\w$.])(document|HTML\w*Element|ResizeObserver|MutationObserver|requestAnimationFrame|getComputedStyle)(?![\w$])/ },
  serial: { label: 'the serial port', re: /(?<![\w$.])navigator\s*\.\s*serial(?![\w$])|(?<![\w$.])SerialPort\w*/ },
  broadcast: { label: 'BroadcastChannel', re: /(?<![\w$.])BroadcastChannel(?![\w$])/ },
  indexedDB: { label: 'IndexedDB', re: /(?<![\w$.])(indexedDB|IDB[A-Z]\w*)(?![\w$])/ },
  node: { label: 'Node', re: /(?<![\w$.])(process|Buffer|require|__dirname|__filename)(?![\w$])|\bfrom\s*['"]node:/ },
};
/** What each module may use of them; a module not named uses none. */
const USES = {
  link: ['serial', 'broadcast'],
  backups: ['indexedDB'],
  grid: ['dom'],
  ui: ['dom'],
  dialogs: ['dom'],
  'tabs/*': ['dom'],
  tabs: ['dom'],
};

const layerOf = (m) => (m.includes('/') && FAMILIES.includes(m.split('/')[0]) ? `${m.split('/')[0]}/*` : m);

/** The layers a module may import. */
export function allowed(from) {
  if (from in ONLY) return ONLY[from];
  const i = ORDER.indexOf(layerOf(from));
  return i < 0 ? ORDER : ORDER.slice(0, i);
}

const isTest = (file) => /\.test\.tsx?$/.test(file);
const isFixture = (file) => /\.fixture\.tsx?$/.test(file);
const isProduct = (file) => !isTest(file) && !isFixture(file);

function* files(dir) {
  for (const name of readdirSync(dir)) {
    const p = join(dir, name);
    if (statSync(p).isDirectory()) yield* files(p);
    else if (/\.tsx?$/.test(name) && !name.endsWith('.d.ts')) yield p;
  }
}

// Every form that names another file: import and export ... from, a bare import, and a dynamic import.
const IMPORT = /(?:^|[;\s{}])(?:import|export)\s[^'"`;]*?from\s*['"]([^'"]+)['"]|(?:^|[;\s{}(=])import\s*\(?\s*['"]([^'"]+)['"]/gm;

const withoutComments = (text) => text.replace(/\/\*[\s\S]*?\*\//g, ' ').replace(/(^|[^:'"\\])\/\/[^\n]*/g, '$1');
const withoutStrings = (text) => text
  .replace(/'(?:\\.|[^'\\\n])*'|"(?:\\.|[^"\\\n])*"/g, "''")
  .replace(/`(?:\\.|[^`\\])*`/g, '``');

const isFile = (p) => existsSync(p) && statSync(p).isFile();

/** The file an import names: the path itself, with an extension, or a folder's index. */
function resolveImport(from, spec) {
  const base = resolve(dirname(from), spec);
  for (const p of [base, `${base}.ts`, `${base}.tsx`, join(base, 'index.ts')]) if (isFile(p)) return p;
  // Not there (the type check says so): taken as the folder it names.
  return join(base, 'index.ts');
}

/** Checks the sources under `src`; gives every problem as a sentence. */
export function checkLayers(src, { typeCheck = true } = {}) {
  const root = resolve(src, '../..');
  const tests = join(root, 'tests') + sep;
  const rel = (f) => relative(src, f).split(sep).join('/');
  const moduleOf = (file) => {
    const parts = relative(src, file).split(sep);
    if (parts.length > 2 && FAMILIES.includes(parts[0])) return `${parts[0]}/${parts[1]}`;
    return parts.length > 1 ? parts[0] : null;
  };
  const indexOf = (m) => join(src, ...m.split('/'), 'index.ts');

  const problems = [];
  const pure = [];
  for (const file of files(src)) {
    const from = moduleOf(file);
    if (!from) continue;
    if (!ORDER.includes(layerOf(from))) {
      problems.push(`${rel(file)}: folder "${from}" is not in the layer table of tools/check-layers.mjs`);
      continue;
    }
    const code = withoutComments(readFileSync(file, 'utf8'));
    for (const m of code.matchAll(IMPORT)) {
      const spec = m[1] ?? m[2];
      if (!spec.startsWith('.')) continue;
      const target = resolveImport(file, spec);
      if (isProduct(file) && (isFixture(target) || target.startsWith(tests))) {
        problems.push(`${rel(file)} imports ${spec}: product files may not import test helpers (*.fixture.ts, tests/).`);
        continue;
      }
      if (!target.startsWith(src + sep)) continue;
      const to = moduleOf(target);
      if (!to || to === from) continue;
      if (layerOf(to) === 'tabs/*' && layerOf(from) === 'tabs/*') {
        problems.push(`Bad layering: ${rel(file)} imports ${to}; a tab never imports another tab.`);
      } else if (!allowed(from).includes(layerOf(to))) {
        problems.push(`Bad layering: ${rel(file)} imports ${to}; ${from} may use only ${allowed(from).join(', ') || 'nothing'}.`);
      } else if (target !== indexOf(to) && !(isFixture(target) && !isProduct(file))) {
        // Other modules are reached through their index, so it stays the whole public surface.
        problems.push(`${rel(file)} imports ${spec}: import another module through its index ("${relative(dirname(file), indexOf(to)).split(sep).join('/').replace(/\/index\.ts$/, '')}").`);
      }
    }
    if (!isProduct(file)) continue;
    const mine = USES[layerOf(from)] ?? [];
    const names = withoutStrings(code);
    for (const [key, f] of Object.entries(FACILITIES)) {
      const hit = names.match(f.re);
      if (!hit || mine.includes(key)) continue;
      const may = mine.map((k) => FACILITIES[k].label).join(' and ');
      const only = PURE.includes(from) ? PURE_NAMES : may || 'none of the platform';
      problems.push(`Platform: ${rel(file)} uses ${hit[0].trim()} (${f.label}); ${from} may use only ${only}.`);
    }
    if (PURE.includes(from)) pure.push(file);
  }
  if (typeCheck && pure.length) problems.push(...pureTypeCheck(src, pure));
  return problems;
}

/** Type-checks the pure modules' product files with the ES library alone, so any other global of the platform fails. */
function pureTypeCheck(src, list) {
  const dir = mkdtempSync(join(tmpdir(), 'layers-'));
  try {
    const config = join(dir, 'tsconfig.json');
    writeFileSync(config, JSON.stringify({
      compilerOptions: {
        target: 'ES2022', module: 'ESNext', moduleResolution: 'Bundler', lib: ['ES2022'], types: [],
        strict: true, noEmit: true, skipLibCheck: true, isolatedModules: true, verbatimModuleSyntax: true,
      },
      files: [...list, join(HERE, 'pure-globals.d.ts')],
    }));
    const run = spawnSync(process.execPath, [join(ROOT, 'node_modules/typescript/bin/tsc'), '-p', config, '--pretty', 'false'], { cwd: src, encoding: 'utf8' });
    if (run.status === 0) return [];
    const lines = `${run.stdout}${run.stderr}`.split('\n').filter((l) => l.trim());
    return lines.map((l) => {
      const m = /^(.+?)\((\d+),\d+\): error TS\d+: (.*)$/.exec(l);
      if (!m) return `Platform: ${l}`;
      const file = m[1].split(sep).join('/');
      const module = file.split('/')[0];
      return `Platform: ${file}:${m[2]}: ${m[3]} ${module} may use only ${PURE_NAMES}.`;
    });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

if (process.argv[1] && resolve(process.argv[1]) === resolve(import.meta.filename)) {
  const problems = checkLayers(resolve(ROOT, 'document/src'));
  if (problems.length) {
    console.error(problems.join('\n'));
    process.exit(1);
  }
  console.log('layers: ok');
}
