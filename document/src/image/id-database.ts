// The DMR ID database merged and built from the compact RadioID list: the IDs
// sorted once by a radix sort that carries each entry's source, and the records
// written straight from the list's text, with the very bytes `idBuild` writes
// for the same entries.
import { LIM, ascii, fail } from '../core';
import type { Contact } from '../core';
import type { Bytes } from './bytes';
import type { IdBuild } from './ids';
import { IDS, idBuilt, keptCountries, putField, storable } from './ids';
import type { RadioIdList } from './radioid-list';
import { RadioIdListBuilder } from './radioid-list';
import type { Steps } from './steps';
import { finish, within } from './steps';

/**
 * The merged ID list over the compact RadioID list: every distinct ID in
 * ascending order with where its callsign and name come from (`src` below
 * `list.n` is a row of the list, else the contact `src - list.n` of `own`).
 * The first `n` fit the radio; `cut` more were left out, the highest IDs.
 */
export interface IdMerged {
  readonly ids: Uint32Array;
  readonly src: Uint32Array;
  readonly n: number;
  readonly cut: number;
  readonly list: RadioIdList;
  readonly own: readonly Contact[];
}

// Rows between two yields: a few milliseconds at most on a slow machine. The loops themselves
// are plain functions, called once a chunk: the engine optimises those, not a generator's body.
const STEP = 1 << 14;

/** Counts of each key byte, the three bytes side by side, added up over `from` to `to`. */
function histogram(h: Uint32Array, keys: Uint32Array, from: number, to: number): void {
  for (let i = from; i < to; i++) {
    const k = keys[i] as number;
    const a = k & 0xff;
    const b = 256 + ((k >>> 8) & 0xff);
    const c = 512 + ((k >>> 16) & 0xff);
    h[a] = (h[a] as number) + 1;
    h[b] = (h[b] as number) + 1;
    h[c] = (h[c] as number) + 1;
  }
}

/** The counts of one key byte made into the place where each value's run begins. */
function starts(h: Uint32Array, off: number): void {
  let sum = 0;
  for (let d = off; d < off + 256; d++) {
    const c = h[d] as number;
    h[d] = sum;
    sum += c;
  }
}

/** Part of one pass of the radix sort: `a` and `av` from `from` to `to`, by the key byte at `shift`, into `b` and `bv`. */
function scatter(h: Uint32Array, off: number, shift: number, a: Uint32Array, av: Uint32Array, b: Uint32Array, bv: Uint32Array,
  from: number, to: number): void {
  for (let i = from; i < to; i++) {
    const k = a[i] as number;
    const d = off + ((k >>> shift) & 0xff);
    const o = h[d] as number;
    h[d] = o + 1;
    b[o] = k;
    bv[o] = av[i] as number;
  }
}

/**
 * Sorts `keys` (24-bit) with their `vals` by the key, stably: three passes of
 * 8 bits, a pass skipped when every key has the same byte there. Returns the
 * sorted pair, which may be the arrays given or the spare ones.
 */
function* radixSort(keys: Uint32Array, vals: Uint32Array, m: number): Steps<readonly [Uint32Array, Uint32Array]> {
  const h = new Uint32Array(3 * 256);
  for (let i = 0; i < m; i += STEP) {
    histogram(h, keys, i, Math.min(m, i + STEP));
    yield (0.1 * i) / m;
  }
  let a: Uint32Array = keys;
  let av: Uint32Array = vals;
  let b: Uint32Array = new Uint32Array(m);
  let bv: Uint32Array = new Uint32Array(m);
  for (let p = 0; p < 3; p++) {
    if (m === 0 || h[256 * p + (((a[0] as number) >>> (8 * p)) & 0xff)] === m) continue;
    starts(h, 256 * p);
    for (let i = 0; i < m; i += STEP) {
      scatter(h, 256 * p, 8 * p, a, av, b, bv, i, Math.min(m, i + STEP));
      yield 0.1 + (0.3 * (p + i / m));
    }
    [a, b] = [b, a];
    [av, bv] = [bv, av];
  }
  return [a, av];
}

