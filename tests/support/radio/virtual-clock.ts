// A clock that only moves when the test lets it: timers fire in time order, and
// between two of them every promise that can settle settles, so a minute of link
// time (retries, the idle shut, the 5 s write limit) passes in milliseconds.

interface Timer {
  readonly at: number;
  readonly seq: number;
  readonly fn: () => void;
  live: boolean;
}

/** Lets promise chains (and the streams behind the fake port) settle. */
const settle = (): Promise<void> => new Promise((resolve) => setImmediate(resolve));

export class VirtualClock {
  private t = 0;
  private seq = 0;
  private timers: Timer[] = [];

  now(): number {
    return this.t;
  }

  setTimeout(fn: () => void, ms: number): unknown {
    const timer: Timer = { at: this.t + Math.max(0, Number.isFinite(ms) ? ms : 0), seq: this.seq++, fn, live: true };
    // Kept in order of time, then of setting; a binary search keeps long runs fast.
    let lo = 0;
    let hi = this.timers.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      const m = this.timers[mid]!;
      if (m.at < timer.at || (m.at === timer.at && m.seq < timer.seq)) lo = mid + 1;
      else hi = mid;
    }
    this.timers.splice(lo, 0, timer);
    return timer;
  }

  clearTimeout(handle: unknown): void {
    if (handle && typeof handle === 'object' && 'live' in handle) (handle as Timer).live = false;
  }

  /** Timers waiting to fire. */
  get pending(): number {
    return this.timers.filter((t) => t.live).length;
  }

  private fireNext(until: number): boolean {
    while (this.timers.length) {
      const next = this.timers[0]!;
      if (!next.live) {
        this.timers.shift();
        continue;
      }
      if (next.at > until) return false;
      this.timers.shift();
      this.t = Math.max(this.t, next.at);
      next.fn();
      return true;
    }
    return false;
  }

  /**
   * Runs the clock until `work` settles and gives its outcome. Fails when nothing
   * is left to fire while the work still waits, or after `limitMs` of clock time.
   */
  async run<T>(work: Promise<T> | (() => Promise<T>), limitMs = 3_600_000): Promise<T> {
    const p = typeof work === 'function' ? work() : work;
    let done = false;
    p.then(() => { done = true; }, () => { done = true; });
    const end = this.t + limitMs;
    for (;;) {
      await settle();
      if (done) return p;
      if (!this.fireNext(end)) {
        throw new Error(this.timers.some((t) => t.live) ? `still waiting after ${limitMs} ms of clock time` : 'still waiting with nothing left to happen');
      }
    }
  }

  /** Lets `ms` of clock time pass, firing every timer due in it. */
  async advance(ms: number): Promise<void> {
    const end = this.t + ms;
    for (;;) {
      await settle();
      if (!this.fireNext(end)) break;
    }
    this.t = Math.max(this.t, end);
    await settle();
  }
}
