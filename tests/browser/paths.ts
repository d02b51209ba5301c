import { resolve } from 'node:path';

const root = resolve(import.meta.dirname, '../..');
export const DOCUMENT = resolve(root, 'dist/quelta-dm32-channel-manager.html');
export const PAGE_SOURCES = resolve(root, 'tests/browser/pages');
export const PAGES = resolve(root, 'build/test-pages');
