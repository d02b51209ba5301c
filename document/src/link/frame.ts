// The PC link's frame: AB CD, the letter, a 16-bit length, the payload and a one-byte sum.
// A reply carries its command's letter with the top bit set.

/** Replies longer than this are taken for noise, which also bounds the search. */
export const MAX_REPLY = 1100;

const START0 = 0xab;
const START1 = 0xcd;

/** The sum of `n` bytes of `b` from `o`, modulo 256. */
function sum(b: Uint8Array, o: number, n: number): number {
  let s = 0;
  for (let i = o; i < o + n; i++) s += b[i] ?? 0;
  return s & 0xff;
}

/** The letter's code, as the first byte after the two start bytes. */
export const code = (letter: string): number => letter.charCodeAt(0) & 0xff;

/** A request frame of one letter and its payload. */
export function frame(letter: string | number, payload: Uint8Array = new Uint8Array(0)): Uint8Array {
  const n = payload.length;
  const out = new Uint8Array(n + 6);
  out[0] = START0;
  out[1] = START1;
  out[2] = typeof letter === 'number' ? letter & 0xff : code(letter);
  out[3] = n & 0xff;
  out[4] = (n >>> 8) & 0xff;
  out.set(payload, 5);
  out[5 + n] = sum(out, 2, n + 3);
  return out;
}

/** A reply found in the received bytes: its payload and how many bytes it and what came before it take. */
export interface Found {
  readonly payload: Uint8Array;
  readonly end: number;
}

/**
 * Looks for the first whole, well-summed reply with the letter code `want` (a letter
 * with the top bit set) in `b`, of exactly `len` payload bytes when `len` is not 0.
 * Other replies, damaged frames and stray bytes are passed over.
 */
export function find(b: Uint8Array, want: number, len = 0): Found | undefined {
  for (let i = 0; i + 6 <= b.length; i++) {
    if (b[i] !== START0 || b[i + 1] !== START1 || b[i + 2] !== want) continue;
    const n = (b[i + 3] ?? 0) | ((b[i + 4] ?? 0) << 8);
    if (n > MAX_REPLY || (len && n !== len) || i + n + 6 > b.length) continue;
    if (sum(b, i + 2, n + 3) !== b[i + 5 + n]) continue;
    return { payload: b.slice(i + 5, i + 5 + n), end: i + n + 6 };
  }
  return undefined;
}
