// The Auto offset setting, kept in the browser's storage rather than the
// project: on from the first start, and on whenever the storage cannot be read.
import type { KeyValueStore } from '../state';

export const AUTO_OFFSET_KEY = 'quelta-dm32-channel-manager-autooffset';

function browserStore(): KeyValueStore | undefined {
  try {
    return (globalThis as { localStorage?: KeyValueStore }).localStorage;
  } catch {
    return undefined;
  }
}

/** Whether a repeater output typed into a simplex channel gets the usual offset. */
export function autoOffsetOn(store: KeyValueStore | undefined = browserStore()): boolean {
  try {
    return store?.getItem(AUTO_OFFSET_KEY) !== '0';
  } catch {
    return true;
  }
}

/** Turns the setting on or off; a store that refuses is let be, the setting then stays as it was. */
export function setAutoOffset(on: boolean, store: KeyValueStore | undefined = browserStore()): void {
  try {
    store?.setItem(AUTO_OFFSET_KEY, on ? '1' : '0');
  } catch {
    // Nothing to do: a full or locked storage keeps what it had.
  }
}
