// The autosave: the project object of the current state kept in the browser's
// storage, written 600 ms after the last change and at once when the page
// closes, and read back at start. Storage and timers are passed in, so the
// shell gives localStorage and setTimeout and the tests give fakes.
import type { EditorState } from '../core';
import { newState } from '../core';
import { fromProject, toProject } from './project';

/** The storage entry of the autosave record. */
export const AUTOSAVE_KEY = 'quelta-dm32-channel-manager';
/** Where a record this version cannot open is kept, so that no save destroys it. */
export const ASIDE_KEY = 'quelta-dm32-channel-manager-kept-aside';
/** The quiet time after the last change before the record is written. */
export const SAVE_DELAY_MS = 600;

export const BACK_MESSAGE = 'Your last session is back (kept in this browser).';
export const ASIDE_MESSAGE = 'The saved work could not be opened by this version; it is kept aside.';
export const LEFT_MESSAGE =
  'The saved work could not be opened by this version and is left as it was; this session is not kept in the browser (use File > Save project).';
export const NOT_SAVED_MESSAGE = 'Your work could not be saved in this browser; use File > Save project to keep it.';

/** The part of the browser's local storage the autosave uses. */
export interface KeyValueStore {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

export interface AutosaveOptions {
  readonly storage: KeyValueStore;
  /** Calls `fn` after `ms` milliseconds; gives a handle for `clearTimer`. */
  readonly setTimer: (fn: () => void, ms: number) => unknown;
  readonly clearTimer: (handle: unknown) => void;
  /** Shows a message (a toast); the autosave says each of its own at most once. */
  readonly say?: (msg: string) => void;
  /** The clock that dates the saved project. */
  readonly now?: () => Date;
}

/** The state to start with, whether it came from the autosave, and the messages to show after the first drawing. */
export interface Restored {
  readonly state: EditorState;
  readonly fromSave: boolean;
  readonly messages: readonly string[];
}

export interface Autosave {
  /** Reads the record: its state, or the initial state; a record that cannot be opened is first kept aside. */
  restore(): Restored;
  /** Tells the autosave of the current state; the very state it already has starts no save. */
  changed(st: EditorState): void;
  /** Writes a pending save at once (the page is closing). */
  flush(): void;
  /** Whether a change waits to be written. */
  readonly pending: boolean;
}

/** The state in a record's text, or undefined when it cannot be opened (damaged, foreign, newer). */
function stateOf(text: string): EditorState | undefined {
  try {
    const j: unknown = JSON.parse(text);
    if (typeof j !== 'object' || j === null || !('project' in j)) return undefined;
    return fromProject(j.project).state;
  } catch {
    return undefined;
  }
}

export function createAutosave(opt: AutosaveOptions): Autosave {
  const { storage, setTimer, clearTimer } = opt;
  const now = opt.now ?? (() => new Date());
  let given: EditorState | undefined;
  let written: EditorState | undefined;
  let timer: unknown;
  let armed = false;
  // Set when a record that cannot be opened could not be kept aside: then
  // nothing may overwrite it.
  let blocked = false;
  let toldFailure = false;

  const get = (key: string): string | null => {
    try {
      return storage.getItem(key);
    } catch {
      return null;
    }
  };

  function stop(): void {
    if (armed) clearTimer(timer);
    armed = false;
  }

  function write(): void {
    stop();
    const st = given;
    if (blocked || !st || st === written) return;
    try {
      storage.setItem(AUTOSAVE_KEY, JSON.stringify({ project: toProject(st, now()) }));
      written = st;
    } catch {
      // Storage full or refused: the editor goes on, the last good record stays.
      if (!toldFailure) opt.say?.(NOT_SAVED_MESSAGE);
      toldFailure = true;
    }
  }

  /** Keeps an unreadable record under the second key; false when that cannot be done without losing something. */
  function keepAside(text: string): boolean {
    const kept = get(ASIDE_KEY);
    if (kept === text) return true;
    if (kept !== null) return false;
    try {
      storage.setItem(ASIDE_KEY, text);
      return get(ASIDE_KEY) === text;
    } catch {
      return false;
    }
  }

  return {
    restore(): Restored {
      const text = get(AUTOSAVE_KEY);
      const saved = text === null ? undefined : stateOf(text);
      const state = saved ?? newState();
      given = written = state;
      if (saved) {
        const any = Object.keys(saved.recs).length > 0;
        return { state, fromSave: true, messages: any ? [BACK_MESSAGE] : [] };
      }
      if (text === null) return { state, fromSave: false, messages: [] };
      if (keepAside(text)) return { state, fromSave: false, messages: [ASIDE_MESSAGE] };
      blocked = true;
      return { state, fromSave: false, messages: [LEFT_MESSAGE] };
    },

    changed(st: EditorState): void {
      if (blocked || st === given) return;
      given = st;
      stop();
      timer = setTimer(write, SAVE_DELAY_MS);
      armed = true;
    },

    flush(): void {
      write();
    },

    get pending(): boolean {
      return !blocked && given !== undefined && given !== written;
    },
  };
}
