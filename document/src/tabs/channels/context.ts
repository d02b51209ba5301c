// What every drawn cell looks things up in, built once per state rather than
// per cell: the zones holding each record, the contacts' callsigns by ID.
import type { Contact, EditorState, Zone } from '../../core';
import type { RadioIdRow } from '../../image';
import { outside } from '../../jobs';
import type { ProblemIndex } from '../../state';
import type { View } from './view';

export interface DrawContext {
  readonly st: EditorState;
  readonly view: View;
  readonly ix: ProblemIndex;
  /** the indexes of the user's zones that hold each record, ascending */
  readonly zonesOf: ReadonlyMap<string, readonly number[]>;
  /** the callsign (else the name) of the contact with an ID: your own first, then the RadioID list's */
  readonly contact: (id: number) => string;
}

const byZones = new WeakMap<readonly Zone[], Map<string, number[]>>();
const byOwn = new WeakMap<readonly Contact[], Map<number, string>>();
const byList = new WeakMap<readonly RadioIdRow[], Map<number, string>>();

/** The zones that hold each record, worked out once per zone list. */
function zonesOfRecs(zones: readonly Zone[]): ReadonlyMap<string, readonly number[]> {
  let m = byZones.get(zones);
  if (!m) {
    m = new Map();
    zones.forEach((z, zi) => {
      for (const id of z.members) {
        const list = m!.get(id);
        if (!list) m!.set(id, [zi]);
        else if (list[list.length - 1] !== zi) list.push(zi);
      }
    });
    byZones.set(zones, m);
  }
  return m;
}

/** The contacts' callsigns by ID, worked out once per contact list; the first of an ID wins. */
function contactNames(own: readonly Contact[]): ReadonlyMap<number, string> {
  let m = byOwn.get(own);
  if (!m) {
    m = new Map();
    for (const c of own) if (c.id > 0 && !m.has(c.id)) m.set(c.id, c.call || c.name);
    byOwn.set(own, m);
  }
  return m;
}

/** The RadioID list's callsigns (else names) by ID, worked out once per list, and only when a private call is drawn. */
function listNames(rows: readonly RadioIdRow[]): ReadonlyMap<number, string> {
  let m = byList.get(rows);
  if (!m) {
    m = new Map();
    for (const r of rows) if (!m.has(r.id)) m.set(r.id, r.call || r.name);
    byList.set(rows, m);
  }
  return m;
}

export function drawContext(st: EditorState, view: View, ix: ProblemIndex): DrawContext {
  const own = contactNames(st.own);
  const rows = outside.radioIds.rows;
  return {
    st, view, ix, zonesOf: zonesOfRecs(st.zones),
    contact: (id) => own.get(id) ?? (rows.length ? listNames(rows).get(id) ?? '' : ''),
  };
}
