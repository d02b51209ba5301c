import { describe, it, expect } from 'vitest';
import { inflateText } from './inflate';
import { deflateBomb, deflateRaw } from './zip.fixture';

const enc = new TextEncoder();
const text = 'Zürich Süd, 439.125 \u263a '.repeat(4000);

describe('inflateText', () => {
  it('gives the text of deflate data, characters split across chunks included', async () => {
    const data = await deflateRaw(enc.encode(text));
    expect(await inflateText(data, 1 << 20, 'too big', 'damaged')).toBe(text);
  });

  it('reads data exactly as long as the cap and refuses one byte more', async () => {
    const bytes = enc.encode(text);
    const data = await deflateRaw(bytes);
    expect(await inflateText(data, bytes.length, 'too big', 'damaged')).toBe(text);
    await expect(inflateText(data, bytes.length - 1, 'too big', 'damaged')).rejects.toThrow(/^too big$/);
  });

  it('stops a stream that expands far past the cap without inflating all of it', async () => {
    // 4 GiB of zeros; the cap stops it after 1 MiB.
    await expect(inflateText(deflateBomb(4096), 1 << 20, 'too big', 'damaged')).rejects.toThrow(/^too big$/);
  });

  it.each([
    ['cut short', async () => (await deflateRaw(enc.encode(text))).subarray(0, 100)],
    ['not deflate at all', async () => new Uint8Array([0xff, 0xff, 0xff, 0xff])],
  ])('fails as damaged for data %s', async (_, data) => {
    await expect(inflateText(await data(), 1 << 20, 'too big', 'damaged')).rejects.toThrow(/^damaged$/);
  });
});
