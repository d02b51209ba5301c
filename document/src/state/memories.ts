import type { EditorState, Rec } from '../core';
import { LIM, ascii, copyRec, newRec, with_ } from '../core';
import type { RecChanges } from './members';
import type { Placed } from './positions';
import { changed, insertAt, moveBy, reorder, validPositions } from './positions';
import { sortList } from './sort';

/**
 * A memory made from a channel: name cleaned to 11 characters, frequencies and
 * width kept, tones kept only from FM and other modes; every other field at
 * its default, with a new identifier.
 */
export function memFit(r: Rec): Rec {
  const tones = r.mode === 0 || r.mode >= 1000;
  return newRec({
    name: ascii(r.name, LIM.memName), rx: r.rx, tx: r.tx, wide: r.wide,
    rxTone: tones ? r.rxTone : 0, txTone: tones ? r.txTone : 0,
  });
}

/**
 * Inserts the records into the memories before `at` (at the end when missing
 * or past it). A record whose identifier no memory has is taken as it is, any
 * other as a copy with a new identifier.
 */
export function memInsert(st: EditorState, at: number | undefined, list: readonly Rec[]): Placed {
  if (!list.length) return { state: st, positions: [] };
  const ids = new Set(st.mem.map((r) => r.id));
  const add = list.map((r) => {
    const r2 = r.id && !ids.has(r.id) ? r : copyRec(r);
    ids.add(r2.id);
    return r2;
  });
  const i = insertAt(at, st.mem.length);
  const mem = [...st.mem.slice(0, i), ...add, ...st.mem.slice(i)];
  return { state: with_(st, { mem, memKnown: true }), positions: add.map((_, k) => i + k) };
}

export function memRemove(st: EditorState, positions: readonly number[]): EditorState {
  const drop = new Set(validPositions(positions, st.mem.length));
  if (!drop.size) return st;
  return with_(st, { mem: st.mem.filter((_, i) => !drop.has(i)), memKnown: true });
}

/** As `moveMembers`, on the memories; the order alone does not make them known. */
export function memMove(st: EditorState, positions: readonly number[], dir: number): Placed {
  const m = moveBy(st.mem, positions, dir);
  return { state: m.list ? with_(st, { mem: m.list }) : st, positions: m.positions };
}

/** As `updateRecs`, on the memories at those positions; they become known only when one changed. */
export function memUpdate(st: EditorState, positions: readonly number[], fn: RecChanges): EditorState {
  let mem: Rec[] | undefined;
  for (const p of validPositions(positions, st.mem.length)) {
    const r = st.mem[p]!;
    const r2 = changed(r, fn);
    if (r2 === r) continue;
    mem ??= st.mem.slice();
    mem[p] = r2;
  }
  return mem ? with_(st, { mem, memKnown: true }) : st;
}

export function memSort(st: EditorState, key: string, desc = false): EditorState {
  const mem = reorder(st.mem, sortList(st.mem, key, desc));
  return mem ? with_(st, { mem }) : st;
}