/** Rows `from` to `to` of the list that the filter keeps, added to `keys` and `vals` from `m`; returns the new count. */
function gather(list: RadioIdList, kept: Uint8Array, from: number, to: number, keys: Uint32Array, vals: Uint32Array, m: number): number {
  const { ids, country } = list;
  for (let i = from; i < to; i++) {
    const id = ids[i] as number;
    if (kept[country[i] as number] === 1 && id >= 1 && id <= 0xffffff) {
      keys[m] = id;
      vals[m] = i;
      m++;
    }
  }
  return m;
}

/** Keeps the last of each run of equal keys, in place; returns how many are left. */
function lastOfEach(k: Uint32Array, v: Uint32Array, m: number): number {
  let d = 0;
  for (let i = 0; i < m; i++) {
    if (i + 1 < m && k[i + 1] === k[i]) continue;
    k[d] = k[i] as number;
    v[d] = v[i] as number;
    d++;
  }
  return d;
}

/**
 * As `idMerge`, over the compact list: rows that pass the country filter, a
 * later row replacing an earlier one with the same ID, the user's contacts
 * over them, in ID order, cut to the room on the radio.
 */
export function* idMergeSteps(own: readonly Contact[], list: RadioIdList, keep?: string | null): Steps<IdMerged> {
  const only = keptCountries(keep);
  const kept = Uint8Array.from(list.countries, (c) => (!only || only.includes(c) ? 1 : 0));
  const ln = list.n;
  const keys = new Uint32Array(ln + own.length);
  const vals = new Uint32Array(ln + own.length);
  let m = 0;
  for (let i = 0; i < ln; i += STEP) {
    m = gather(list, kept, i, Math.min(ln, i + STEP), keys, vals, m);
    yield (0.4 * i) / ln;
  }
  // Contacts go last: the sort keeps the order of equal IDs, and the last of them wins.
  own.forEach((c, j) => {
    if (storable(c.id)) {
      keys[m] = c.id;
      vals[m] = ln + j;
      m++;
    }
  });
  const [k, v] = yield* within(radixSort(keys, vals, m), 0.4, 0.9);
  const d = lastOfEach(k, v, m);
  const n = Math.min(d, LIM.idMax);
  return Object.freeze({ ids: k.subarray(0, d), src: v.subarray(0, d), n, cut: d - n, list, own });
}

/** The merged ID list over the compact RadioID list, at once. */
export const idMergeList = (own: readonly Contact[], list: RadioIdList, keep?: string | null): IdMerged =>
  finish(idMergeSteps(own, list, keep));

// ascii() of single characters below U+3000 (the scripts and punctuation of nearly every name), made
// once each: ascii() of a text is that of its characters one after another, since it drops or
// replaces each combining mark alone and canonical reordering only moves such marks among themselves.
const FOLDED: (string | undefined)[] = new Array<string | undefined>(0x3000).fill(undefined);

function fold(cp: number): string {
  if (cp >= 0x3000) return ascii(String.fromCodePoint(cp));
  let s = FOLDED[cp];
  if (s === undefined) FOLDED[cp] = s = ascii(String.fromCharCode(cp));
  return s;
}

/**
 * A list's text into a record field, as `putField` writes it: the radio's ASCII, cut to `w`.
 * Printable ASCII, nearly every byte, goes in as it is; other characters one by one, folded.
 */
function putBytes(r: Bytes, o: number, t: Uint8Array, a: number, z: number, w: number): void {
  let k = 0;
  let i = a;
  while (i < z && k < w) {
    const c = t[i] as number;
    if (c < 0x80) {
      r[o + k++] = c >= 0x20 && c <= 0x7e ? c : 0x3f;
      i++;
      continue;
    }
    // The list's own UTF-8: whole sequences, a lone surrogate in three bytes.
    let cp: number;
    if (c < 0xe0) {
      cp = ((c & 0x1f) << 6) | ((t[i + 1] as number) & 0x3f);
      i += 2;
    } else if (c < 0xf0) {
      cp = ((c & 0x0f) << 12) | (((t[i + 1] as number) & 0x3f) << 6) | ((t[i + 2] as number) & 0x3f);
      i += 3;
    } else {
      cp = ((c & 0x07) << 18) | (((t[i + 1] as number) & 0x3f) << 12) | (((t[i + 2] as number) & 0x3f) << 6) | ((t[i + 3] as number) & 0x3f);
      i += 4;
    }
    const s = fold(cp);
    for (let j = 0; j < s.length && k < w; j++) r[o + k++] = s.charCodeAt(j) & 0x7f;
  }
}

