import { existsSync, mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
// @ts-expect-error: the build script is plain JavaScript without type declarations
import { assemble } from '../../tools/build-document.mjs';
import { DOCUMENT, PAGES, PAGE_SOURCES } from './paths';

/**
 * Checks that the document was built, and builds the test pages: programs under
 * tests/browser/pages put into the document's own envelope, for parts (such as
 * the grid with generated rows) that a test drives on their own.
 */
export default async function globalSetup(): Promise<void> {
  if (!existsSync(DOCUMENT)) throw new Error(`${DOCUMENT} is missing: run make build first.`);
  mkdirSync(PAGES, { recursive: true });
  for (const name of readdirSync(PAGE_SOURCES).filter((n) => n.endsWith('.ts'))) {
    const html: string = await assemble(resolve(PAGE_SOURCES, name));
    writeFileSync(join(PAGES, name.replace(/\.ts$/, '.html')), html);
  }
}
