// The RadioID list kept compact: some 300,000 rows as a few typed arrays and
// one text buffer instead of an object and three strings a row. The Contacts
// grid reads the rows it shows from it; the ID database is merged from it.
import type { RadioIdRow } from './ids';
import { storable } from './ids';

/**
 * Rows of the RadioID list. Row i has the ID `ids[i]`, the callsign
 * `text[at[2i] .. at[2i+1])`, the name `text[at[2i+1] .. at[2i+2])` and the
 * country `countries[country[i]]`. The text is UTF-8, with a lone surrogate (a
 * name's initial cut from a character beyond 16 bits) kept in the same
 * three-byte form, so every row reads back as the very text it was given.
 * Never changed once made.
 */
export interface RadioIdList {
  readonly n: number;
  readonly ids: Uint32Array;
  readonly at: Uint32Array;
  readonly text: Uint8Array;
  readonly country: Uint16Array | Uint32Array;
  readonly countries: readonly string[];
}

/** The text of `b[a .. z)`, read as the list stores it. */
export function textOf(b: Uint8Array, a: number, z: number): string {
  let plain = true;
  for (let i = a; i < z; i++) {
    if ((b[i] as number) >= 0x80) {
      plain = false;
      break;
    }
  }
  if (plain) {
    // In pieces: a call with too many arguments would throw on a huge field.
    let s = '';
    for (let i = a; i < z; i += 4096) s += String.fromCharCode.apply(null, b.subarray(i, Math.min(z, i + 4096)) as unknown as number[]);
    return s;
  }
  let s = '';
  for (let i = a; i < z; ) {
    const c = b[i] as number;
    // The list only ever holds what it wrote, so the sequences are whole.
    if (c < 0x80) {
      s += String.fromCharCode(c);
      i += 1;
    } else if (c < 0xe0) {
      s += String.fromCharCode(((c & 0x1f) << 6) | ((b[i + 1] as number) & 0x3f));
      i += 2;
    } else if (c < 0xf0) {
      s += String.fromCharCode(((c & 0x0f) << 12) | (((b[i + 1] as number) & 0x3f) << 6) | ((b[i + 2] as number) & 0x3f));
      i += 3;
    } else {
      s += String.fromCodePoint(
        ((c & 0x07) << 18) | (((b[i + 1] as number) & 0x3f) << 12) | (((b[i + 2] as number) & 0x3f) << 6) | ((b[i + 3] as number) & 0x3f),
      );
      i += 4;
    }
  }
  return s;
}

/** Callsign of row `i`. */
export const radioIdCall = (l: RadioIdList, i: number): string => textOf(l.text, l.at[2 * i] ?? 0, l.at[2 * i + 1] ?? 0);

/** Name of row `i`. */
export const radioIdName = (l: RadioIdList, i: number): string => textOf(l.text, l.at[2 * i + 1] ?? 0, l.at[2 * i + 2] ?? 0);

/** Row `i` as a record, made only when asked for (the grid asks for the rows it shows). */
export function radioIdRow(l: RadioIdList, i: number): RadioIdRow {
  return { id: l.ids[i] ?? 0, call: radioIdCall(l, i), name: radioIdName(l, i), c: l.countries[l.country[i] ?? 0] ?? '' };
}

/** Every row as a record. */
export function radioIdRows(l: RadioIdList): RadioIdRow[] {
  return Array.from({ length: l.n }, (_, i) => radioIdRow(l, i));
}

const grown = <A extends Uint8Array | Uint16Array | Uint32Array>(a: A, need: number): A => {
  if (need <= a.length) return a;
  const b = new (a.constructor as new (n: number) => A)(Math.max(need, a.length * 2));
  b.set(a);
  return b;
};

/**
 * Fills a RadioID list row by row: `row(id)`, then the callsign's text,
 * `endCall()`, the name's text, `endName()`, and `country(...)`, which ends
 * the row. The text goes in as bytes (straight from a file) or as strings.
 */
export class RadioIdListBuilder {
  n = 0;
  ids: Uint32Array;
  at: Uint32Array;
  text: Uint8Array;
  len = 0;
  private cc: Uint16Array | Uint32Array;
  private readonly countries: string[] = [];
  private readonly countryBytes: Uint8Array[] = [];
  private readonly byHash = new Map<number, number[]>();
  private last = -1;
  private lastBytes: Uint8Array = new Uint8Array(0);
  private scratch = new Uint8Array(64);

  constructor(rows = 1024, textBytes = rows * 20) {
    const r = Math.max(16, rows);
    this.ids = new Uint32Array(r);
    this.at = new Uint32Array(2 * r + 1);
    this.cc = new Uint16Array(r);
    this.text = new Uint8Array(Math.max(64, textBytes));
  }

  /** Begins a row. */
  row(id: number): void {
    const n = this.n;
    if (n >= this.ids.length) {
      this.ids = grown(this.ids, n + 1);
      this.cc = grown(this.cc, this.ids.length);
      this.at = grown(this.at, 2 * this.ids.length + 1);
    }
    this.ids[n] = id;
  }

  /** Room for `k` more bytes of text. */
  room(k: number): void {
    if (this.len + k > this.text.length) this.text = grown(this.text, this.len + k);
  }

