// What the details panel shows for the selected rows, worked out without the
// page: the fields that apply to some of them with their common value or
// "mixed", and the notes on what their modes need elsewhere.
import { LIM, fmtFreq, modeInfo, toneText } from '../../core';
import type { EditorState, Rec } from '../../core';
import type { Choice } from '../../grid';
import { fieldApplies } from './cells';
import { CALL_CHOICES, CC_CHOICES, POWER_CHOICES, SQ_CHOICES, TS_CHOICES, WIDTH_CHOICES, modeChoices, rxgChoices } from './choices';
import { offsetText, txText } from './editors';
import type { Row, View } from './view';

/** A field of the panel; `value` is null when the rows differ ("mixed"). */
export interface DetailField {
  readonly key: string;
  readonly label: string;
  readonly kind: 'text' | 'select' | 'check';
  readonly value: string | number | boolean | null;
  readonly options?: readonly Choice[];
  /** the placeholder while the rows agree */
  readonly hint?: string;
  readonly max?: number;
  readonly tip?: string;
  /** a small badge after the label */
  readonly badge?: string;
  /** the tone suggestions */
  readonly tones?: boolean;
}

const YSF = 6;

/**
 * The value all the rows share as `of` shows it, or null when they differ; the
 * rows are compared by the field itself, `raw`, and only the first is shown.
 */
function common<T>(rows: readonly Row[], raw: (r: Rec) => unknown, of: (r: Rec) => T): T | null {
  const first = rows[0];
  if (!first) return null;
  const v = raw(first.rec);
  return rows.every((r) => raw(r.rec) === v) ? of(first.rec) : null;
}

interface Spec {
  readonly key: string;
  /** the record's own value, compared between rows (`value` by default) */
  readonly raw?: (r: Rec) => unknown;
  readonly kind: DetailField['kind'];
  readonly label: string | ((rows: readonly Row[]) => string);
  readonly value: (r: Rec) => string | number | boolean;
  readonly options?: (st: EditorState, rows: readonly Row[]) => readonly Choice[];
  readonly hint?: string | ((rows: readonly Row[]) => string);
  readonly more?: Partial<DetailField>;
}

const allYsf = (rows: readonly Row[]): boolean => rows.every((r) => r.rec.mode === YSF);
const someYsf = (rows: readonly Row[]): boolean => rows.some((r) => r.rec.mode === YSF);

const SPECS: readonly Spec[] = [
  { key: 'name', kind: 'text', label: 'Name', value: (r) => r.name },
  { key: 'rx', kind: 'text', label: 'RX MHz', raw: (r) => r.rx, value: (r) => fmtFreq(r.rx), hint: 'MHz' },
  { key: 'tx', kind: 'text', label: 'TX MHz', raw: (r) => r.tx, value: txText, hint: 'blank = RX' },
  { key: 'offset', kind: 'text', label: 'Offset', value: offsetText, hint: '+600, -5, simplex', more: { tip: '+600 (kHz), -5 (MHz), simplex, or off for receive only' } },
  { key: 'mode', kind: 'select', label: 'Mode', value: (r) => r.mode, options: (_st, rows) => modeChoices(rows.find((r) => modeInfo(r.rec.mode).other)?.rec) },
  { key: 'wide', kind: 'select', label: 'Width', value: (r) => (r.wide ? 1 : 0), options: () => WIDTH_CHOICES },
  { key: 'rxTone', kind: 'text', label: 'RX tone', raw: (r) => r.rxTone, value: (r) => toneText(r.rxTone), hint: 'none', more: { tones: true } },
  { key: 'txTone', kind: 'text', label: 'TX tone', raw: (r) => r.txTone, value: (r) => toneText(r.txTone), hint: 'none', more: { tones: true } },
  { key: 'cc', kind: 'select', label: 'Color code', value: (r) => r.cc, options: () => CC_CHOICES },
  { key: 'ts', kind: 'select', label: 'Timeslot', value: (r) => r.ts, options: () => TS_CHOICES },
  {
    key: 'tg', kind: 'text', raw: (r) => r.tg, value: (r) => (r.tg ? String(r.tg) : ''),
    label: (rows) => (allYsf(rows) ? 'DG-ID' : someYsf(rows) ? 'TG / ID / DG-ID' : 'TG / ID'),
    hint: (rows) => (allYsf(rows) ? '1-99, empty: the radio\'s' : '91'),
  },
  { key: 'group', kind: 'select', label: 'Call', value: (r) => (r.group ? 1 : 0), options: () => CALL_CHOICES },
  { key: 'rxg', kind: 'select', label: 'RX list', value: (r) => r.rxg, options: (st) => rxgChoices(st) },
  { key: 'power', kind: 'select', label: 'Power', value: (r) => r.power, options: () => POWER_CHOICES },
  { key: 'sq', kind: 'select', label: 'Squelch', value: (r) => r.sq, options: () => SQ_CHOICES },
  { key: 'skip', kind: 'check', label: 'Skip in scans', value: (r) => r.skip, more: { badge: '1.3', tip: 'Saved now; used from Quelta 1.3 on (1.2 ignores it)' } },
];