/**
 * The header and record bytes for the first `n` entries of a merged list, the
 * same bytes `idBuild` gives for them. Refuses what the radio could not use.
 */
export function* idBuildSteps(m: IdMerged): Steps<IdBuild> {
  const n = m.n;
  if (n > LIM.idMax) fail('The radio holds ' + LIM.idMax.toLocaleString() + ' DMR IDs at most.');
  const recs = new Uint8Array(IDS.REC * n);
  for (let i = 0; i < n; i += STEP) {
    records(m, recs, i, Math.min(n, i + STEP));
    yield i / n;
  }
  return idBuilt(recs, n);
}

/** Records `from` to `to` of a merged list. */
function records(m: IdMerged, recs: Uint8Array, from: number, to: number): void {
  const { ids, src, own } = m;
  const { text, at } = m.list;
  const ln = m.list.n;
  let last = from > 0 ? (ids[from - 1] as number) : 0;
  for (let i = from; i < to; i++) {
    const id = ids[i] as number;
    if (!storable(id)) fail('DMR ID ' + id + ' is outside 1-16777215.');
    if (id <= last) fail('The ID list must rise by ID, each ID once.');
    last = id;
    const o = IDS.REC * i;
    recs[o] = id & 0xff;
    recs[o + 1] = (id >>> 8) & 0xff;
    recs[o + 2] = id >>> 16;
    const s = src[i] as number;
    if (s < ln) {
      const a = at[2 * s] as number;
      const b = at[2 * s + 1] as number;
      putBytes(recs, o + IDS.CALL, text, a, b, LIM.idCall);
      putBytes(recs, o + IDS.NAME, text, b, at[2 * s + 2] as number, LIM.idName);
    } else {
      const c = own[s - ln];
      if (!c) fail('The ID list names a contact it does not have.');
      putField(recs, o + IDS.CALL, c.call, LIM.idCall);
      putField(recs, o + IDS.NAME, c.name, LIM.idName);
    }
  }
}

/** The database bytes of a merged list, at once. */
export const idBuildList = (m: IdMerged): IdBuild => finish(idBuildSteps(m));

/** Merging and building in one job, for the write: merging is the smaller part. */
export function* idDatabaseSteps(
  own: readonly Contact[],
  list: RadioIdList,
  keep?: string | null,
): Steps<{ readonly merged: IdMerged; readonly build: IdBuild }> {
  const merged = yield* within(idMergeSteps(own, list, keep), 0, 0.3);
  const build = yield* within(idBuildSteps(merged), 0.3, 1);
  return { merged, build };
}

/**
 * As `idParse`, straight into the compact list: records read back from the
 * radio, at most `n`, only those wholly inside `recs`, erased or zero IDs
 * skipped. Never throws.
 */
export function idParseList(recs: Bytes, n: number): RadioIdList {
  const most = Math.max(0, Math.min(n, Math.floor(recs.length / IDS.REC))) || 0;
  const b = new RadioIdListBuilder(most, most * 14);
  const field = (o: number, w: number): void => {
    for (let k = 0; k < w; k++) {
      const v = recs[o + k] as number;
      if (v === 0x00 || v === 0xff) break;
      b.byte(v >= 32 && v <= 126 ? v : 0x3f);
    }
  };
  for (let i = 0; i < most; i++) {
    const o = IDS.REC * i;
    const id = (recs[o] as number) | ((recs[o + 1] as number) << 8) | ((recs[o + 2] as number) << 16);
    if (id === 0 || id === 0xffffff) continue;
    b.row(id);
    field(o + IDS.CALL, LIM.idCall);
    b.endCall();
    field(o + IDS.NAME, LIM.idName);
    b.endName();
    b.country(recs, 0, 0);
  }
  return b.done();
}
