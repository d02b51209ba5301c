import { describe, it, expect } from 'vitest';
import { finish, sliced, within } from './steps';
import type { Steps } from './steps';

/** Ten steps of 7 ms each on a clock the test moves. */
function* work(clock: { t: number }): Steps<string> {
  for (let i = 1; i <= 10; i++) {
    clock.t += 7;
    yield i / 10;
  }
  return 'done';
}

describe('sliced', () => {
  it('gives the page a turn once a slice has run its time, with the fraction done, and ends with 1', async () => {
    const clock = { t: 0 };
    const seen: string[] = [];
    const result = await sliced(work(clock), {
      sliceMs: 20,
      now: () => clock.t,
      pause: async () => {
        seen.push('pause at ' + clock.t);
      },
      progress: (f) => seen.push(f.toFixed(1)),
    });
    expect(result).toBe('done');
    expect(seen).toEqual(['0.3', 'pause at 21', '0.6', 'pause at 42', '0.9', 'pause at 63', '1.0']);
  });

  it('runs the same steps straight through with finish, and within maps their fractions', () => {
    const fractions: number[] = [];
    const outer = (function* (): Steps<string> {
      const r = yield* within(work({ t: 0 }), 0.5, 1);
      return r + '!';
    })();
    for (let r = outer.next(); ; r = outer.next()) {
      if (r.done) {
        expect(r.value).toBe('done!');
        break;
      }
      fractions.push(r.value);
    }
    expect(fractions[0]).toBeCloseTo(0.55);
    expect(fractions.at(-1)).toBe(1);
    expect(finish(work({ t: 0 }))).toBe('done');
  });
});
