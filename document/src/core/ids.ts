let counter = 0;

/**
 * A new identifier: "c" and a counter that starts at 1 when the application
 * starts and only grows. Identifiers live only within one run; they are never
 * stored, and data that is loaded gets new ones.
 */
export function newId(): string {
  counter += 1;
  return 'c' + counter;
}
