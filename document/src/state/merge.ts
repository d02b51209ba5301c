// Merging talk group names and contacts that came with an import or a read
// into the state. Both give the very state they were given when nothing in it
// changes, so an import of names the editor already has adds no undo step.
import type { Contact, EditorState, TalkGroupName } from '../core';
import { LIM, TGN_KINDS, ascii, with_ } from '../core';

/** `mergeTgn`'s answer: the state, and how many new names found no room. */
export interface TgnMerged {
  readonly state: EditorState;
  readonly left: number;
}

const tgnAt = (kind: number, num: number): string => `${kind}:${num}`;

/** A name the radio can hold: a known kind, a number within it and a name left after cleaning. */
function usable(t: TalkGroupName): TalkGroupName | undefined {
  const kind = TGN_KINDS.find((k) => k.v === t.kind);
  const name = ascii(t.name, LIM.tgnName);
  if (!kind || !Number.isInteger(t.num) || t.num < 1 || t.num > kind.max || !name.trim()) return undefined;
  return { kind: t.kind, num: t.num, name };
}

/**
 * The names merged in list order: one with the kind and number of a name in
 * the state renames that entry in its place; a new one is appended while the
 * state holds fewer than 511; the rest are counted as left out. Entries the
 * radio could not hold at all (no kind, a number out of range, no name) are
 * passed over; the readers of files do not give them.
 */
export function mergeTgn(st: EditorState, list: readonly TalkGroupName[]): TgnMerged {
  let out: TalkGroupName[] | undefined;
  const at = new Map<string, number>();
  st.tgn.forEach((t, i) => {
    const key = tgnAt(t.kind, t.num);
    if (!at.has(key)) at.set(key, i);
  });
  let left = 0;
  for (const given of list) {
    const t = usable(given);
    if (!t) continue;
    const cur = out ?? st.tgn;
    const key = tgnAt(t.kind, t.num);
    const i = at.get(key);
    if (i !== undefined) {
      if (cur[i]!.name === t.name) continue;
      out ??= st.tgn.slice();
      out[i] = with_(cur[i]!, { name: t.name });
    } else if (cur.length < LIM.tgnN) {
      out ??= st.tgn.slice();
      at.set(key, out.length);
      out.push(t);
    } else {
      left++;
    }
  }
  return { state: out ? with_(st, { tgn: out }) : st, left };
}

const sameContact = (a: Contact, b: Contact): boolean => a.id === b.id && a.call === b.call && a.name === b.name;

/**
 * The contacts merged by ID: each, with its callsign cleaned to 7 characters
 * and its name to 14, replaces the contact with the same ID or is added; the
 * result is sorted by ID. Contacts without an ID from 1 to 16777215 cannot be
 * keyed and are passed over; contacts of the state that share an ID (new ones
 * still without one) all stay.
 */
export function mergeOwn(st: EditorState, list: readonly Contact[]): EditorState {
  const own = st.own.slice();
  const at = new Map<number, number>();
  own.forEach((c, i) => {
    if (!at.has(c.id)) at.set(c.id, i);
  });
  let changed = false;
  for (const given of list) {
    if (!Number.isInteger(given.id) || given.id < 1 || given.id > LIM.tgMax) continue;
    const c: Contact = { id: given.id, call: ascii(given.call, LIM.idCall), name: ascii(given.name, LIM.idName) };
    const i = at.get(c.id);
    if (i === undefined) {
      at.set(c.id, own.length);
      own.push(c);
      changed = true;
    } else if (!sameContact(own[i]!, c)) {
      own[i] = c;
      changed = true;
    }
  }
  if (!changed) return st;
  // A stable sort: contacts that share an ID keep their order.
  own.sort((a, b) => a.id - b.id);
  return with_(st, { own });
}
