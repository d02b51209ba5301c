import { describe, it, expect, vi, afterEach } from 'vitest';
import type { EditorState } from '../core';
import { newState } from '../core';
import { History, redoMessage, redoTip, undoMessage, undoTip } from './history';
import {
  ASIDE_KEY, ASIDE_MESSAGE, AUTOSAVE_KEY, BACK_MESSAGE, LEFT_MESSAGE, NOT_SAVED_MESSAGE, createAutosave,
} from './autosave';
import type { KeyValueStore } from './autosave';
import { DEMO_MESSAGE, EMPTY_MESSAGE, demoState, loadDemo, startEmpty } from './demo';
import { addZone, renameZone } from './zones';
import { check } from './check';
import { toProject } from './project';

const named = (st: EditorState, name: string): EditorState => renameZone(st, 0, name);

describe('history', () => {
  it('keeps 300 steps of 301 changes; the first can no longer be undone', () => {
    const h = new History(newState());
    const states = [h.cur];
    for (let i = 1; i <= 301; i++) {
      h.commit(named(h.cur, `Z${i}`), `Change ${i}`);
      states.push(h.cur);
    }
    expect(h.past).toHaveLength(300);
    expect(h.past[0]!.label).toBe('Change 2');
    for (let i = 0; i < 300; i++) expect(h.undo()).toBe(`Change ${301 - i}`);
    expect(h.cur).toBe(states[1]);
    expect(h.undo()).toBeUndefined();
    expect(h.cur).toBe(states[1]);
    expect(h.future).toHaveLength(300);
  });

  it('walks back and forth, and a change after an undo empties the redo list', () => {
    const h = new History(newState());
    const a = named(h.cur, 'A');
    h.commit(a, 'Rename zone');
    const b = addZone(a, 'B');
    h.commit(b, 'New zone');
    expect(h.undo()).toBe('New zone');
    expect(h.cur).toBe(a);
    expect(redoTip(h)).toBe('Redo New zone (Ctrl+Y)');
    expect(h.redo()).toBe('New zone');
    expect(h.cur).toBe(b);
    expect(h.redo()).toBeUndefined();
    h.undo();
    h.commit(named(a, 'C'), 'Rename zone');
    expect(h.future).toEqual([]);
    expect(h.redo()).toBeUndefined();
    expect(h.past.map((s) => s.label)).toEqual(['Rename zone', 'Rename zone']);
  });

  it('adds no step and calls no listener for the very current state', () => {
    const h = new History(newState());
    const seen: (string | undefined)[] = [];
    h.listen((_, label) => seen.push(label));
    expect(h.commit(h.cur, 'Nothing')).toBe(false);
    expect(h.commit(renameZone(h.cur, 0, 'Channels'), 'Rename zone')).toBe(false);
    expect(h.past).toEqual([]);
    expect(seen).toEqual([]);
    expect(h.undo()).toBeUndefined();
    expect(seen).toEqual([]);
  });

  it('tells its listeners the state and the label, and none for a redraw', () => {
    const h = new History(newState());
    const seen: [EditorState, string | undefined][] = [];
    const stop = h.listen((st, label) => seen.push([st, label]));
    const a = named(h.cur, 'A');
    h.commit(a, 'Rename zone');
    h.undo();
    h.redraw();
    stop();
    h.redo();
    expect(seen.map(([, l]) => l)).toEqual(['Rename zone', 'Rename zone', undefined]);
    expect(seen[0]![0]).toBe(a);
  });

  it('words its messages and tool tips', () => {
    const h = new History(newState());
    expect([undoMessage(h.undo()), redoMessage(h.redo()), undoTip(h), redoTip(h)])
      .toEqual(['Nothing to undo', 'Nothing to redo', 'Undo (Ctrl+Z)', 'Redo (Ctrl+Y)']);
    h.commit(named(h.cur, 'A'), 'Rename zone');
    expect(undoTip(h)).toBe('Undo Rename zone (Ctrl+Z)');
    expect(undoMessage(h.undo())).toBe('Undone: Rename zone');
    expect(redoMessage(h.redo())).toBe('Redone: Rename zone');
  });
});

