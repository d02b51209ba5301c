// The entries of a ZIP archive by name, found through its central directory and read
// as UTF-8 text on demand. Only what workbooks use: stored and deflated entries.
import { fail } from '../core';
import { u16, u32 } from '../image';
import { inflateText } from './inflate';

/** A ZIP archive opened: its entry names in directory order, and an entry's text by name. */
export interface ZipArchive {
  readonly names: readonly string[];
  /** The entry's text; undefined when the archive has no such entry. */
  text(name: string): Promise<string | undefined>;
}

/** No entry is read past this many bytes, inflated or stored: the parts of any real workbook are far smaller. */
export const ENTRY_MAX = 64 * 1024 * 1024;

const END_SIG = 0x06054b50;
const DIR_SIG = 0x02014b50;
const LOCAL_SIG = 0x04034b50;
const END_SIZE = 22;
const DIR_SIZE = 46;
const LOCAL_SIZE = 30;
// An archive comment is at most 65,535 bytes, so the end record starts no further back than this.
const END_SEARCH = END_SIZE + 0xffff;

interface Entry {
  readonly method: number;
  readonly size: number;
  readonly local: number;
}

/** A name as it goes into a sentence: file names can be long. */
const shown = (name: string): string => (name.length > 80 ? name.slice(0, 79) + '\u2026' : name);

/** The end record's position, searched backwards; -1 when there is none. */
function endRecord(b: Uint8Array): number {
  const last = Math.max(0, b.length - END_SEARCH);
  for (let at = b.length - END_SIZE; at >= last; at--) if (u32(b, at) === END_SIG) return at;
  return -1;
}

/** Opens an archive; fails with "not a zip file" when it has no end record. */
export function unzip(bytes: Uint8Array): ZipArchive {
  const end = endRecord(bytes);
  if (end < 0) fail('not a zip file');
  const count = u16(bytes, end + 10);
  const entries = new Map<string, Entry>();
  const utf8 = new TextDecoder('utf-8');
  let at = u32(bytes, end + 16);
  // A damaged directory ends the walk: what was read so far is kept.
  for (let i = 0; i < count; i++) {
    if (at + DIR_SIZE > bytes.length || u32(bytes, at) !== DIR_SIG) break;
    const nameLen = u16(bytes, at + 28);
    const next = at + DIR_SIZE + nameLen + u16(bytes, at + 30) + u16(bytes, at + 32);
    if (next > bytes.length) break;
    const name = utf8.decode(bytes.subarray(at + DIR_SIZE, at + DIR_SIZE + nameLen));
    if (!entries.has(name)) entries.set(name, { method: u16(bytes, at + 10), size: u32(bytes, at + 20), local: u32(bytes, at + 42) });
    at = next;
  }
  return {
    names: [...entries.keys()],
    text: async (name) => {
      const e = entries.get(name);
      return e && entryText(bytes, name, e);
    },
  };
}

async function entryText(bytes: Uint8Array, name: string, e: Entry): Promise<string> {
  if (e.method !== 0 && e.method !== 8) fail(`compression ${e.method}`);
  const damaged = `${shown(name)} is damaged`;
  const tooBig = `${shown(name)} unpacks to more than ${ENTRY_MAX / 1024 / 1024} MB`;
  const head = e.local;
  if (head + LOCAL_SIZE > bytes.length || u32(bytes, head) !== LOCAL_SIG) fail(damaged);
  const from = head + LOCAL_SIZE + u16(bytes, head + 26) + u16(bytes, head + 28);
  if (from + e.size > bytes.length) fail(damaged);
  const data = bytes.subarray(from, from + e.size);
  if (!data.length) return ''; // some writers mark even empty entries as deflated
  if (e.method === 8) return inflateText(data, ENTRY_MAX, tooBig, damaged);
  if (e.size > ENTRY_MAX) fail(tooBig);
  return new TextDecoder('utf-8').decode(data);
}