  /** Adds `b[a .. z)` to the text. */
  bytes(b: Uint8Array, a: number, z: number): void {
    this.room(z - a);
    const t = this.text;
    let o = this.len;
    // Byte by byte: the texts are short, and a view of the bytes to copy from costs more.
    for (let i = a; i < z; i++) t[o++] = b[i] as number;
    this.len = o;
  }

  /** Adds `b[a .. z)` to the text upper-cased, when it is ASCII; false, with nothing added, when it is not. */
  upper(b: Uint8Array, a: number, z: number): boolean {
    this.room(z - a);
    const t = this.text;
    let o = this.len;
    for (let i = a; i < z; i++) {
      const c = b[i] as number;
      if (c >= 0x80) return false;
      t[o++] = c >= 0x61 && c <= 0x7a ? c - 0x20 : c;
    }
    this.len = o;
    return true;
  }

  /** Adds one byte to the text. */
  byte(v: number): void {
    this.room(1);
    this.text[this.len++] = v;
  }

  /** Adds a string to the text, a lone surrogate included. */
  str(s: string): void {
    this.room(3 * s.length);
    this.len = putText(this.text, this.len, s);
  }

  endCall(): void {
    this.at[2 * this.n + 1] = this.len;
  }

  endName(): void {
    this.at[2 * this.n + 2] = this.len;
  }

  /** The row's country from `b[a .. z)`, which ends the row; a country is made a string once. */
  country(b: Uint8Array, a: number, z: number): void {
    // Rows come grouped by country: most have the one before's.
    if (!(this.last >= 0 && same(this.lastBytes, b, a, z))) this.lookUp(b, a, z);
    this.cc[this.n] = this.last;
    this.n++;
  }

  /** Makes the country of `b[a .. z)` the last one, adding it when new. No closure here: it would cost every row. */
  private lookUp(b: Uint8Array, a: number, z: number): void {
    let h = 0x811c9dc5;
    for (let i = a; i < z; i++) h = Math.imul(h ^ (b[i] as number), 0x01000193);
    const chain = this.byHash.get(h);
    let k = -1;
    for (const c of chain ?? []) if (same(this.countryBytes[c] as Uint8Array, b, a, z)) k = c;
    if (k < 0) {
      k = this.countries.length;
      this.countries.push(textOf(b, a, z));
      this.countryBytes.push(Uint8Array.prototype.slice.call(b, a, z)); // a copy, even of a Buffer
      if (chain) chain.push(k);
      else this.byHash.set(h, [k]);
      // More countries than 16 bits can name: only a hostile file has them, but it still reads.
      if (k === 0x10000) this.cc = Uint32Array.from(this.cc);
    }
    this.last = k;
    this.lastBytes = this.countryBytes[k] as Uint8Array;
  }

  /** The row's country from a string. */
  countryStr(s: string): void {
    if (this.scratch.length < 3 * s.length) this.scratch = new Uint8Array(3 * s.length);
    this.country(this.scratch, 0, putText(this.scratch, 0, s));
  }

  /** The list, its arrays cut to size: copied when much of them is unused, else only viewed; the builder is done with. */
  done(): RadioIdList {
    const n = this.n;
    const cut = <A extends Uint8Array | Uint16Array | Uint32Array>(a: A, k: number): A =>
      (5 * k >= 4 * a.length ? a.subarray(0, k) : a.slice(0, k)) as A;
    return Object.freeze({
      n,
      ids: cut(this.ids, n),
      at: cut(this.at, 2 * n + 1),
      text: cut(this.text, this.len),
      country: cut(this.cc, n),
      countries: Object.freeze(this.countries.slice()),
    });
  }
}

function same(c: Uint8Array, b: Uint8Array, a: number, z: number): boolean {
  if (c.length !== z - a) return false;
  for (let i = 0; i < c.length; i++) if (c[i] !== b[a + i]) return false;
  return true;
}

/** Writes `s` at `o` as the list stores text (`3 * s.length` bytes are enough); returns the end. */
function putText(t: Uint8Array, o: number, s: string): number {
  for (let i = 0; i < s.length; i++) {
    let c = s.charCodeAt(i);
    if (c < 0x80) t[o++] = c;
    else if (c < 0x800) {
      t[o++] = 0xc0 | (c >> 6);
      t[o++] = 0x80 | (c & 0x3f);
    } else {
      const d = s.charCodeAt(i + 1);
      if (c >= 0xd800 && c < 0xdc00 && d >= 0xdc00 && d < 0xe000) {
        c = 0x10000 + ((c - 0xd800) << 10) + (d - 0xdc00);
        i++;
        t[o++] = 0xf0 | (c >> 18);
        t[o++] = 0x80 | ((c >> 12) & 0x3f);
      } else t[o++] = 0xe0 | (c >> 12);
      t[o++] = 0x80 | ((c >> 6) & 0x3f);
      t[o++] = 0x80 | (c & 0x3f);
    }
  }
  return o;
}

/** The compact form of rows read some other way; rows whose ID no record could hold are left out. */
export function radioIdListOf(rows: readonly RadioIdRow[]): RadioIdList {
  const b = new RadioIdListBuilder(rows.length);
  for (const r of rows) {
    if (!storable(r.id)) continue;
    b.row(r.id);
    b.str(r.call);
    b.endCall();
    b.str(r.name);
    b.endName();
    b.countryStr(r.c);
  }
  return b.done();
}
