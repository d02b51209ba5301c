// The editing operations of the Settings and Studio tabs: settings rows, the other
// values kept beside them, the identity and the version the rows are shown for.
// Each gives a new state (or the very state it was given when nothing changes)
// with the step's label, or the one sentence that says why a value is refused.
import { type EditorState, type Identity, IDENT_NUMBERS, type IdentNumber, with_ } from '../core';
import { EXTRA, type ExtraEntry, type SetRow, type SetTable, SETDATA, TRIM_PP, readExtra, setRowValue, setTable, setVerFrom } from '../settings';

/** The radio's settings block and the rows table version it was read with. */
export interface RadioBlock {
  readonly block: Uint8Array;
  readonly ver: string | undefined;
}

/** A change ready to commit, or the sentence that refuses it. */
export type Edit = { readonly next: EditorState; readonly label: string } | { readonly error: string };

/** The version whose rows apply when the chosen one has no table. */
export const FALLBACK_VER = '1.3';

/** Every version with a rows table, newest first. */
export const SET_VERSIONS: readonly string[] = Object.keys(SETDATA).sort((a, b) => (setVerFrom(a, b) ? -1 : 1));

/** The rows table for a chosen version (1.3's when it has none). */
export const rowsTable = (ver: string): SetTable => setTable(ver) ?? (setTable(FALLBACK_VER) as SetTable);

/** The read block when it follows the table's version, else none. */
export const blockFor = (table: SetTable, read: RadioBlock | undefined): Uint8Array | undefined =>
  read && read.ver === table.label ? read.block : undefined;

/** A row's value now: its edit, else the read block's, else its default. */
export function rowNow(st: EditorState, row: SetRow, block: Uint8Array | undefined): number {
  const e = st.setEdits[row.key];
  if (e !== undefined && e >= 0 && e < row.n) return e;
  return block ? (setRowValue(rowsTable(st.setVer), block, row.key) ?? row.def) : row.def;
}

/** The rows to show in groups as the radio groups them: each row once, empty groups left out, "More" for the rest. */
export function rowGroups(table: SetTable): { readonly name: string; readonly rows: readonly SetRow[] }[] {
  const seen = new Set<number>();
  const out: { name: string; rows: SetRow[] }[] = [];
  const take = (ids: readonly number[]): SetRow[] => {
    const rows: SetRow[] = [];
    for (const id of ids) {
      const r = table.rows[id];
      if (!r || r.n === 0 || seen.has(id)) continue;
      seen.add(id);
      rows.push(r);
    }
    return rows;
  };
  for (const g of table.groups) {
    const rows = take(g.rows);
    if (rows.length) out.push({ name: g.name, rows });
  }
  const rest = take(table.rows.map((r) => r.id));
  if (rest.length) out.push({ name: 'More', rows: rest });
  return out;
}

/** Row edits plus other-value edits. */
export const settingsChanges = (st: EditorState): number => Object.keys(st.setEdits).length + Object.keys(st.setExtra).length;

const without = <V>(m: Readonly<Record<string, V>>, key: string): Readonly<Record<string, V>> => {
  const { [key]: _gone, ...rest } = m;
  return rest;
};

/** Sets a row to value index `v`; setting it back to what the read block holds removes the edit. */
export function setRow(st: EditorState, key: string, v: number, read: RadioBlock | undefined): Edit {
  const table = rowsTable(st.setVer);
  const row = table.rows.find((r) => r.key === key);
  if (!row || row.n === 0 || !Number.isInteger(v) || v < 0 || v >= row.n) return { error: 'Quelta ' + table.label + ' has no such value for ' + key + '.' };
  const block = blockFor(table, read);
  const label = row.name + ': ' + row.values[v];
  const same = block !== undefined && setRowValue(table, block, key) === v;
  if (same) return { next: key in st.setEdits ? with_(st, { setEdits: without(st.setEdits, key) }) : st, label };
  return { next: st.setEdits[key] === v ? st : with_(st, { setEdits: { ...st.setEdits, [key]: v } }), label };
}

