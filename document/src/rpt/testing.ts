// Helpers shared by this module's tests.

/** A small seeded generator (mulberry32), so a failing case can be run again from its seed. */
export function rng(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** Runs `body` with a fresh seed and prints the seed when it fails. */
export function seeded(what: string, body: (r: () => number) => void): void {
  const seed = Date.now() % 1e9;
  try {
    body(rng(seed));
  } catch (e) {
    console.error(`${what} failed with seed ${seed}`);
    throw e;
  }
}
