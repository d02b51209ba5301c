// Long readings are generators that yield between parts of their work, so the page can
// draw and answer between them; `finish` runs one to its end at once.

/** Runs a generator to its end and gives what it returns. */
export function finish<T>(steps: Generator<unknown, T, void>): T {
  for (;;) {
    const r = steps.next();
    if (r.done) return r.value;
  }
}
