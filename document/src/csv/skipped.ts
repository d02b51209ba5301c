/** A row left out, with its line in the file and why. */
export interface Skipped {
  readonly line: number;
  readonly reason: string;
}
