// One edit applied to some rows, from the table or the details panel: only
// where the field applies, refused as a whole when any row refuses the value,
// and one step in the history labelled with the field's title.
import { modeLabel } from '../../core';
import type { EditorState, Rec } from '../../core';
import type { EditValue } from '../../grid';
import { memUpdate, updateRecs } from '../../state';
import { plural } from '../../ui';
import { fieldApplies } from './cells';
import { type Change, type EditContext, patchFor } from './patch';
import type { Row, View } from './view';

export const READ_ONLY = 'This zone is the radio\'s own, read only. Copy its channels to a zone of yours: Copy / move, drag them onto a zone, or Copy as a zone of mine.';
const MEM_FM = 'Memories are FM channels.';

/** What an edit came to: a new state to commit with its label and notes, or a message and no change. */
export type EditResult =
  | { readonly kind: 'change'; readonly state: EditorState; readonly label: string; readonly notes: readonly string[]; readonly rows: number }
  | { readonly kind: 'told'; readonly message: string };

/** Whether a field can be edited on a row of this view: Mode everywhere but in the Memories, the rest where it applies. */
export const editable = (key: string, r: Rec, view: View): boolean =>
  view.kind !== 'ro' && (key === 'mode' ? view.kind !== 'mem' : fieldApplies(key, r, view.kind === 'mem'));

/**
 * The one operation every cell and panel edit commits through: the records'
 * fields changed, the zones' records by identifier (a shared record changes
 * in every zone), the Memories by position.
 */
export function changeRecords(st: EditorState, view: View, rows: readonly Row[], changes: ReadonlyMap<number, Partial<Rec>>): EditorState {
  if (view.kind === 'mem') {
    const byRec = new Map(rows.map((r, i) => [r.rec, changes.get(i)]));
    return memUpdate(st, rows.map((r) => r.pos), (r) => byRec.get(r));
  }
  const byId = new Map(rows.map((r, i) => [r.id, changes.get(i)]));
  return updateRecs(st, rows.map((r) => r.id), (r) => byId.get(r.id));
}

/**
 * Applies a value to the field `key` of `rows`: refused (a `fail`) as a whole
 * when any row refuses it, told when no row uses the field, else the new state
 * with its step label, "Title" or "Title (3 channels)", and the auto offset notes.
 */
export function applyEdit(st: EditorState, view: View, rows: readonly Row[], key: string, value: EditValue, title: string,
  ctx: Omit<EditContext, 'st' | 'mem'>): EditResult {
  if (view.kind === 'ro') return { kind: 'told', message: READ_ONLY };
  const kept = rows.filter((r) => editable(key, r.rec, view));
  if (!kept.length) {
    if (key === 'mode' && view.kind === 'mem') return { kind: 'told', message: MEM_FM };
    const whose = rows.length > 1 ? 'these channels' : `${modeLabel(rows[0]?.rec.mode ?? 0)} channels`;
    return { kind: 'told', message: `That field isn't used by ${whose}.` };
  }
  const c: EditContext = { ...ctx, st, mem: view.kind === 'mem' };
  // Every row is read first: one refusal and nothing changes.
  const made: Change[] = kept.map((r) => patchFor(key, value, r.rec, c));
  const changes = new Map(made.map((m, i) => [i, m.patch]));
  const next = changeRecords(st, view, kept, changes);
  const label = kept.length > 1 ? `${title} (${plural(kept.length, 'channel')})` : title;
  const notes = made.flatMap((m) => (m.note ? [m.note] : []));
  return { kind: 'change', state: next, label, notes, rows: kept.length };
}

/** The toast of an edit's auto offset notes: the first, and how many channels had one. */
export const notesMessage = (notes: readonly string[]): string =>
  (notes.length > 1 ? `${notes[0]} (${plural(notes.length, 'channel')})` : notes[0] ?? '');

/** Why a cell does not open its editor: the read-only zone, the Memories' mode, or a field the channel's mode does not use. */
export function whyNot(key: string, title: string, r: Rec | undefined, view: View): string | null {
  if (key === 'num' || key === 'zones') return null;
  if (view.kind === 'ro') return READ_ONLY;
  if (key === 'mode' && view.kind === 'mem') return MEM_FM;
  return `${title} isn't used by ${modeLabel(r?.mode ?? 0)} channels.`;
}
