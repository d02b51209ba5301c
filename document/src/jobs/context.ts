// What a radio job works with: the one `Radio`, the kept backups, the person at
// the computer, the editor state through its history, and the page's record of
// the radio beside it. The page gives the real ones; a test gives the simulator,
// a store in memory and a person that answers as the test says.
import type { EditorState } from '../core';
import type { Backup, NewBackup } from '../backups';
import type { Radio } from '../link';
import type { Outside } from './outside';
import type { Person } from './person';

/** The part of the backup store the jobs use. */
export interface KeptStore {
  put(record: NewBackup): Promise<number>;
  get(id: number): Promise<Backup | undefined>;
}

export interface JobContext {
  readonly radio: Radio;
  readonly store: KeptStore;
  readonly person: Person;
  readonly outside: Outside;
  /** Makes sure a radio is connected (connecting when needed); false when none is. */
  ensure(): Promise<boolean>;
  /** The editor state now. */
  cur(): EditorState;
  /** One change as one undo step. */
  commit(next: EditorState, label: string): void;
  /** A kept backup's time as the screens word it. */
  when(at: string): string;
  /** Shows the first zone (after a read of the zones). */
  firstZone?(): void;
  /** Saves a kept backup as a backup file, where the page can. */
  saveBackup?(id: number): unknown;
  /** The kept backups changed (or may have): their list is drawn again. */
  keptChanged?(): void;
}