describe('the demo and the empty editor', () => {
  it('builds the demo as its table gives it', () => {
    const st = demoState();
    const zone = (i: number) => st.zones[i]!.members.map((id) => st.recs[id]!);
    expect(st.zones.map((z) => [z.name, z.members.length])).toEqual([['Calling', 6], ['GMRS', 23], ['DMR', 4], ['Digital', 5], ['Listen', 4]]);
    expect(Object.keys(st.recs)).toHaveLength(41);
    expect(st.zones[0]!.members[5]).toBe(st.zones[2]!.members[0]);
    const row = (i: number, k: number) => {
      const r = zone(i)[k]!;
      return [r.name, r.rx, r.tx, r.mode, r.wide, r.rxTone, r.txTone, r.power];
    };
    expect([row(0, 0), row(0, 2), row(0, 3), row(0, 4)]).toEqual([
      ['2M CALL', 146520000, 146520000, 0, true, 0, 0, 0],
      ['DEMO RPT', 146940000, 146340000, 0, true, 0, 1000, 0],
      ['DEMO RPT UHF', 442100000, 447100000, 0, true, 1318, 1318, 0],
      ['APRS', 144390000, 0, 0, true, 0, 0, 0],
    ]);
    expect([row(1, 0), row(1, 6), row(1, 7), row(1, 13), row(1, 14), row(1, 21), row(1, 22)]).toEqual([
      ['GMRS 1', 462562500, 462562500, 0, true, 0, 0, 0],
      ['GMRS 7', 462712500, 462712500, 0, true, 0, 0, 0],
      ['GMRS 8', 467562500, 467562500, 0, false, 0, 0, 1],
      ['GMRS 14', 467712500, 467712500, 0, false, 0, 0, 1],
      ['GMRS 15', 462550000, 462550000, 0, true, 0, 0, 0],
      ['GMRS 22', 462725000, 462725000, 0, true, 0, 0, 0],
      ['GMRS RPT 20', 462675000, 467675000, 0, true, 1413, 1413, 0],
    ]);
    expect(zone(2).map((r) => [r.name, r.rx, r.tx, r.cc, r.ts, r.tg, r.group, r.rxg])).toEqual([
      ['WORLDWIDE', 441e6, 446e6, 1, 1, 91, true, 1],
      ['USA', 441e6, 446e6, 1, 2, 3100, true, 0],
      ['PARROT', 441e6, 446e6, 1, 2, 9990, false, 0],
      ['DMR SIMPLEX', 441e6, 441e6, 1, 1, 99, true, 0],
    ]);
    expect(zone(2).every((r) => r.mode === 1)).toBe(true);
    expect(zone(3).map((r) => [r.name, r.mode, r.rx, r.tx])).toEqual([
      ['P25 DEMO', 3, 440.5e6, 445.5e6], ['NXDN DEMO', 2, 440.6e6, 440.6e6], ['YSF DEMO', 6, 144.8e6, 144.8e6],
      ['M17 DEMO', 7, 433475000, 433475000], ['D-STAR DEMO', 8, 145.67e6, 145.67e6],
    ]);
    expect(zone(4).map((r) => [r.name, r.mode, r.rx, r.tx])).toEqual([
      ['AIR GUARD', 100, 121.5e6, 0], ['WX 1', 0, 162.55e6, 0], ['WX 2', 0, 162.4e6, 0], ['6M SSB', 101, 50.125e6, 0],
    ]);
    expect(st.rxg[0]).toEqual({ name: 'WORLD', tgs: [91, 3100] });
    expect(st.mem.map((m) => [m.name, m.rx, m.tx])).toEqual([
      ['2M CALL', 146.52e6, 146.52e6], ['70CM CALL', 446e6, 446e6], ['GMRS 1', 462562500, 462562500]]);
    expect(st.memKnown).toBe(false);
    expect(st.own).toEqual([{ id: 9990, call: 'PARROT', name: 'Echo test' }]);
    expect(st.tgn.map((t) => [t.kind, t.num, t.name])).toEqual([
      [1, 91, 'Worldwide'], [1, 93, 'N. America'], [1, 3100, 'USA'], [2, 100, 'Dispatch'], [2, 200, 'Fire Tac 1']]);
    expect(check(st, 0).filter((p) => p.level === 'error')).toEqual([]);
  });

  it('commits each as one step, replacing the whole state', () => {
    const h = new History({ ...newState(), ident: { ...newState().ident, known: true, call: 'DL1ABC' } });
    expect(loadDemo(h)).toBe(DEMO_MESSAGE);
    expect(h.past.map((s) => s.label)).toEqual(['Load the demo']);
    expect(h.cur.ident.known).toBe(false);
    expect(startEmpty(h)).toBe(EMPTY_MESSAGE);
    expect(h.cur.zones.map((z) => z.name)).toEqual(['Channels']);
    expect(h.undo()).toBe('Start empty');
    expect(h.cur.zones).toHaveLength(5);
  });
});

