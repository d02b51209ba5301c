// Bytes of a text file to text, whatever the exporting program chose: spreadsheets
// save "Unicode text" as UTF-16 LE, older tools write Windows-1252, the rest UTF-8.

const utf8 = new TextDecoder('utf-8', { fatal: true });
const utf16le = new TextDecoder('utf-16le');
const utf16be = new TextDecoder('utf-16be');
const cp1252 = new TextDecoder('windows-1252');

// Bytes 0x80-0x9F of Windows-1252 (the euro sign, curly quotes, dashes ...). Some decoders
// (Node's among them) read these bytes as Latin-1 control characters, so they are mapped here;
// the five bytes Windows-1252 leaves unassigned stay as they are.
const C1 = '\u20ac\x81\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\x8d\u017d\x8f' +
  '\x90\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\x9d\u017e\u0178';
const fromCp1252 = (b: Uint8Array): string =>
  cp1252.decode(b).replace(/[\x80-\x9f]/g, (c) => C1[c.charCodeAt(0) - 0x80] ?? c);

/** The encoding the bytes most likely use; a mark wins, else the zero bytes of two ASCII characters tell. */
export function encodingOf(b: Uint8Array): 'le' | 'be' | 'utf8' {
  const [b0, b1, b2, b3] = b;
  if (b0 === 0xff && b1 === 0xfe) return 'le';
  if (b.length > 3 && b0 !== 0 && b2 !== 0 && b1 === 0 && b3 === 0) return 'le';
  if (b0 === 0xfe && b1 === 0xff) return 'be';
  if (b.length > 3 && b1 !== 0 && b3 !== 0 && b0 === 0 && b2 === 0) return 'be';
  return 'utf8';
}

/** Text of a file's bytes. Never fails: invalid UTF-8 is read as Windows-1252, one byte a character. */
export function decodeText(bytes: Uint8Array): string {
  let s: string;
  const enc = encodingOf(bytes);
  if (enc === 'le') s = utf16le.decode(bytes);
  else if (enc === 'be') s = utf16be.decode(bytes);
  else {
    try {
      s = utf8.decode(bytes);
    } catch {
      s = fromCp1252(bytes);
    }
  }
  // The decoders drop their own mark; a mark left over (written twice, say) goes too.
  return s.charCodeAt(0) === 0xfeff ? s.slice(1) : s;
}
