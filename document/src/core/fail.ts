/**
 * The one way an operation stops: a sentence meant for the user. Callers show
 * `message` in a toast or a job's closing dialog; anything else thrown is a bug.
 */
export class UserError extends Error {
  override readonly name = 'UserError';
}

/** Stops the current operation with a sentence for the user. */
export function fail(message: string): never {
  throw new UserError(message);
}

/** The sentence to show for anything caught: the user's sentence, or a generic one for a bug. */
export function messageOf(e: unknown): string {
  if (e instanceof UserError) return e.message;
  return 'Something went wrong: ' + (e instanceof Error ? e.message : String(e));
}
