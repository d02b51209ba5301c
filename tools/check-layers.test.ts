import { afterEach, describe, it, expect } from 'vitest';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
// @ts-expect-error: the check is plain JavaScript without type declarations
import { checkLayers } from './check-layers.mjs';

// A small source tree that passes, into which each case plants one file.
const BASE: Record<string, string> = {
  'document/src/core/index.ts': "export { v } from './value';\n",
  'document/src/core/value.ts': 'export const v = 1;\n',
  'document/src/state/index.ts': "import { v } from '../core';\nexport const w = v;\n",
  'document/src/link/index.ts': "export const port = () => navigator.serial;\n",
  'document/src/ui/index.ts': "export { el } from './el';\n",
  'document/src/ui/el.ts': 'export const el = () => document.createElement("div");\n',
  'document/src/tabs/a/index.ts': "import { el } from '../../ui';\nexport const a = el;\n",
  'document/src/tabs/b/index.ts': 'export const b = 2;\n',
  'document/src/tabs/index.ts': "export { a } from './a';\nexport { b } from './b';\n",
  'tests/support/random.ts': 'export const rng = () => 0.5;\n',
};

let roots: string[] = [];
afterEach(() => {
  for (const r of roots) rmSync(r, { recursive: true, force: true });
  roots = [];
});

/** The problems of the base tree with `planted` added (paths under document/src). */
function check(planted: Record<string, string>, typeCheck = false): string[] {
  const root = mkdtempSync(join(tmpdir(), 'plant-'));
  roots.push(root);
  const all = { ...BASE, ...Object.fromEntries(Object.entries(planted).map(([p, t]) => [`document/src/${p}`, t])) };
  for (const [p, text] of Object.entries(all)) {
    mkdirSync(dirname(join(root, p)), { recursive: true });
    writeFileSync(join(root, p), text);
  }
  return checkLayers(join(root, 'document/src'), { typeCheck });
}

const UP = 'Bad layering: core/planted.ts imports ui; core may use only nothing.';

describe('the layering check', () => {
  it('passes the tree as it is', () => {
    expect(check({}, true)).toEqual([]);
  });

  it.each([
    ['an import of the folder', "import { el } from '../ui';"],
    ['an import of the index', "import { el } from '../ui/index';"],
    ['an import of a file', "import { el } from '../ui/el';"],
    ['an export from the folder', "export * from '../ui';"],
    ['an export from the index', "export { el } from '../ui/index.ts';"],
    ['a dynamic import of the folder', "export const load = () => import('../ui');"],
    ['a dynamic import of a file', "export const load = () => import(\n  '../ui/el');"],
    ['an import over several lines', "import {\n  el,\n} from '../ui';"],
  ])('fails an upward import: %s', (_, text) => {
    expect(check({ 'core/planted.ts': text })).toEqual([UP]);
  });

  it('fails a tab that imports another tab, and a module reached past its index', () => {
    expect(check({
      'tabs/a/page.ts': "import { b } from '../b';\nexport const c = b;\n",
      'ui/planted.ts': "import { v } from '../core/value';\nexport const c = v;\n",
    })).toEqual([
      'Bad layering: tabs/a/page.ts imports tabs/b; a tab never imports another tab.',
      'ui/planted.ts imports ../core/value: import another module through its index ("../core").',
    ]);
  });

  it('fails a product file that imports a test helper, and lets tests import them', () => {
    expect(check({
      'core/sample.fixture.ts': 'export const s = 1;\n',
      'core/planted.ts': "import { s } from './sample.fixture';\nimport { rng } from '../../../tests/support/random';\nexport const c = s + rng();\n",
      'core/planted.test.ts': "import { s } from './sample.fixture';\nimport { rng } from '../../../tests/support/random';\nexport const c = s + rng();\n",
      'state/planted.test.ts': "import { s } from '../core/sample.fixture';\nexport const c = s;\n",
    })).toEqual([
      'core/planted.ts imports ./sample.fixture: product files may not import test helpers (*.fixture.ts, tests/).',
      'core/planted.ts imports ../../../tests/support/random: product files may not import test helpers (*.fixture.ts, tests/).',
    ]);
  });

  it('fails a platform facility used outside its home, not a name in a comment or a text', () => {
    expect(check({
      'core/planted.ts': "// the document's title, as 'document' says\nexport const t = () => document.title;\n",
      'link/planted.ts': 'export const box = () => document.body;\n',
      'ui/planted.ts': 'export const port = () => navigator.serial;\nexport const text = "indexedDB";\n',
    })).toEqual([
      'Platform: core/planted.ts uses document (the DOM); core may use only the language and TextDecoder, TextEncoder, atob and btoa.',
      'Platform: link/planted.ts uses document (the DOM); link may use only the serial port and BroadcastChannel.',
      'Platform: ui/planted.ts uses navigator.serial (the serial port); ui may use only the DOM.',
    ]);
  });

  it('type-checks the lowest modules with the language alone, so any other global fails', () => {
    expect(check({ 'state/planted.ts': 'export const later = (f: () => void) => setTimeout(f, 10);\nexport const d = new TextDecoder().decode(new Uint8Array(1)) + btoa("x");\n' }, true))
      .toEqual(["Platform: state/planted.ts:1: Cannot find name 'setTimeout'. state may use only the language and TextDecoder, TextEncoder, atob and btoa."]);
  });
});
