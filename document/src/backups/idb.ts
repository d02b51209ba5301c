// The few IndexedDB steps the store takes, as promises. Opening never fails:
// a browser without IndexedDB, or one that refuses, blocks or throws, gives
// none, and the store keeps its records in memory instead.

export const DB_NAME = 'quelta-dm32-channel-manager';
export const DB_VERSION = 1;
export const STORE = 'beforeWrite';

/**
 * The database with the store, or none when IndexedDB cannot be used.
 * `gone` is told when an open database is closed from outside (another page
 * deleting or upgrading it, the browser clearing the site's data).
 */
export function openDb(factory: () => IDBFactory | null | undefined, gone: () => void): Promise<IDBDatabase | undefined> {
  return new Promise((resolve) => {
    let settled = false;
    const settle = (db: IDBDatabase | undefined): void => {
      if (settled) {
        db?.close();
        return;
      }
      settled = true;
      resolve(db);
    };
    let req: IDBOpenDBRequest;
    try {
      const idb = factory();
      if (!idb) return settle(undefined);
      req = idb.open(DB_NAME, DB_VERSION);
    } catch {
      return settle(undefined);
    }
    req.onupgradeneeded = () => {
      const db = req.result;
      if (!db.objectStoreNames.contains(STORE)) db.createObjectStore(STORE, { keyPath: 'id', autoIncrement: true });
    };
    req.onsuccess = () => {
      const db = req.result;
      // A database of this name made without the store cannot take records.
      if (!db.objectStoreNames.contains(STORE)) {
        db.close();
        settle(undefined);
        return;
      }
      // Another page that deletes or upgrades the database must not wait on this one.
      db.onversionchange = () => {
        db.close();
        gone();
      };
      db.onclose = gone;
      settle(db);
    };
    req.onerror = () => settle(undefined);
    req.onblocked = () => settle(undefined);
  });
}

/**
 * Runs `body` in one transaction on the store and gives what it returns once
 * the transaction has completed; a failed request or an aborted transaction
 * rejects with the storage's error.
 */
export function inStore<T>(db: IDBDatabase, mode: IDBTransactionMode, body: (s: IDBObjectStore) => () => T): Promise<T> {
  return new Promise((resolve, reject) => {
    let t: IDBTransaction;
    let result: () => T;
    try {
      t = db.transaction(STORE, mode);
      result = body(t.objectStore(STORE));
    } catch (e) {
      reject(e instanceof Error ? e : new Error(String(e)));
      return;
    }
    t.oncomplete = () => resolve(result());
    t.onabort = () => reject(t.error ?? new Error('The backup store refused the change.'));
    t.onerror = (ev) => {
      // The transaction aborts after a failed request and reports it there.
      ev.stopPropagation();
    };
  });
}
