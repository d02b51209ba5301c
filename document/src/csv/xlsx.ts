// The first sheet of a spreadsheet workbook as CSV text, so that a workbook is read like
// any CSV file. Every length the file declares is bounded before it costs memory.
import { fail } from '../core';
import { csvField } from './write';
import { unzip } from './zip';
import type { ZipArchive } from './zip';
import { attr, content, elementAt, elements, firstElement, xmlText } from './xml';

/** The last column a spreadsheet has (XFD); cells beyond it are left out. */
export const COLS_MAX = 16_384;
/** The rows a spreadsheet has: a sheet with more is not one. */
export const ROWS_MAX = 1_048_576;
/** The CSV text of a sheet, in characters; padding every line to the widest row counts. */
export const CSV_MAX = 64 * 1024 * 1024;

const DEFAULT_SHEET = 'xl/worksheets/sheet1.xml';
const SHARED = 'xl/sharedStrings.xml';
const REL_TYPE = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/';

/** Whether a file is read as a workbook: by its name, or for the macro and template kinds, also by its first bytes. */
export function isWorkbook(name: string, bytes: Uint8Array): boolean {
  const n = name.toLowerCase();
  if (n.endsWith('.xlsx')) return true;
  const zip = bytes[0] === 0x50 && bytes[1] === 0x4b && bytes[2] === 0x03 && bytes[3] === 0x04;
  return zip && (n.endsWith('.xlsm') || n.endsWith('.xltx'));
}

/**
 * The first sheet of a workbook (in the workbook's own order) as CSV text: fields joined by ",",
 * lines by CR LF, no line break after the last. Fails with a sentence for the file (a
 * `UserError`): "not a zip file", "no worksheet in it", "compression <n>", "<part> is damaged",
 * "<part> unpacks to more than 64 MB", "more than 1,048,576 rows in the first sheet" or
 * "the first sheet comes to more than 64 MB as CSV".
 */
export async function xlsxToCsv(bytes: Uint8Array): Promise<string> {
  const zip = unzip(bytes);
  const rels = await relationships(zip);
  const sheet = await zip.text(await firstSheet(zip, rels));
  if (sheet === undefined) fail('no worksheet in it');
  const strings = await zip.text(sharedPart(rels));
  return sheetCsv(sheet, sharedStrings(strings ?? ''));
}

interface Relationship {
  readonly id: string;
  readonly type: string;
  readonly part: string;
}