/** The other values the chosen version has (a value with a first version from that version on). */
export const extrasFor = (ver: string): readonly ExtraEntry[] => {
  const label = rowsTable(ver).label;
  return EXTRA.filter((e) => e.from === undefined || setVerFrom(label, e.from));
};

/** Sets another value from its box's text: empty removes the edit, a value equal to the read block's too. */
export function setExtraText(st: EditorState, key: string, text: string, read: RadioBlock | undefined): Edit {
  const e = EXTRA.find((x) => x.key === key);
  if (!e) return { error: 'Unknown setting ' + key + '.' };
  const t = text.trim();
  if (t === '') return { next: key in st.setExtra ? with_(st, { setExtra: without(st.setExtra, key) }) : st, label: e.label + ': as on the radio' };
  const v = /^-?\d+$/.test(t) ? Number(t) : NaN;
  if (!Number.isSafeInteger(v) || v < e.min || v > e.max) return { error: e.label + ': ' + e.min + ' to ' + e.max };
  const block = blockFor(rowsTable(st.setVer), read);
  if (block !== undefined && readExtra(e, block) === v) {
    return { next: key in st.setExtra ? with_(st, { setExtra: without(st.setExtra, key) }) : st, label: e.label };
  }
  return { next: st.setExtra[key] === v ? st : with_(st, { setExtra: { ...st.setExtra, [key]: v } }), label: e.label };
}

/** The identity form's fields, in the order shown. */
export type IdentKey = 'call' | IdentNumber;

export interface IdentFieldView {
  readonly key: IdentKey;
  readonly label: string;
  readonly hint: string;
}

export const DMR_ID_HINT = 'Your 7-digit ID from the RadioID registry (P25 uses it too)';
export const P25_OFF_HINT = 'Save a setting on the radio once (any Settings row), then P25 takes these';

const HINTS: Readonly<Record<IdentKey, string>> = {
  call: 'Up to 9 letters and digits (APRS, M17, D-STAR, YSF, talker alias)',
  ssid: '0-15',
  dmrId: DMR_ID_HINT,
  nxdnId: '1-65519',
  nxdnTg: '1-65519',
  nxdnRan: '0-63',
  p25Nac: 'Hex, 000-FFF (293 is the usual)',
  p25Tg: '1-65535',
};

export const IDENT_FORM: readonly IdentFieldView[] = [
  { key: 'call', label: 'Callsign', hint: HINTS.call },
  ...IDENT_NUMBERS.map((f) => ({ key: f.key, label: f.label, hint: HINTS[f.key] })),
];

/** A callsign as typed, as the radio keeps it: upper case, letters and digits only, at most 9. */
export const cleanCall = (s: string): string => s.toUpperCase().replace(/[^A-Z0-9]/g, '').slice(0, 9);

/** The identity value a box's text stands for, or undefined when the text breaks the field's rule. */
export function identValue(key: IdentKey, text: string): string | number | undefined {
  if (key === 'call') return cleanCall(text);
  const t = text.trim();
  if (key === 'p25Nac') return /^[0-9a-fA-F]{1,3}$/.test(t) ? parseInt(t, 16) : undefined;
  if (t !== '' && !/^\d+$/.test(t)) return undefined;
  const v = t === '' ? 0 : Number(t);
  const f = IDENT_NUMBERS.find((x) => x.key === key);
  return f && v <= f.max ? v : undefined;
}

/** The text a box shows for an identity value. */
export const identText = (key: IdentKey, id: Identity): string =>
  key === 'call' ? id.call : key === 'p25Nac' ? id.p25Nac.toString(16).toUpperCase().padStart(3, '0') : String(id[key]);

