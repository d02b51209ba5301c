// Byte routines every radio format uses. Readers take (bytes, offset); writers
// take (bytes, offset, value). Reads past the end give 0 and writes past the
// end are dropped, so a short or damaged input never throws.

export type Bytes = Uint8Array;

const at = (b: Bytes, o: number): number => b[o] ?? 0;

/** Unsigned 16-bit little-endian value at `o`. */
export const u16 = (b: Bytes, o: number): number => at(b, o) | (at(b, o + 1) << 8);

/** Unsigned 32-bit little-endian value at `o`. */
export const u32 = (b: Bytes, o: number): number =>
  (at(b, o) | (at(b, o + 1) << 8) | (at(b, o + 2) << 16) | (at(b, o + 3) << 24)) >>> 0;

/** Writes the low 16 bits of `v` little-endian at `o`. */
export function p16(b: Bytes, o: number, v: number): void {
  b[o] = v & 0xff;
  b[o + 1] = (v >>> 8) & 0xff;
}

/** Writes the low 32 bits of `v` little-endian at `o`. */
export function p32(b: Bytes, o: number, v: number): void {
  b[o] = v & 0xff;
  b[o + 1] = (v >>> 8) & 0xff;
  b[o + 2] = (v >>> 16) & 0xff;
  b[o + 3] = (v >>> 24) & 0xff;
}

const HEX = Array.from({ length: 256 }, (_, i) => i.toString(16).padStart(2, '0'));

/** Bytes as lower-case hexadecimal text, two digits a byte. */
export function hex(b: Bytes): string {
  let s = '';
  for (const v of b) s += HEX[v];
  return s;
}

/** Pairs of hexadecimal digits back to bytes; an odd last digit is ignored, a bad pair reads as 0. */
export function unhex(s: string | null | undefined): Bytes {
  const t = s ?? '';
  const out = new Uint8Array(t.length >> 1);
  for (let i = 0; i < out.length; i++) {
    const v = parseInt(t.substr(i * 2, 2), 16);
    out[i] = Number.isNaN(v) ? 0 : v;
  }
  return out;
}

/** A fixed-width text field: up to the first 0x00 or 0xFF, or `n` bytes; non-printable bytes read as "?". */
export function txt(b: Bytes, o: number, n: number): string {
  let s = '';
  for (let i = 0; i < n; i++) {
    const v = b[o + i];
    if (v === undefined || v === 0x00 || v === 0xff) break;
    s += v >= 32 && v <= 126 ? String.fromCharCode(v) : '?';
  }
  return s;
}

/** Writes the first `n` characters of `s` as 7-bit codes; bytes after the text are left alone. */
export function putTxt(b: Bytes, o: number, s: string, n: number): void {
  const m = Math.min(n, s.length);
  for (let i = 0; i < m; i++) b[o + i] = s.charCodeAt(i) & 0x7f;
}
