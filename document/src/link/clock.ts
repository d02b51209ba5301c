// Time as the link sees it: injected, so tests drive the idle shut, the write
// limit and the retries on a clock of their own.

export interface Clock {
  /** Milliseconds, only growing. */
  now(): number;
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

/** The page's own clock. */
export const realClock: Clock = {
  now: () => performance.now(),
  setTimeout: (fn, ms) => setTimeout(fn, ms),
  clearTimeout: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
};

/** Resolves after `ms` on the clock. */
export const sleep = (clock: Clock, ms: number): Promise<void> =>
  new Promise((resolve) => clock.setTimeout(resolve, ms));

/** The promise's outcome, or undefined after `ms` on the clock; the timer is cleared either way. */
export async function within<T>(clock: Clock, p: Promise<T>, ms: number): Promise<T | undefined> {
  let handle: unknown;
  const late = new Promise<undefined>((resolve) => {
    handle = clock.setTimeout(() => resolve(undefined), ms);
  });
  try {
    return await Promise.race([p, late]);
  } finally {
    clock.clearTimeout(handle);
  }
}
