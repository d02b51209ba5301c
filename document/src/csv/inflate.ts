// Raw deflate to UTF-8 text through the platform's decompression stream, stopped as soon as
// the output passes a cap: a few kilobytes of deflate can stand for gigabytes.
import { fail, UserError } from '../core';

// The compressed data go in slices so that one write never expands by more than about
// a thousand times a slice: some decompressors emit all the output of a write at once.
const SLICE = 8192;

/**
 * The text of raw deflate data, read as UTF-8. Fails with `tooBig` when the inflated bytes
 * pass `cap`, and with `damaged` when the data do not inflate.
 */
export async function inflateText(data: Uint8Array, cap: number, tooBig: string, damaged: string): Promise<string> {
  const stream = new DecompressionStream('deflate-raw');
  const writer = stream.writable.getWriter();
  const reader = stream.readable.getReader();
  const feed = async (): Promise<void> => {
    for (let at = 0; at < data.length; at += SLICE) await writer.write(data.slice(at, at + SLICE));
    await writer.close();
  };
  // A failed write shows on the reading side as well, where it is handled.
  feed().catch(() => undefined);
  const utf8 = new TextDecoder('utf-8');
  const parts: string[] = [];
  let total = 0;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      total += value.length;
      if (total > cap) {
        await reader.cancel().catch(() => undefined);
        fail(tooBig);
      }
      parts.push(utf8.decode(value, { stream: true }));
    }
  } catch (e) {
    if (e instanceof UserError) throw e;
    fail(damaged);
  }
  parts.push(utf8.decode());
  return parts.join('');
}
