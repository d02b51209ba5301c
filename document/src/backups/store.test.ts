import { describe, expect, it } from 'vitest';
import { IDBFactory } from 'fake-indexeddb';
import { UserError } from '../core';
import { X } from '../settings';
import type { NewBackup } from './record';
import { KEEP } from './record';
import { BackupStore } from './store';

const RADIO = { name: 'DM-32', version: '1.6', layout: 5, settingsSize: 2120 };
const backup = (label: string, parts: NewBackup['parts'] = {}): NewBackup => ({ radio: RADIO, what: ['zones and channels'], label, parts });
const clock = () => new Date(Date.UTC(2026, 4, 1, 12, 30, 15, 250));

/** A store over a fresh in-memory IndexedDB, and one more store on the same database (the page again after a reload). */
function withDb(): { store: BackupStore; again: () => BackupStore } {
  const idb = new IDBFactory();
  const make = () => new BackupStore({ indexedDB: () => idb, now: clock });
  return { store: make(), again: make };
}
const fallback = (): BackupStore => new BackupStore({ indexedDB: () => undefined, now: clock });

const ENGINES: [string, () => BackupStore][] = [['IndexedDB', () => withDb().store], ['the fallback', fallback]];

describe.each(ENGINES)('the kept backups in %s', (_, make) => {
  it('keeps the 8 newest: the ninth put pushes the oldest out of list and get', async () => {
    const store = make();
    const ids: number[] = [];
    for (let i = 1; i <= KEEP + 1; i++) ids.push(await store.put(backup(`write ${i}`)));
    expect(ids).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9]);
    const list = await store.list();
    expect(list.map((b) => b.label)).toEqual(['write 9', 'write 8', 'write 7', 'write 6', 'write 5', 'write 4', 'write 3', 'write 2']);
    expect(await store.get(ids[0]!)).toBeUndefined();
    expect((await store.get(ids[1]!))?.label).toBe('write 2');
  });

  it('gives back the bytes as bytes, the time it was stored and the built-in marks', async () => {
    const store = make();
    const ch = new Uint8Array(196608).fill(0x5a);
    const boot = Uint8Array.of(1, 2, 3);
    const id = await store.put(backup('Before a write', { ch, boot, rpt: { list: [] }, sats: { builtIn: true } }));
    const got = await store.get(id);
    expect(got).toMatchObject({ id, at: '2026-05-01T12:30:15.250Z', radio: RADIO, label: 'Before a write', parts: { rpt: { list: [] }, sats: { builtIn: true } } });
    expect(got!.parts.ch).toBeInstanceOf(Uint8Array);
    expect(got!.parts.ch!.length).toBe(196608);
    expect(got!.parts.ch!.every((b) => b === 0x5a)).toBe(true);
    expect(got!.parts.boot).toEqual(boot);
    const own = await store.put({ ...backup('Before a removal', { boot: null }), at: '2020-01-01T00:00:00.000Z' });
    expect(await store.get(own)).toMatchObject({ at: '2020-01-01T00:00:00.000Z', parts: { boot: null } });
  });

  it('zeroes the privacy keys and the PIN of a settings block whatever the caller passed', async () => {
    const store = make();
    // [version, privacy keys from, to]: from 1.6 on the two bytes after the keys hold the APRS frequency
    const cases: [string | null, number, number][] = [['1.6', X + 64, X + 102], ['1.3', X + 64, X + 104], [null, X + 64, X + 104]];
    for (const [setVer, from, to] of cases) {
      const set = new Uint8Array(2120).fill(0xaa);
      const got = (await store.get(await store.put(backup('Before a write', { set, setVer }))))!.parts.set!;
      const zero = (i: number) => (i >= from && i < to) || (i >= X + 200 && i < X + 205);
      expect([...got].filter((b, i) => b !== (zero(i) ? 0 : 0xaa)), String(setVer)).toEqual([]);
      expect(set.every((b) => b === 0xaa)).toBe(true);
    }
  });

  it('deletes by key, never reuses a key, and passes over keys it does not have', async () => {
    const store = make();
    await store.put(backup('a'));
    const b = await store.put(backup('b'));
    await store.del(b);
    await store.del(99);
    await store.del(Number.NaN);
    expect(await store.get(b)).toBeUndefined();
    expect(await store.get(Number.NaN)).toBeUndefined();
    expect(await store.put(backup('c'))).toBe(3);
    expect((await store.list()).map((r) => r.label)).toEqual(['c', 'a']);
  });

  it('refuses a channel area of the wrong size and keeps nothing of it', async () => {
    const store = make();
    await expect(store.put(backup('short', { ch: new Uint8Array(4096) }))).rejects.toThrow(new UserError('A kept channel area must be 196,608 bytes.'));
    expect(await store.list()).toEqual([]);
  });

  it('is not changed by changes to what it gave out', async () => {
    const store = make();
    const id = await store.put(backup('a', { boot: Uint8Array.of(7) }));
    (await store.get(id))!.parts.boot![0] = 9;
    (await store.list())[0]!.parts.boot![0] = 9;
    expect((await store.get(id))!.parts.boot).toEqual(Uint8Array.of(7));
  });
});

