// Seeded randomness for tests and benchmarks: the same seed gives the same
// sequence, so a failing case can be run again from the seed it names.

/** Floats in [0, 1). */
export type Rand = () => number;

/** A small fast generator (mulberry32). */
export function rng(seed: number): Rand {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** A whole number from `lo` to `hi` inclusive. */
export const int = (r: Rand, lo: number, hi: number): number => lo + Math.floor(r() * (hi - lo + 1));

/** One entry of a non-empty list. */
export const pick = <T>(r: Rand, list: readonly T[]): T => list[Math.floor(r() * list.length)] as T;

/** `n` random bytes. */
export const randomBytes = (r: Rand, n: number): Uint8Array => Uint8Array.from({ length: n }, () => int(r, 0, 255));

/** Runs `body` with a generator from `seed`; a failure names the seed. */
export function seeded(seed: number, body: (r: Rand) => void): void {
  try {
    body(rng(seed));
  } catch (e) {
    const msg = e instanceof Error ? e.message : String(e);
    throw new Error(`seed ${seed}: ${msg}`, { cause: e });
  }
}
