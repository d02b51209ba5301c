// Small helpers for benchmark programs: time a function and print one line.

/** Runs `fn` a few times and returns the median milliseconds of one run. */
export function time(fn: () => unknown, runs = 7): number {
  fn(); // warm up
  const ms: number[] = [];
  for (let i = 0; i < runs; i++) {
    const t = performance.now();
    fn();
    ms.push(performance.now() - t);
  }
  ms.sort((a, b) => a - b);
  return ms[runs >> 1] ?? 0;
}

/** Prints a figure as "label: value unit", aligned. */
export function report(label: string, value: number, unit = 'ms'): void {
  console.log(`${label.padEnd(56)} ${value.toFixed(value < 10 ? 2 : 1).padStart(10)} ${unit}`);
}

/** Peak resident memory so far, in MiB. */
export const peakMiB = (): number => process.resourceUsage().maxRSS / 1024;