/** Local storage in memory: counts writes, and fails them while `full` is set. */
class MemoryStore implements KeyValueStore {
  readonly items = new Map<string, string>();
  writes = 0;
  full = false;
  getItem(key: string): string | null {
    return this.items.get(key) ?? null;
  }
  setItem(key: string, value: string): void {
    if (this.full) throw new Error('QuotaExceededError');
    this.writes++;
    this.items.set(key, value);
  }
}

describe('autosave', () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  function setup(items: Record<string, string> = {}) {
    vi.useFakeTimers();
    const storage = new MemoryStore();
    for (const [k, v] of Object.entries(items)) storage.items.set(k, v);
    const said: string[] = [];
    const autosave = createAutosave({
      storage,
      setTimer: (fn, ms) => setTimeout(fn, ms),
      clearTimer: (t) => clearTimeout(t as ReturnType<typeof setTimeout>),
      say: (m) => said.push(m),
      now: () => new Date(Date.UTC(2025, 5, 1)),
    });
    const restored = autosave.restore();
    const h = new History(restored.state);
    h.listen((st) => autosave.changed(st));
    const savedNames = (): string[] => {
      const text = storage.getItem(AUTOSAVE_KEY);
      return text ? (JSON.parse(text) as { project: { zones: { name: string }[] } }).project.zones.map((z) => z.name) : [];
    };
    return { storage, said, autosave, restored, h, savedNames };
  }
  const record = (st: EditorState): string => JSON.stringify({ project: toProject(st) });

  it('starts empty and silent without a record', () => {
    const { restored, storage } = setup();
    expect(restored.fromSave).toBe(false);
    expect(restored.messages).toEqual([]);
    expect(restored.state.zones.map((z) => z.name)).toEqual(['Channels']);
    expect(storage.writes).toBe(0);
  });

  it('brings the last session back, and says so only when it holds a record', () => {
    const back = setup({ [AUTOSAVE_KEY]: record(demoState()) });
    expect(back.restored.fromSave).toBe(true);
    expect(back.restored.messages).toEqual([BACK_MESSAGE]);
    expect(back.restored.state.zones.map((z) => z.name)).toEqual(['Calling', 'GMRS', 'DMR', 'Digital', 'Listen']);
    const empty = setup({ [AUTOSAVE_KEY]: record(newState()) });
    expect(empty.restored.fromSave).toBe(true);
    expect(empty.restored.messages).toEqual([]);
  });

  it('writes once, 600 ms after the last of a burst of changes', () => {
    const { h, storage, savedNames } = setup();
    h.commit(named(h.cur, 'A'), 'Rename zone');
    vi.advanceTimersByTime(400);
    h.commit(named(h.cur, 'B'), 'Rename zone');
    vi.advanceTimersByTime(599);
    expect(storage.writes).toBe(0);
    vi.advanceTimersByTime(1);
    expect(storage.writes).toBe(1);
    expect(savedNames()).toEqual(['B']);
  });

  it('starts no save for an unchanged state', () => {
    const { h, storage, autosave } = setup();
    h.commit(h.cur, 'Nothing');
    autosave.changed(h.cur);
    h.redraw();
    expect(vi.getTimerCount()).toBe(0);
    expect(autosave.pending).toBe(false);
    autosave.flush();
    expect(storage.writes).toBe(0);
  });

  it('still saves when the page closes within 600 ms of a change', () => {
    const { h, storage, autosave, savedNames } = setup();
    h.commit(named(h.cur, 'Closing'), 'Rename zone');
    vi.advanceTimersByTime(100);
    expect(autosave.pending).toBe(true);
    autosave.flush();
    expect(savedNames()).toEqual(['Closing']);
    vi.advanceTimersByTime(1000);
    expect(storage.writes).toBe(1);
    expect(autosave.pending).toBe(false);
  });

  it('says once that the work could not be saved, and keeps working', () => {
    const { h, storage, said, savedNames } = setup();
    h.commit(named(h.cur, 'Kept'), 'Rename zone');
    vi.advanceTimersByTime(600);
    storage.full = true;
    for (const name of ['X', 'Y']) {
      h.commit(named(h.cur, name), 'Rename zone');
      vi.advanceTimersByTime(600);
    }
    expect(said).toEqual([NOT_SAVED_MESSAGE]);
    expect(savedNames()).toEqual(['Kept']);
    expect(h.cur.zones[0]!.name).toBe('Y');
    storage.full = false;
    h.commit(named(h.cur, 'Z'), 'Rename zone');
    vi.advanceTimersByTime(600);
    expect(savedNames()).toEqual(['Z']);
  });

  it('keeps a record it cannot open aside before anything overwrites it, and says so', () => {
    const newer = JSON.stringify({ project: { format: 'quelta-dm32-channel-manager', version: 2, zones: [] } });
    for (const text of ['{damaged', JSON.stringify({ something: 'else' }), newer, '']) {
      const { restored, storage, h, savedNames } = setup({ [AUTOSAVE_KEY]: text });
      expect(restored.messages).toEqual([ASIDE_MESSAGE]);
      expect(restored.state.zones.map((z) => z.name)).toEqual(['Channels']);
      expect(storage.getItem(ASIDE_KEY)).toBe(text);
      expect(storage.getItem(AUTOSAVE_KEY)).toBe(text);
      h.commit(named(h.cur, 'New'), 'Rename zone');
      vi.advanceTimersByTime(600);
      expect(savedNames()).toEqual(['New']);
      expect(storage.getItem(ASIDE_KEY)).toBe(text);
    }
  });

  it('takes the same record again when the kept-aside copy is already that record', () => {
    const { restored, storage } = setup({ [AUTOSAVE_KEY]: '{damaged', [ASIDE_KEY]: '{damaged' });
    expect(restored.messages).toEqual([ASIDE_MESSAGE]);
    expect(storage.writes).toBe(0);
  });

  it('never overwrites a kept-aside copy, nor a record it cannot keep aside', () => {
    const { restored, storage, h, autosave, said } = setup({ [AUTOSAVE_KEY]: '{second', [ASIDE_KEY]: '{first' });
    expect(restored.messages).toEqual([LEFT_MESSAGE]);
    h.commit(named(h.cur, 'New'), 'Rename zone');
    vi.advanceTimersByTime(600);
    autosave.flush();
    expect(storage.writes).toBe(0);
    expect([storage.getItem(AUTOSAVE_KEY), storage.getItem(ASIDE_KEY)]).toEqual(['{second', '{first']);
    expect(said).toEqual([]);
  });

  it('leaves an unreadable record alone when there is no room to keep it aside', () => {
    vi.useFakeTimers();
    const storage = new MemoryStore();
    storage.items.set(AUTOSAVE_KEY, '{damaged');
    storage.full = true;
    const autosave = createAutosave({ storage, setTimer: (f, ms) => setTimeout(f, ms), clearTimer: (t) => clearTimeout(t as ReturnType<typeof setTimeout>) });
    expect(autosave.restore().messages).toEqual([LEFT_MESSAGE]);
    storage.full = false;
    autosave.changed(addZone(newState(), 'X'));
    autosave.flush();
    expect(storage.getItem(AUTOSAVE_KEY)).toBe('{damaged');
    expect(storage.getItem(ASIDE_KEY)).toBeNull();
  });

  it('starts empty when the storage cannot even be read', () => {
    const autosave = createAutosave({
      storage: { getItem: () => { throw new Error('SecurityError'); }, setItem: () => { throw new Error('SecurityError'); } },
      setTimer: () => 0, clearTimer: () => undefined,
    });
    const r = autosave.restore();
    expect([r.fromSave, r.messages, r.state.zones.length]).toEqual([false, [], 1]);
  });
});