/** Sets an identity field from its box's text; the identity becomes known. */
export function setIdent(st: EditorState, key: IdentKey, text: string): Edit {
  const f = IDENT_FORM.find((x) => x.key === key);
  if (!f) return { error: 'Unknown identity field ' + key + '.' };
  const v = identValue(key, text);
  if (v === undefined) return { error: f.label + ': ' + f.hint };
  const label = 'Edit ' + f.label;
  if (st.ident.known && st.ident[key] === v) return { next: st, label };
  return { next: with_(st, { ident: { ...st.ident, [key]: v, known: true } }), label };
}

/** A trim value index as tenths of a ppm, for either form of the row. */
const trimTenths = (row: SetRow, v: number): number => (row.n === 11 ? (TRIM_PP[v] ?? 0) * 10 : v - 50);

/** The index in `to` of the value `v` of `from`: by its label, the frequency trim by its ppm. */
function carried(from: SetRow, to: SetRow, v: number): number | undefined {
  if (from.key === 'SET_TRIM') {
    const t = trimTenths(from, v);
    if (to.n !== 11) return t >= -50 && t <= 50 ? t + 50 : undefined;
    const i = t % 10 === 0 ? TRIM_PP.indexOf(t / 10) : -1;
    return i < 0 ? undefined : i;
  }
  const text = from.values[v];
  if (text === undefined) return undefined;
  const i = to.values.indexOf(text);
  return i < 0 ? undefined : i;
}

/**
 * Row edits made for version `from`, carried to version `to` by their value's
 * label (the trim by its ppm): value lists differ between versions, so an index
 * alone would mean another value there. Edits the new version lacks are dropped.
 */
export function carryEdits(edits: Readonly<Record<string, number>>, from: string, to: string): { edits: Record<string, number>; dropped: number } {
  const a = rowsTable(from);
  const b = rowsTable(to);
  const out: Record<string, number> = {};
  let dropped = 0;
  for (const [key, v] of Object.entries(edits)) {
    const ra = a.rows.find((r) => r.key === key);
    const rb = b.rows.find((r) => r.key === key);
    const i = ra && rb && rb.n > 0 ? (a === b ? (v >= 0 && v < rb.n ? v : undefined) : carried(ra, rb, v)) : undefined;
    if (i === undefined) dropped++;
    else out[key] = i;
  }
  return { edits: out, dropped };
}

/** Shows the rows of another version; edits it cannot hold are left out and counted. */
export function chooseVersion(st: EditorState, ver: string): { next: EditorState; label: string; dropped: number } {
  const label = 'Settings for Quelta ' + ver;
  if (ver === st.setVer) return { next: st, label, dropped: 0 };
  const rows = carryEdits(st.setEdits, st.setVer, ver);
  const keep = new Set(extrasFor(ver).map((e) => e.key));
  const extra = Object.fromEntries(Object.entries(st.setExtra).filter(([k]) => keep.has(k)));
  const dropped = rows.dropped + Object.keys(st.setExtra).length - Object.keys(extra).length;
  return { next: with_(st, { setVer: ver, setEdits: rows.edits, setExtra: extra }), label, dropped };
}

/** Every row and other-value edit gone. */
export const discardSettings = (st: EditorState): EditorState =>
  settingsChanges(st) === 0 ? st : with_(st, { setEdits: {}, setExtra: {} });

/**
 * The row edits to write to a radio whose rows table is `radioVer`: as they are
 * when the editor shows that version, else carried over by their values' labels;
 * refused, naming both versions, when some have no counterpart there.
 */
export function rowEditsFor(st: EditorState, radioVer: string): { readonly edits: Readonly<Record<string, number>> } | { readonly error: string } {
  const mine = rowsTable(st.setVer).label;
  if (mine === radioVer) return { edits: st.setEdits };
  const r = carryEdits(st.setEdits, mine, radioVer);
  if (r.dropped === 0) return { edits: r.edits };
  const n = r.dropped === 1 ? '1 settings change' : r.dropped + ' settings changes';
  return { error: n + ' made for Quelta ' + mine + " can't be written to this radio, which runs Quelta " + radioVer + ': pick Quelta ' + radioVer + ' in the Settings tab.' };
}
