import type { Repeater, Satellite } from '../core';

/** Records kept: the ninth newer one pushes the oldest out. */
export const KEEP = 8;

/** The radio a kept backup came from, as its greeting told. */
export interface BackupRadio {
  readonly name: string;
  readonly version: string;
  readonly layout: number;
  readonly settingsSize: number;
}

/** A list the radio had, or the mark that it used the firmware's own. */
export type KeptList<T> = { readonly list: readonly T[] } | { readonly builtIn: true };

/** What a backup holds; each part is present only when it was kept. Bytes are kept as bytes. */
export interface BackupParts {
  /** the whole channel area, 196,608 bytes */
  readonly ch?: Uint8Array;
  /** the settings block, its privacy keys and power-on PIN zeroed */
  readonly set?: Uint8Array;
  /** the settings rows table `set` was read with; null when the firmware had no known table */
  readonly setVer?: string | null;
  readonly rpt?: KeptList<Omit<Repeater, 'id'>>;
  readonly sats?: KeptList<Satellite>;
  /** the start-up picture; null when the radio had none, so putting it back erases the picture */
  readonly boot?: Uint8Array | null;
}

/** A kept backup of what the radio had before a write or a removal. */
export interface Backup {
  /** the store's key, counted up and never reused */
  readonly id: number;
  /** when it was stored: ISO 8601 UTC with milliseconds */
  readonly at: string;
  readonly radio: BackupRadio;
  /** short texts naming what it holds, for display ("zones and channels", "settings", ...) */
  readonly what: readonly string[];
  /** "Before a write", "Before putting back ..." or "Before a removal" */
  readonly label: string;
  readonly parts: BackupParts;
}

/** A backup to store: the store gives the key, and the time unless it brings its own. */
export type NewBackup = Omit<Backup, 'id' | 'at'> & { readonly at?: string };

/** Where the backups are kept, as the Backup tab tells it. */
export type BackupPlace = 'this computer' | 'this session only';
