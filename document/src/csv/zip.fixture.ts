// Test-only: a small ZIP writer and workbook builder, so that tests make the archives
// they read (stored and deflated entries, data descriptors, comments) instead of shipping them.
import { constants, crc32, deflateRawSync } from 'node:zlib';

export interface FixtureEntry {
  readonly name: string;
  readonly data: string | Uint8Array;
  /** Deflated through the platform's compressor; stored otherwise. */
  readonly deflate?: boolean;
  /** Sizes and checksum after the data, as streaming writers do, with zeros in the local header. */
  readonly descriptor?: boolean;
  /** Already raw deflate data: written as they are, with method 8. */
  readonly raw?: boolean;
  /** A compression method to claim instead, for the data as given. */
  readonly method?: number;
}

export interface ZipOptions {
  readonly comment?: Uint8Array;
}

const enc = new TextEncoder();
const bytesOf = (d: string | Uint8Array): Uint8Array => (typeof d === 'string' ? enc.encode(d) : d);

/** Raw deflate through the platform's compression stream. */
export async function deflateRaw(data: Uint8Array): Promise<Uint8Array> {
  const stream = new Blob([data.slice()]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

/**
 * Raw deflate data that inflate to `mib` MiB of zeros from about a thousandth of that: one
 * flushed block repeated, then an empty final block.
 */
export function deflateBomb(mib: number): Uint8Array {
  const block = deflateRawSync(new Uint8Array(1 << 20), { finishFlush: constants.Z_SYNC_FLUSH });
  const out = new Uint8Array(block.length * mib + 2);
  for (let i = 0; i < mib; i++) out.set(block, i * block.length);
  out.set([0x03, 0x00], block.length * mib);
  return out;
}

class Out {
  readonly parts: Uint8Array[] = [];
  size = 0;
  put(b: Uint8Array): void {
    this.parts.push(b);
    this.size += b.length;
  }
  le(width: 2 | 4, ...values: number[]): void {
    const b = new Uint8Array(width * values.length);
    const v = new DataView(b.buffer);
    values.forEach((x, i) => (width === 2 ? v.setUint16(i * 2, x, true) : v.setUint32(i * 4, x, true)));
    this.put(b);
  }
  bytes(): Uint8Array {
    const all = new Uint8Array(this.size);
    let at = 0;
    for (const p of this.parts) {
      all.set(p, at);
      at += p.length;
    }
    return all;
  }
}

/** A ZIP archive of the entries, in their order. */
export async function zipOf(entries: readonly FixtureEntry[], options: ZipOptions = {}): Promise<Uint8Array> {
  const out = new Out();
  const dir = new Out();
  for (const e of entries) {
    const plain = bytesOf(e.data);
    const name = enc.encode(e.name);
    const method = e.method ?? (e.deflate || e.raw ? 8 : 0);
    const body = e.raw ? plain : e.deflate ? await deflateRaw(plain) : plain;
    const crc = e.raw ? 0 : crc32(plain);
    const size = e.raw ? 0 : plain.length;
    const flags = e.descriptor ? 8 : 0;
    const local = out.size;
    out.le(4, 0x04034b50);
    out.le(2, 20, flags, method, 0, 0x21);
    if (e.descriptor) out.le(4, 0, 0, 0);
    else out.le(4, crc, body.length, size);
    out.le(2, name.length, 0);
    out.put(name);
    out.put(body);
    if (e.descriptor) out.le(4, 0x08074b50, crc, body.length, size);
    dir.le(4, 0x02014b50);
    dir.le(2, 20, 20, flags, method, 0, 0x21);
    dir.le(4, crc, body.length, size);
    dir.le(2, name.length, 0, 0, 0, 0);
    dir.le(4, 0, local);
    dir.put(name);
  }
  const dirAt = out.size;
  const dirBytes = dir.bytes();
  out.put(dirBytes);
  const comment = options.comment ?? new Uint8Array();
  out.le(4, 0x06054b50);
  out.le(2, 0, 0, entries.length, entries.length);
  out.le(4, dirBytes.length, dirAt);
  out.le(2, comment.length);
  out.put(comment);
  return out.bytes();
}

export interface FixtureSheet {
  readonly name: string;
  /** Where the sheet's part is stored, such as "xl/worksheets/sheet3.xml". */
  readonly part: string;
  /** The relationship target written; by default relative to "xl/". */
  readonly target?: string;
  /** The rows of the sheet data, as XML. */
  readonly rows: string;
}

export interface FixtureBook {
  readonly sheets: readonly FixtureSheet[];
  /** The string items of the shared strings part, as XML; no part when left out. */
  readonly shared?: readonly string[];
  readonly deflate?: boolean;
  readonly descriptor?: boolean;
  /** A namespace prefix on every element of the sheets, as some writers use. */
  readonly prefix?: string;
  /** Directory entries for the folders, as some libraries write them. */
  readonly folders?: boolean;
}

const NS = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';

/** The entries of a workbook with these sheets, in the order a spreadsheet program writes them. */
export function bookEntries(book: FixtureBook): FixtureEntry[] {
  const { deflate, descriptor } = book;
  const entry = (name: string, data: string): FixtureEntry => ({ name, data, deflate, descriptor });
  const p = book.prefix ? book.prefix + ':' : '';
  const xmlns = book.prefix ? `xmlns:${book.prefix}` : 'xmlns';
  const rels = book.sheets.map((s, i) =>
    `<Relationship Id="rId${i + 1}" Type="${REL}/worksheet" Target="${s.target ?? s.part.replace(/^xl\//, '')}"/>`);
  if (book.shared) rels.push(`<Relationship Id="rId99" Type="${REL}/sharedStrings" Target="sharedStrings.xml"/>`);
  const out: FixtureEntry[] = [];
  if (book.folders) out.push(entry('xl/', ''), entry('xl/_rels/', ''), entry('xl/worksheets/', ''));
  out.push(
    entry('[Content_Types].xml', '<?xml version="1.0" encoding="UTF-8"?><Types/>'),
    entry('xl/workbook.xml', `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<${p}workbook ${xmlns}="${NS}" ` +
      `xmlns:r="${REL}"><${p}sheets>` +
      book.sheets.map((s, i) => `<${p}sheet name="${s.name}" sheetId="${i + 1}" r:id="rId${i + 1}"/>`).join('') +
      `</${p}sheets></${p}workbook>`),
    entry('xl/_rels/workbook.xml.rels', `<?xml version="1.0" encoding="UTF-8"?>\n<Relationships ` +
      `xmlns="http://schemas.openxmlformats.org/package/2006/relationships">${rels.join('')}</Relationships>`),
  );
  for (const s of book.sheets) {
    out.push(entry(s.part, `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<${p}worksheet ${xmlns}="${NS}">` +
      `<${p}sheetData>${s.rows}</${p}sheetData></${p}worksheet>`));
  }
  if (book.shared) {
    out.push(entry('xl/sharedStrings.xml', `<?xml version="1.0" encoding="UTF-8"?>\n<sst xmlns="${NS}" ` +
      `count="${book.shared.length}" uniqueCount="${book.shared.length}">${book.shared.join('')}</sst>`));
  }
  return out;
}

/** A workbook's bytes. */
export const bookOf = (book: FixtureBook): Promise<Uint8Array> => zipOf(bookEntries(book));

/** XML text of a value, escaped. */
export const esc = (s: string): string =>
  s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

/** The letters of a column from 0: 0 is A, 26 is AA. */
export function letters(col: number): string {
  let s = '';
  for (let n = col + 1; n > 0; n = Math.floor((n - 1) / 26)) s = String.fromCharCode(65 + ((n - 1) % 26)) + s;
  return s;
}

/** How a writer puts a table's values into a sheet. */
export interface WriterStyle {
  /** Text cells as shared strings; inline strings otherwise. */
  readonly shared?: boolean;
  /** Values that read as numbers (no leading zero) go in as numbers, with the noise of binary storage. */
  readonly numbers?: boolean;
  /** Every cell with its reference and empty ones left out; without references, gaps are empty cells. */
  readonly refs?: boolean;
  readonly prefix?: string;
}

const AS_NUMBER = /^-?(?:0|[1-9]\d*)(?:\.\d+)?$/;

/** The rows of a sheet holding the table, and the shared strings they use. */
export function sheetOf(table: readonly (readonly string[])[], style: WriterStyle): { rows: string; shared: string[] } {
  const p = style.prefix ? style.prefix + ':' : '';
  const shared: string[] = [];
  const index = new Map<string, number>();
  const text = (s: string): string => `<${p}t${/^\s|\s$/.test(s) ? ' xml:space="preserve"' : ''}>${esc(s)}</${p}t>`;
  const rows = table.map((line, r) => {
    const cells = line.map((v, c) => {
      const ref = style.refs ? ` r="${letters(c)}${r + 1}"` : '';
      if (v === '') return style.refs ? '' : `<${p}c/>`;
      if (style.numbers && AS_NUMBER.test(v)) return `<${p}c${ref}><${p}v>${Number(v).toPrecision(17)}</${p}v></${p}c>`;
      if (!style.shared) return `<${p}c${ref} t="inlineStr"><${p}is>${text(v)}</${p}is></${p}c>`;
      let i = index.get(v);
      if (i === undefined) {
        i = shared.length;
        index.set(v, i);
        shared.push(`<si>${text(v)}</si>`);
      }
      return `<${p}c${ref} t="s"><${p}v>${i}</${p}v></${p}c>`;
    });
    return `<${p}row r="${r + 1}">${cells.join('')}</${p}row>`;
  });
  return { rows: rows.join(''), shared };
}
