// The command registry: what the header, the menus and the keys start, provided
// by the screens that do the work (the radio link, the jobs, the import preview,
// the exports). Until a command is provided, whatever starts it stays disabled.
import type { PreviewOptions } from '../state';
import type { Removal } from './removals';

/** The parts a tab asks the read dialog to start with. */
export interface ReadPre {
  readonly set?: boolean;
}

/** The parts a tab asks the write dialog to tick: zones and channels, settings, the ID database, repeaters, satellites, the picture. */
export interface WritePre {
  readonly ch?: boolean;
  readonly set?: boolean;
  readonly ids?: boolean;
  readonly rpt?: boolean;
  readonly sat?: boolean;
  readonly boot?: boolean;
}

/** The radio's GPS fix as its status gives it; null when it has none. */
export interface GpsFix {
  readonly lat: number;
  readonly lon: number;
  readonly sats: number;
}

/** What the radio says of its satellite list: how many it uses, and whether they came over the cable. */
export interface SatHeld {
  readonly count: number;
  readonly cable: boolean;
}

/** Every command a screen may provide, with the arguments it is run with. */
export interface Commands {
  /** Files picked or dropped on the window: to the import preview. */
  importFiles(files: readonly File[], options?: PreviewOptions): void;
  /** Connects to the radio, or disconnects while one is connected. */
  connect(): void;
  /** Disconnects and picks the port again from the browser's list. */
  connectOther(): void;
  /** Opens the read dialog; `pre.set` starts it with only the settings ticked (the Settings tab's Read). */
  read(pre?: ReadPre): Promise<void>;
  /** Opens the write dialog: with `pre`, only the parts it names are ticked (a tab's own Write button). */
  write(pre?: WritePre): Promise<void>;
  exportAll(): void;
  exportZone(): void;
  exportChirpZone(): void;
  exportChirpAll(): void;
  exportImage(): void;
  exportContacts(): void;
  packs(): void;
  duplicates(): void;
  print(): void;
  /** The Channels tab: shows the first zone (after the demo or an empty start). */
  firstZone(): void;
  /** Connects when needed and asks the radio's status: its GPS fix, or null without one; undefined when no radio could be reached (already told). Fails with the reason. */
  gpsFix(): Promise<GpsFix | null | undefined>;
  /** Connects when needed and asks what the radio holds: the count of repeaters written over the cable (0: none); undefined as above. */
  rptHeld(): Promise<number | undefined>;
  /** Removes the radio's repeater list (busy, kept first, checked, told in a toast); the confirmation is the caller's. */
  rptRemove(): Promise<void>;
  /** Connects when needed and asks what the radio holds of satellites; undefined as above. */
  satHeld(): Promise<SatHeld | undefined>;
  /** Clears the radio's satellite list back to its built-in one (busy, kept first, checked, told); the confirmation is the caller's. */
  satClear(): Promise<void>;
  /** Puts a kept backup back on the radio (the write job's Undo, the Backup tab's "Put back"). */
  restoreBackup(id: number): Promise<void>;
  /** Saves a kept backup as a backup file (the Backup tab). */
  saveBackup(id: number): void;
  /** The kept backups changed: their list is drawn again (the Backup tab). */
  backupsChanged(): void;
  /** The Channels tab: shows the zone of this index (after channel packs went into it). */
  showZone(zone: number): void;
}

export type CommandName = keyof Commands;
/** The older name of a command's name. */
export type ActionName = CommandName;

type Fn = (...args: never[]) => unknown;
const table = new Map<CommandName, Fn>();
const listeners = new Set<() => void>();

const changed = (): void => {
  for (const fn of [...listeners]) fn();
};

/** Provides a command (a screen does this when it starts); the removal takes it back. */
export function provide<K extends CommandName>(name: K, fn: Commands[K]): Removal {
  table.set(name, fn);
  changed();
  return () => {
    if (table.get(name) !== fn) return;
    table.delete(name);
    changed();
  };
}

/** Whether a command is there to run. */
export const has = (name: CommandName): boolean => table.has(name);

/** Runs a command with its arguments; nothing happens (undefined) while it is not provided. */
export function run<K extends CommandName>(name: K, ...args: Parameters<Commands[K]>): ReturnType<Commands[K]> | undefined {
  const fn = table.get(name) as ((...a: Parameters<Commands[K]>) => ReturnType<Commands[K]>) | undefined;
  return fn?.(...args);
}

/** Calls `fn` whenever a command is provided or taken back, so buttons can enable themselves. */
export function onProvide(fn: () => void): Removal {
  const own = (): void => fn();
  listeners.add(own);
  return () => {
    listeners.delete(own);
  };
}
