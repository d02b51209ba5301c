// The printed zone sheet: a header line, then a table per zone with each
// channel's number, name, receive frequency, offset, mode, tones and digital
// settings. The sheet is a small tree of elements and text, so the page builds
// it as elements and `sheetBody` writes it as HTML with every text escaped:
// both come from the one tree.
import type { EditorState, Rec } from '../core';
import { applies, fmtFreq, fmtOffset, modeLabel, toneText } from '../core';
import { counted } from './counted';
import { escapeHtml } from './escape';

/** The elements the sheet is made of. */
export type SheetTag = 'div' | 'b' | 'span' | 'section' | 'h2' | 'table' | 'thead' | 'tbody' | 'tr' | 'th' | 'td';

/** An element of the sheet: its tag, its class, and its children (text is text, never markup). */
export interface SheetNode {
  readonly tag: SheetTag;
  readonly cls?: string;
  readonly kids: readonly (SheetNode | string)[];
}

/** A zone as printed: its name and its channels in member order. */
export interface SheetZone {
  readonly name: string;
  readonly recs: readonly Rec[];
}

/** One table row: #, Name, RX MHz, Offset, Mode, Tones, Digital. */
export type SheetRow = readonly [num: string, name: string, rx: string, offset: string, mode: string, tones: string, digital: string];

export const SHEET_COLUMNS: SheetRow = ['#', 'Name', 'RX MHz', 'Offset', 'Mode', 'Tones', 'Digital'];
/** The class of each column: the number column, then the right-aligned frequency and offset. */
const COLUMN_CLASS = ['sh-n', '', 'sh-f', 'sh-f', '', '', ''] as const;

/** The zones of these indexes as printed, in the order given; members without a record are left out. */
export function sheetZones(st: EditorState, indexes: readonly number[]): SheetZone[] {
  return indexes.flatMap((zi) => {
    const z = st.zones[zi];
    if (!z) return [];
    return [{ name: z.name, recs: z.members.flatMap((id) => st.recs[id] ?? []) }];
  });
}

export const SHEET_ORIGIN = 'Quelta Channel Manager \u00b7 ';

function tones(r: Rec): string {
  if (!applies('txTone', r.mode)) return '';
  const out: string[] = [];
  if (r.txTone) out.push(`T ${toneText(r.txTone)}`);
  if (r.rxTone) out.push(`R ${toneText(r.rxTone)}`);
  return out.join(' ');
}

function digital(r: Rec): string {
  let s = r.mode === 1 ? `CC${r.cc} TS${r.ts}${r.tg ? ` TG ${r.tg}` : ''}` : '';
  if (r.skip) s += s ? ', skip' : 'skip';
  return s;
}

/** The table rows of the channels, numbered from 1. A mode the radio only receives in is "RX only" too. */
export function sheetRows(records: readonly Rec[]): SheetRow[] {
  return records.map((r, i) => [
    String(i + 1),
    r.name,
    fmtFreq(r.rx),
    !r.tx || !applies('tx', r.mode) ? 'RX only' : fmtOffset(r.rx, r.tx),
    modeLabel(r.mode) + (r.mode === 0 && !r.wide ? ' N' : ''),
    tones(r),
    digital(r),
  ]);
}

const node = (tag: SheetTag, cls: string, ...kids: (SheetNode | string)[]): SheetNode => (cls ? { tag, cls, kids } : { tag, kids });

const cells = (tag: 'th' | 'td', row: SheetRow): SheetNode =>
  node('tr', '', ...row.map((text, i) => node(tag, COLUMN_CLASS[i] ?? '', ...(text ? [text] : []))));

/** The sheet as a tree: the header line, then a section per zone. */
export function sheetTree(title: string, zones: readonly SheetZone[], made: string): SheetNode[] {
  const head = node('div', 'sh-head', node('b', 'sh-title', title), node('span', 'sh-origin', SHEET_ORIGIN + made));
  return [head, ...zones.map((z) => node('section', 'sh-zone',
    node('h2', '', `${z.name || 'Zone'} `, node('span', 'sh-count', counted(z.recs.length, 'channel'))),
    node('table', '',
      node('thead', '', cells('th', SHEET_COLUMNS)),
      node('tbody', '', ...sheetRows(z.recs).map((row) => cells('td', row))))))];
}

function write(n: SheetNode | string, out: string[]): void {
  if (typeof n === 'string') {
    out.push(escapeHtml(n));
    return;
  }
  out.push(n.cls ? `<${n.tag} class="${escapeHtml(n.cls)}">` : `<${n.tag}>`);
  for (const k of n.kids) write(k, out);
  out.push(`</${n.tag}>`);
}

/** The sheet as an HTML fragment; every text in it (title, names, cells) escaped. */
export function sheetBody(title: string, zones: readonly SheetZone[], made: string): string {
  const out: string[] = [];
  for (const n of sheetTree(title, zones, made)) write(n, out);
  return out.join('');
}

/** The sheet's look: each rule's element (empty for the sheet itself) and its declarations. */
export const SHEET_RULES: readonly (readonly [element: string, declarations: string])[] = Object.freeze([
  ['', 'font: 10.5px/1.35 system-ui, -apple-system, "Segoe UI", Roboto, Arial, sans-serif; color: #111; background: #fff'],
  ['.sh-head', 'display: flex; justify-content: space-between; align-items: baseline; gap: 16px; white-space: nowrap; '
    + 'padding-bottom: 4px; margin-bottom: 10px; border-bottom: 2px solid #111'],
  ['.sh-title', 'font-size: 15px'],
  ['.sh-origin', 'color: #555'],
  ['h2', 'font-size: 12.5px; margin: 14px 0 4px; color: #111; break-after: avoid; page-break-after: avoid'],
  ['.sh-count', 'font-size: 10.5px; font-weight: normal; color: #666'],
  ['table', 'width: 100%; border-collapse: collapse'],
  ['th', 'text-align: left; font-weight: 600; border-bottom: 1px solid #111; padding: 3px 5px; color: #111'],
  ['td', 'border-bottom: 1px solid #ddd; padding: 2.5px 5px; vertical-align: top; color: #111'],
  ['tr', 'break-inside: avoid; page-break-inside: avoid'],
  ['.sh-n', 'width: 22px; color: #666'],
  ['.sh-f', 'text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap'],
] as const);

/** The sheet's rules under `prefix` (the sheet's own selector), one rule per line. */
export function sheetCss(prefix: string): string {
  return SHEET_RULES.map(([element, decl]) => `${element ? `${prefix} ${element}` : prefix} { ${decl}; }`).join('\n');
}
