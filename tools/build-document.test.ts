import { describe, it, expect } from 'vitest';
// @ts-expect-error: the build script is plain JavaScript without type declarations
import { assemble } from './build-document.mjs';

describe('the document build', () => {
  it('gives the same bytes for the same sources, since the launcher compares them', async () => {
    const first: string = await assemble();
    const second: string = await assemble();
    expect(second === first).toBe(true);
    expect(first.startsWith('<!DOCTYPE html>')).toBe(true);
    for (const hole of ['@@ICON@@', '@@STYLE@@', '@@SCRIPT@@']) expect(first).not.toContain(hole);
  }, 60_000);
});
