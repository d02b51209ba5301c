// The kept backups: what the radio had before each write, the last 8, in the
// browser's IndexedDB, or for the page's life in memory when IndexedDB cannot
// be used. The store only keeps, lists, gives and deletes records; the write
// job decides what goes in one and the Backup tab shows them.
import { fail } from '../core';
import { IMG } from '../image';
import { blankPrivate } from '../settings';
import { inStore, openDb } from './idb';
import type { Backup, BackupPlace, NewBackup } from './record';
import { KEEP } from './record';

export interface BackupStoreOptions {
  /** the IndexedDB to use, asked for once on first use (the page's own when not given) */
  readonly indexedDB?: () => IDBFactory | null | undefined;
  /** the clock that dates a record */
  readonly now?: () => Date;
}

/** The page's IndexedDB; reading it may itself throw where storage is refused. */
const pageIndexedDB = (): IDBFactory | undefined => globalThis.indexedDB;

const byIdDown = (a: Backup, b: Backup): number => b.id - a.id;

/**
 * A record as it is stored: dated, without a key of its own, and with the
 * settings block's privacy keys and power-on PIN zeroed whatever the caller
 * passed, so they never reach the computer's storage.
 */
function storable(record: NewBackup, now: Date): Omit<Backup, 'id'> {
  const { parts } = record;
  if (parts.ch && parts.ch.length !== IMG.SIZE) {
    fail(`A kept channel area must be ${IMG.SIZE.toLocaleString()} bytes.`);
  }
  const { id: _, ...rest } = record as NewBackup & { id?: unknown };
  return {
    ...rest,
    at: record.at ?? now.toISOString(),
    parts: parts.set ? { ...parts, set: blankPrivate(parts.set, parts.setVer) } : parts,
  };
}

export class BackupStore {
  private opening: Promise<IDBDatabase | undefined> | undefined;
  /** the fallback's records, oldest first, and its key counter */
  private kept: Backup[] = [];
  private counter = 0;

  constructor(private readonly options: BackupStoreOptions = {}) {}

  /** Opens once, on first use; after a database closed from outside, opens again. */
  private db(): Promise<IDBDatabase | undefined> {
    this.opening ??= openDb(this.options.indexedDB ?? pageIndexedDB, () => { this.opening = undefined; });
    return this.opening;
  }

  /** Stores a record and gives its key; then only the 8 newest stay. */
  async put(record: NewBackup): Promise<number> {
    const rec = storable(record, (this.options.now ?? (() => new Date()))());
    const db = await this.db();
    if (!db) {
      const kept = { ...structuredClone(rec), id: ++this.counter };
      this.kept = [...this.kept, kept].slice(-KEEP);
      return kept.id;
    }
    return inStore(db, 'readwrite', (s) => {
      const add = s.add(rec);
      // Keys come in ascending order; the add is in them already.
      const keys = s.getAllKeys();
      keys.onsuccess = () => {
        for (const k of keys.result.slice(0, Math.max(0, keys.result.length - KEEP))) s.delete(k);
      };
      return () => add.result as number;
    });
  }

  /** Every record, newest first. */
  async list(): Promise<Backup[]> {
    const db = await this.db();
    if (!db) return structuredClone(this.kept).sort(byIdDown);
    const all = await inStore(db, 'readonly', (s) => {
      const req = s.getAll();
      return () => req.result as Backup[];
    });
    return all.sort(byIdDown);
  }

  /** The record with this key, or none when it was deleted or pushed out. */
  async get(id: number): Promise<Backup | undefined> {
    if (typeof id !== 'number' || !Number.isFinite(id)) return undefined;
    const db = await this.db();
    if (!db) {
      const r = this.kept.find((b) => b.id === id);
      return r && structuredClone(r);
    }
    return inStore(db, 'readonly', (s) => {
      const req = s.get(id);
      return () => req.result as Backup | undefined;
    });
  }

  async del(id: number): Promise<void> {
    if (typeof id !== 'number' || !Number.isFinite(id)) return;
    const db = await this.db();
    if (!db) {
      this.kept = this.kept.filter((b) => b.id !== id);
      return;
    }
    await inStore(db, 'readwrite', (s) => {
      s.delete(id);
      return () => undefined;
    });
  }

  /** "this computer" with IndexedDB, "this session only" with the fallback. */
  async where(): Promise<BackupPlace> {
    return (await this.db()) ? 'this computer' : 'this session only';
  }
}

/** The page's one store: the write job adds to it, the Backup tab reads and deletes. */
export const backupStore = new BackupStore();