/** Every key the panel can show, in its order. */
export const DETAIL_KEYS: readonly string[] = SPECS.map((s) => s.key);

/** The fields that apply to at least one of the rows, each with the rows' common value or null. */
export function detailFields(st: EditorState, view: View, rows: readonly Row[]): DetailField[] {
  const mem = view.kind === 'mem';
  // Which fields apply goes by mode, and a selection holds few modes.
  const byMode = new Map<number, Row[]>();
  for (const r of rows) {
    const list = byMode.get(r.rec.mode);
    if (list) list.push(r);
    else byMode.set(r.rec.mode, [r]);
  }
  const groups = [...byMode.values()];
  const out: DetailField[] = [];
  for (const s of SPECS) {
    if (s.key === 'offset' && rows.length !== 1) continue;
    const using = s.key === 'mode' ? (mem ? [] : rows)
      : groups.length === 1 ? (fieldApplies(s.key, rows[0]!.rec, mem) ? rows : [])
        : groups.filter((g) => fieldApplies(s.key, g[0]!.rec, mem)).flat();
    if (!using.length) continue;
    const value = s.key === 'skip' ? using.every((r) => r.rec.skip) : common(using, s.raw ?? s.value, s.value);
    out.push({
      key: s.key, kind: s.kind, value,
      label: typeof s.label === 'function' ? s.label(using) : s.label,
      ...(s.options ? { options: s.options(st, using) } : {}),
      ...(s.hint ? { hint: typeof s.hint === 'function' ? s.hint(using) : s.hint } : {}),
      ...(s.key === 'name' ? { max: mem ? LIM.memName : LIM.chName } : {}),
      ...s.more,
    });
  }
  return out;
}

const MEM_NOTE = 'Memories: FM only, 136-174 and 400-480 MHz, names up to 11 characters.';
const RO_NOTE = 'Read only: one of the radio\'s own zones. Copy channels to a zone of yours to change them.';

/** A row's note on what its mode needs elsewhere (the identity is on the Settings tab), or none. */
function modeNote(r: Rec): string | null {
  const info = modeInfo(r.mode);
  if (info.other) return `A mode from a newer Quelta (${r.mode - 1000}): kept as it is, 1.2 plays it as FM.`;
  if (info.rxOnly) return `${info.label} is receive only on the DM-32.`;
  switch (r.mode) {
    case 1: return 'DMR sends your DMR ID (Settings tab). No talk group: the radio calls 9.';
    case 3: return 'P25 sends the NAC and talk group set on the Settings tab (one for every P25 channel) with your DMR ID. Talk group names: Talk groups tab (Quelta 1.3).';
    case 2: case 4: return 'NXDN uses your NXDN ID, talk group and RAN from the Settings tab.';
    case 6: case 7: case 8: return `${info.label} sends your callsign (Settings tab).`;
    default: return null;
  }
}

/** The notes, each once, in the order first met over the rows; a radio zone's note once. */
export function detailNotes(view: View, rows: readonly Row[]): string[] {
  const out = new Set<string>();
  for (const r of rows) {
    const note = view.kind === 'mem' ? MEM_NOTE : modeNote(r.rec);
    if (note) out.add(note);
    if (view.kind === 'ro') out.add(RO_NOTE);
  }
  return [...out];
}
