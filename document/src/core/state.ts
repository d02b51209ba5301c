import type { BootPicture, Contact, Identity, Position, RadioZone, Rec, Repeater, RxList, Satellite, TalkGroupName, Zone } from './records';
import { LIM } from './limits';
import { newId } from './ids';
import { IDENT_DEFAULT } from './identity';

/**
 * Everything the user edits for one radio, as one value. It is never changed in
 * place: an operation returns a new state that shares every part it did not
 * change, or the very same state when nothing changed, so the undo history is a
 * plain list of earlier states. Every field is always present; "none" is
 * undefined.
 */
export interface EditorState {
  /** the zones in the radio's order; never empty in a committed state */
  readonly zones: readonly Zone[];
  /** every record a zone holds, each once, by identifier */
  readonly recs: Readonly<Record<string, Rec>>;
  /** the memories (the settings block's FM channels), at most 64 */
  readonly mem: readonly Rec[];
  /** the memories came from the radio or a project or were edited; only then are they written */
  readonly memKnown: boolean;
  /** the radio's own zones that are not the user's, from the last read: shown, never written or saved */
  readonly roz: readonly RadioZone[];
  /** exactly 16 DMR receive lists */
  readonly rxg: readonly RxList[];
  readonly ident: Identity;
  /** the user's own contacts, sorted by `id` */
  readonly own: readonly Contact[];
  /** talk group names, at most 511 */
  readonly tgn: readonly TalkGroupName[];
  /** bytes of the last read channel area carried into the next write: area name to hexadecimal text */
  readonly base: Readonly<Record<string, string>> | undefined;
  readonly rpt: readonly Repeater[];
  readonly sats: readonly Satellite[];
  /** the user's position */
  readonly where: Position | undefined;
  /** settings rows the user changed: row key to value index */
  readonly setEdits: Readonly<Record<string, number>>;
  /** further settings values: key to integer */
  readonly setExtra: Readonly<Record<string, number>>;
  /** the firmware version whose settings rows table applies */
  readonly setVer: string;
  readonly boot: BootPicture | undefined;
}

/** The initial state: one empty zone "Channels" and every list empty. */
export function newState(): EditorState {
  return {
    zones: [{ id: newId(), name: 'Channels', members: [] }],
    recs: {},
    mem: [],
    memKnown: false,
    roz: [],
    rxg: Array.from({ length: LIM.rxgLists }, () => ({ name: '', tgs: [] })),
    ident: IDENT_DEFAULT,
    own: [],
    tgn: [],
    base: undefined,
    rpt: [],
    sats: [],
    where: undefined,
    setEdits: {},
    setExtra: {},
    setVer: '1.3',
    boot: undefined,
  };
}

/**
 * Drops the records that no zone holds any more. The same state comes back
 * when every record still stands in some zone.
 */
export function gc(st: EditorState): EditorState {
  const held = new Set<string>();
  for (const z of st.zones) for (const id of z.members) held.add(id);
  const ids = Object.keys(st.recs);
  if (ids.every((id) => held.has(id))) return st;
  const recs: Record<string, Rec> = {};
  for (const id of ids) {
    const r = st.recs[id];
    if (r && held.has(id)) recs[id] = r;
  }
  return { ...st, recs };
}

/** The figures checked against the radio's limits. */
export interface Counts {
  readonly zones: number;
  /** distinct record identifiers in all zones */
  readonly recs: number;
  /** zone entries in all zones: a shared record counts once per entry */
  readonly members: number;
  readonly mem: number;
}

export function counts(st: EditorState): Counts {
  const ids = new Set<string>();
  let members = 0;
  for (const z of st.zones) {
    members += z.members.length;
    for (const id of z.members) ids.add(id);
  }
  return { zones: st.zones.length, recs: ids.size, members, mem: st.mem.length };
}