/** A relationship target as an archive entry name: from the root when absolute, else under "xl/". */
export function partName(target: string): string {
  return target.startsWith('/') ? target.slice(1) : 'xl/' + target.replace(/^\.\//, '');
}

async function relationships(zip: ZipArchive): Promise<Relationship[]> {
  const xml = await zip.text('xl/_rels/workbook.xml.rels');
  if (xml === undefined) return [];
  return [...elements(xml, 'Relationship')].map((e) => ({
    id: attr(e.attrs, 'Id') ?? '',
    type: attr(e.attrs, 'Type') ?? '',
    part: partName(attr(e.attrs, 'Target') ?? ''),
  }));
}

/** The part of the workbook's first sheet, whatever it is called; sheet1 when the workbook does not say. */
async function firstSheet(zip: ZipArchive, rels: readonly Relationship[]): Promise<string> {
  const book = await zip.text('xl/workbook.xml');
  if (book === undefined || !rels.length) return DEFAULT_SHEET;
  const sheet = firstElement(book, 'sheet');
  const id = sheet && (attr(sheet.attrs, ':id') ?? attr(sheet.attrs, 'id'));
  return rels.find((r) => r.id === id)?.part ?? DEFAULT_SHEET;
}

/** The shared strings part: where the relationships put it, else where writers put it. */
function sharedPart(rels: readonly Relationship[]): string {
  return rels.find((r) => r.type === REL_TYPE + 'sharedStrings')?.part ?? SHARED;
}

/** The text of a string item or an inline string: its text elements joined, without the phonetic readings. */
function richText(xml: string): string {
  let plain = xml;
  if (xml.includes('rPh')) {
    plain = '';
    let from = 0;
    for (let p = elementAt(xml, 'rPh', 0); p; p = elementAt(xml, 'rPh', p.next)) {
      plain += xml.slice(from, p.at);
      from = p.next;
    }
    plain += xml.slice(from);
  }
  let text = '';
  for (let t = elementAt(plain, 't', 0); t; t = elementAt(plain, 't', t.next)) text += content(plain, t);
  return xmlText(text);
}

/** The shared strings in their order, each already in its CSV form. */
function sharedStrings(xml: string): string[] {
  const out: string[] = [];
  for (let si = elementAt(xml, 'si', 0); si; si = elementAt(xml, 'si', si.next)) out.push(csvField(richText(content(xml, si))));
  return out;
}

const NUMBER = /^-?\d+(?:\.\d*)?(?:e[+-]?\d+)?$/i;

/** A stored number as the spreadsheet shows it: 15 significant digits, shortest form. */
function shownNumber(v: string): string {
  const n = Number(v);
  if (!Number.isFinite(n)) return v;
  const shortest = String(n);
  // Fifteen characters hold fifteen digits at most: the shortest form is already the one shown.
  return shortest.length <= 15 ? shortest : String(Number(n.toPrecision(15)));
}

/** A cell as a CSV field; shared strings come already quoted. */
function cellField(attrs: string, inner: string, shared: readonly string[]): string {
  const type = attr(attrs, 't') ?? '';
  if (type === 'inlineStr') {
    const is = firstElement(inner, 'is');
    return is ? csvField(richText(content(inner, is))) : '';
  }
  const ve = firstElement(inner, 'v');
  const v = ve ? content(inner, ve) : '';
  if (!v) return '';
  if (type === 's') return shared[Number(v.trim())] ?? '';
  if (type === 'b') return v.trim() === '1' ? 'TRUE' : 'FALSE';
  const text = xmlText(v);
  return type !== 'str' && type !== 'e' && NUMBER.test(text) ? shownNumber(text) : csvField(text);
}

/** The column of a reference such as "AB12", from 0; COLS_MAX or more when beyond XFD; undefined without letters. */
function columnOf(ref: string): number | undefined {
  let col = 0;
  let letters = 0;
  for (let i = ref.charCodeAt(0) === 0x24 ? 1 : 0; i < ref.length; i++) {
    const c = ref.charCodeAt(i) | 0x20;
    if (c < 0x61 || c > 0x7a) break;
    letters++;
    if (col <= COLS_MAX) col = col * 26 + (c - 0x60);
  }
  return letters ? col - 1 : undefined;
}

const tooLong = (): never => fail(`the first sheet comes to more than ${CSV_MAX / 1024 / 1024} MB as CSV`);

/** The sheet's rows as CSV: every row a line (missing rows stay missing), every line as wide as the widest. */
function sheetCsv(xml: string, shared: readonly string[]): string {
  const lines: string[][] = [];
  let width = 0;
  let used = 0; // the lines up to the last that holds anything
  let chars = 0; // the text of the fields, quoted
  for (let row = elementAt(xml, 'row', 0); row; row = elementAt(xml, 'row', row.next)) {
    if (lines.length === ROWS_MAX) fail(`more than ${ROWS_MAX.toLocaleString()} rows in the first sheet`);
    const body = content(xml, row);
    // Only fields that hold text are set: the gaps join as empty fields, and cells
    // that only carry a style do not widen the sheet.
    const fields: string[] = [];
    let col = -1;
    for (let c = elementAt(body, 'c', 0); c; c = elementAt(body, 'c', c.next)) {
      const ref = attr(c.attrs, 'r');
      col = (ref === undefined ? undefined : columnOf(ref)) ?? col + 1;
      if (col >= COLS_MAX) continue;
      const field = cellField(c.attrs, content(body, c), shared);
      if (!field) continue;
      chars += field.length - (fields[col]?.length ?? 0);
      if (chars > CSV_MAX) tooLong();
      fields[col] = field;
    }
    lines.push(fields);
    if (fields.length) {
      used = lines.length;
      width = Math.max(width, fields.length);
      if (chars + used * (width + 1) > CSV_MAX) tooLong();
    }
  }
  const out: string[] = [];
  for (let i = 0; i < used; i++) {
    const f = lines[i]!;
    out.push(f.join(',') + ','.repeat(width - Math.max(f.length, 1)));
  }
  return out.join('\r\n');
}

