import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
// @ts-expect-error: the build script is plain JavaScript without type declarations
import { assemble, bundle } from './build-document.mjs';
import { FAKE_SERIAL_MARK } from '../tests/support/radio/fake-serial';
import { SIM_MARK } from '../tests/support/radio/radio-sim';

const MARKS = [SIM_MARK, FAKE_SERIAL_MARK];

describe('the document', () => {
  it('holds none of the firmware simulator or the fake serial access, which a bundle of them shows', async () => {
    const withThem: string = await bundle(resolve(import.meta.dirname, '../tests/support/radio/browser.ts'));
    for (const mark of MARKS) expect(withThem).toContain(mark);
    const html: string = await assemble();
    for (const mark of MARKS) expect(html).not.toContain(mark);
  }, 60_000);
});
