// Long work (a 300,000-row RadioID list, its database) done in small steps, so
// the page can draw and answer between them. The work itself is a generator:
// run straight through in tests and tools, or in time slices in the page.

/** Work that yields the fraction done so far (0 to 1) after each small step and returns its result. */
export type Steps<T> = Generator<number, T, void>;

/** Runs the steps to the end at once. */
export function finish<T>(steps: Steps<T>): T {
  for (;;) {
    const r = steps.next();
    if (r.done) return r.value;
  }
}

export interface SliceOptions {
  /** Time a slice may run before the page gets its turn; 40 ms leaves room for the step that passes it. */
  readonly sliceMs?: number;
  /** Told the fraction done after each slice, and 1 at the end. */
  readonly progress?: (done: number) => void;
  /** The clock, in milliseconds (the page's `performance.now`). */
  readonly now: () => number;
  /** Gives the page its turn between slices (a zero time-out). */
  readonly pause: () => Promise<void>;
}

/** Runs the steps in slices of about `sliceMs`, pausing between them. */
export async function sliced<T>(steps: Steps<T>, o: SliceOptions): Promise<T> {
  const ms = o.sliceMs ?? 40;
  const { now, pause } = o;
  let start = now();
  for (;;) {
    const r = steps.next();
    if (r.done) {
      o.progress?.(1);
      return r.value;
    }
    if (now() - start >= ms) {
      o.progress?.(r.value);
      await pause();
      start = now();
    }
  }
}

/** The steps of `steps`, their fractions mapped into `from` to `to` of a larger job. */
export function* within<T>(steps: Steps<T>, from: number, to: number): Steps<T> {
  for (;;) {
    const r = steps.next();
    if (r.done) return r.value;
    yield from + (to - from) * r.value;
  }
}
