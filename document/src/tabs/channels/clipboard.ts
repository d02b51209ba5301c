// Rows through the system clipboard: copied as the product's CSV layout in the
// tab-separated form spreadsheets put on the clipboard and take from it, and
// pasted back from this table (exact copies) or from any spreadsheet (read as
// a channel file).
import { LIM, counts, copyRec, newRec } from '../../core';
import type { EditorState, Rec } from '../../core';
import { QUELTA_HEADER, queltaLine, tsvText } from '../../csv';
import { insertRecs, memFit, memInsert, previewFrom } from '../../state';
import { plural } from '../../ui';
import { CHANNELS_FULL, MEMORIES_FULL, type Outcome, told } from './outcome';
import { isFmLike } from './patch';
import { needZone } from './row-actions';
import type { Row, View } from './view';

/** The text last put on the clipboard from the table, and the records it came from. */
export interface ClipMemory {
  readonly text: string;
  readonly recs: readonly Rec[];
}

export const NOTHING_TO_PASTE = 'Nothing to paste: copy rows here, or from a spreadsheet with column names (Name, RX MHz, ...).';

/** The zone name copied rows carry: the zone's own, "Memories", or "Copied" from All channels and a radio zone. */
function copiedZone(st: EditorState, view: View): string {
  if (view.kind === 'zone') return st.zones[view.zi]?.name || 'Zone';
  return view.kind === 'mem' ? 'Memories' : 'Copied';
}

/** The rows as a one-zone export of the product's layout, tab-separated, CR LF after every line. */
export function copyText(st: EditorState, view: View, rows: readonly Row[]): string {
  const zone = copiedZone(st, view);
  return tsvText([QUELTA_HEADER, ...rows.map((r) => queltaLine(zone, r.rec))]);
}

/** The two texts are one, line breaks written either way. */
const sameText = (a: string, b: string): boolean => a.replace(/\r/g, '') === b.replace(/\r/g, '');

/** The channels of pasted text, read by the import preview as a file named "clipboard.csv": none when it holds none. */
export function readPasted(text: string): Rec[] {
  const preview = previewFrom([{ name: 'clipboard.csv', bytes: new TextEncoder().encode(text) }]);
  return preview.channels.map((c) => newRec({ ...c.rec, id: '' }));
}

/** What a paste brings: copies of the remembered records when the text is the one copied here, else what the text reads as. */
export function pastedRecs(text: string, memory: ClipMemory | null): Rec[] {
  if (memory && sameText(text, memory.text)) return memory.recs.map((r) => copyRec(r));
  return readPasted(text);
}

/**
 * The records pasted into the view right before position `at` (the end when
 * undefined): into the Memories only the FM ones, each fitted to a Memory, as
 * many as there is room for; into a zone as many as the radio has room for.
 */
export function pasteInto(st: EditorState, view: View, at: number | undefined, recs: readonly Rec[]): Outcome {
  const no = needZone(view, 'paste');
  if (no) return no;
  if (!recs.length) return told(NOTHING_TO_PASTE);
  if (view.kind === 'mem') {
    const room = LIM.memN - st.mem.length;
    if (room <= 0) return told(MEMORIES_FULL);
    const take = recs.filter(isFmLike).slice(0, room).map(memFit);
    if (!take.length) return told('Memories are FM channels: none of these is FM.');
    const p = memInsert(st, at, take);
    const left = recs.length - take.length;
    return {
      state: p.state, label: `Paste ${plural(take.length, 'memory', 'memories')}`, select: p.positions,
      ...(left ? { say: `${left} left out: Memories hold 64 FM channels.`, look: 'bad' as const, noUndo: true } : {}),
    };
  }
  if (view.kind !== 'zone') return told(NOTHING_TO_PASTE);
  const room = LIM.recs - counts(st).recs;
  if (room <= 0) return told(CHANNELS_FULL);
  const take = recs.slice(0, room);
  const p = insertRecs(st, view.zi, at, take);
  const left = recs.length - take.length;
  return {
    state: p.state, label: `Paste ${plural(take.length, 'channel')}`, select: p.positions,
    ...(left ? { say: `${left} left out: the radio holds 4,000 channels.`, look: 'bad' as const, noUndo: true } : {}),
  };
}

/** What the table does with the window's clipboard events, while it has the focus. */
export interface ClipboardHandlers {
  /** the table has the focus on its tab, and no cell editor is open */
  active(): boolean;
  /** the text to put on the clipboard, or null when nothing is copied */
  copy(): string | null;
  cut(): string | null;
  paste(text: string): void;
}

/** Listens for copy, cut and paste on the page; the removal stops it. */
export function listenClipboard(doc: Document, h: ClipboardHandlers): () => void {
  const put = (e: ClipboardEvent, text: string | null): void => {
    if (text === null) return;
    e.clipboardData?.setData('text/plain', text);
    e.preventDefault();
  };
  const copy = (e: ClipboardEvent): void => {
    if (h.active()) put(e, h.copy());
  };
  const cut = (e: ClipboardEvent): void => {
    if (h.active()) put(e, h.cut());
  };
  const paste = (e: ClipboardEvent): void => {
    if (!h.active()) return;
    e.preventDefault();
    h.paste(e.clipboardData?.getData('text/plain') ?? '');
  };
  doc.addEventListener('copy', copy);
  doc.addEventListener('cut', cut);
  doc.addEventListener('paste', paste);
  return () => {
    doc.removeEventListener('copy', copy);
    doc.removeEventListener('cut', cut);
    doc.removeEventListener('paste', paste);
  };
}