describe('where the backups are kept', () => {
  it('is this computer with IndexedDB, and the records outlast the page', async () => {
    const { store, again } = withDb();
    expect(await store.where()).toBe('this computer');
    const id = await store.put(backup('kept'));
    const later = again();
    expect((await later.get(id))?.label).toBe('kept');
    expect(await later.put(backup('next'))).toBe(id + 1);
  });

  /** IndexedDB factories that cannot be used, each in its own way. */
  const refused: [string, () => IDBFactory | undefined][] = [
    ['missing', () => undefined],
    ['throwing when asked for', () => { throw new DOMException('The user denied access.', 'SecurityError'); }],
    ['throwing on open', () => ({ open: () => { throw new DOMException('Access denied.', 'SecurityError'); } }) as unknown as IDBFactory],
    ['failing to open', () => ({ open: () => later((req) => req.onerror?.(new Event('error'))) }) as unknown as IDBFactory],
    ['blocked', () => ({ open: () => later((req) => req.onblocked?.(new Event('blocked'))) }) as unknown as IDBFactory],
  ];

  it.each(refused)('is this session only when IndexedDB is %s, and keeps records for the page', async (_, indexedDB) => {
    const store = new BackupStore({ indexedDB });
    expect(await store.where()).toBe('this session only');
    const id = await store.put(backup('session'));
    expect(id).toBe(1);
    expect((await store.get(id))?.label).toBe('session');
    expect(await new BackupStore({ indexedDB }).list()).toEqual([]);
  });

  it('opens again after another page deleted the database, and starts its keys anew', async () => {
    const idb = new IDBFactory();
    const store = new BackupStore({ indexedDB: () => idb });
    await store.put(backup('old'));
    await new Promise<void>((done) => { idb.deleteDatabase('quelta-dm32-channel-manager').onsuccess = () => done(); });
    expect(await store.put(backup('new'))).toBe(1);
    expect((await store.list()).map((b) => b.label)).toEqual(['new']);
  });

  it('fails a put with the storage\'s own error when it cannot keep the record', async () => {
    const store = withDb().store;
    const bad = backup('bad', { rpt: { list: [{ bad: () => 1 }] } } as unknown as NewBackup['parts']);
    await expect(store.put(bad)).rejects.toMatchObject({ name: 'DataCloneError' });
    expect(await store.list()).toEqual([]);
  });
});

/** An open request whose outcome `then` sends a moment later, as the browser does. */
function later(then: (req: { onerror?: (e: Event) => void; onblocked?: (e: Event) => void }) => void): object {
  const req = {};
  setTimeout(() => then(req), 0);
  return req;
}
