import { describe, it, expect } from 'vitest';
import { LIM, TGN_KINDS, ascii } from '../core';
import type { Rec } from '../core';
import { buildImage } from './build';
import { parseImage } from './parse';
import type { ImageRead } from './parse';
import { parseTgn } from './tgn-table';
import type { TgnTable } from './tgn-table';
import { IMG, KEEP, KEEP_TN } from './area';
import { p16, putTxt } from './bytes';
import { int, pick, rng, sampleState } from './sample-states.fixture';
import type { Rand } from './sample-states.fixture';

const printable = (s: string, max: number): boolean => s.length <= max && ascii(s) === s;
const byte = (v: unknown): boolean => Number.isInteger(v) && (v as number) >= 0 && (v as number) <= 255;
const MODES_READ = (m: number): boolean => (m >= 0 && m <= 8) || m === 100 || m === 101 || (m >= 1009 && m <= 1255);

/** The problems of a read record; none when every value is one the editor can hold. */
function recProblems(r: Rec): string[] {
  const bad: string[] = [];
  const check = (ok: boolean, what: string): void => void (ok || bad.push(what));
  check(printable(r.name, LIM.chName), 'name');
  check(Number.isInteger(r.rx) && r.rx >= 0 && r.rx < 0xffffffff, 'rx');
  check(r.tx === 0 || (r.tx >= LIM.rxMin && r.tx <= LIM.rxMax), 'tx');
  check(Number.isInteger(r.mode) && MODES_READ(r.mode), 'mode');
  check(Number.isInteger(r.rxTone) && r.rxTone >= 0 && r.rxTone < 0xffff, 'rxTone');
  check(Number.isInteger(r.txTone) && r.txTone >= 0 && r.txTone < 0xffff, 'txTone');
  check(Number.isInteger(r.cc) && r.cc >= 0 && r.cc <= 15, 'cc');
  check(r.ts === 1 || r.ts === 2, 'ts');
  check(Number.isInteger(r.tg) && r.tg >= 0 && r.tg < 0xffffffff, 'tg');
  check(Number.isInteger(r.power) && r.power >= 0 && r.power <= 3, 'power');
  check(Number.isInteger(r.sq) && r.sq >= 0 && r.sq <= 10, 'sq');
  check(Number.isInteger(r.rxg) && r.rxg >= 0 && r.rxg <= 16, 'rxg');
  check([r.wide, r.group, r.skip].every((v) => typeof v === 'boolean'), 'flags');
  if (r.x) {
    check(r.x.f26 === 0 || r.x.f26 === 0x80, 'f26');
    check((r.x.f28 & ~0xe0) === 0, 'f28');
    check(r.x.s35.length === 5 && r.x.s35.every(byte), 's35');
    check(r.x.f26 !== 0 || r.x.f28 !== 0 || r.x.s35.some((v) => v !== 0), 'empty x');
  }
  return bad;
}

function tableProblems(t: TgnTable): string[] {
  const bad: string[] = [];
  if (t.tgn.length > LIM.tgnN) bad.push('too many names');
  for (const n of t.tgn) {
    const k = TGN_KINDS.find((kk) => kk.v === n.kind);
    if (!k || !Number.isInteger(n.num) || n.num < 1 || n.num > k.max) bad.push(`name ${n.kind}:${n.num}`);
    if (!n.name || !printable(n.name, LIM.tgnName)) bad.push(`name text ${JSON.stringify(n.name)}`);
  }
  if (!t.notes.every((s) => typeof s === 'string' && s.length > 0)) bad.push('notes');
  return bad;
}

/** Everything wrong with a read result; an empty list when it is well-formed. */
function readProblems(read: ImageRead): string[] {
  const bad: string[] = [];
  if (read.zones.length > LIM.zones) bad.push('too many zones');
  if (!read.found && read.zones.length) bad.push('zones without a header');
  const ids = Object.keys(read.recs);
  if (ids.length > LIM.recs) bad.push('too many records');
  const used = new Set<string>();
  for (const z of read.zones) {
    if (!z.name || !printable(z.name, LIM.zoneName)) bad.push(`zone name ${JSON.stringify(z.name)}`);
    if (z.members.length > LIM.members) bad.push('zone too long');
    if (z.x && (z.x.length !== 4 || !z.x.every(byte) || z.x.every((v) => v === 0xff))) bad.push('zone x');
    for (const id of z.members) {
      if (!read.recs[id]) bad.push('member without record');
      used.add(id);
    }
  }
  if (ids.some((id) => !used.has(id))) bad.push('record in no zone');
  for (const id of ids) bad.push(...recProblems(read.recs[id]!).map((p) => `record ${p}`));
  if (read.rxg.length !== LIM.rxgLists) bad.push('receive lists');
  for (const l of read.rxg) {
    if (!printable(l.name, LIM.rxgName)) bad.push('list name');
    if (l.tgs.length > LIM.rxgN || l.tgs.some((t) => !Number.isInteger(t) || t < 1 || t > 0xffffff)) bad.push('list tgs');
  }
  bad.push(...tableProblems({ tgn: read.tgn, notes: read.notes }));
  if (read.tn !== undefined && read.tn.length !== 16384) bad.push('tn length');
  if (read.base) {
    for (const a of [...KEEP, ...(read.base.tn !== undefined ? [KEEP_TN] : [])]) {
      if (!/^[0-9a-f]*$/.test(read.base[a.name] ?? '') || read.base[a.name]?.length !== 2 * (a.to - a.from)) bad.push(`base ${a.name}`);
    }
  }
  return bad;
}

/** Random bytes, fast enough for whole images. */
function noise(r: Rand, n: number): Uint8Array {
  const w = new Uint32Array(Math.ceil(n / 4));
  for (let i = 0; i < w.length; i++) w[i] = Math.floor(r() * 4294967296);
  return new Uint8Array(w.buffer, 0, n);
}

/** A valid image with some of its bytes changed, mostly in the header and member list. */
function mutate(r: Rand, good: Uint8Array): Uint8Array {
  const b = good.slice();
  const n = int(r, 1, 40);
  for (let i = 0; i < n; i++) {
    const where = r();
    const o =
      where < 0.4 ? int(r, 0, 3103) : where < 0.55 ? int(r, IMG.MEMB, IMG.RECS - 1) : where < 0.8 ? int(r, IMG.RECS, IMG.TAIL - 1) : int(r, IMG.TGN, IMG.SIZE - 1);
    b[o] = pick(r, [0, 0xff, int(r, 0, 255), int(r, 0, 255)]);
  }
  if (r() < 0.3) p16(b, 16 + 24 * int(r, 0, 127) + pick(r, [16, 18]), int(r, 0, 0xffff));
  if (r() < 0.2) p16(b, 4, int(r, 0, 0xffff));
  if (r() < 0.2) p16(b, IMG.TGN + 4, int(r, 0, 0xffff));
  return b;
}

/** Noise with the magics a reader looks for, so it gets past them. */
function randomImage(r: Rand): Uint8Array {
  const b = noise(r, IMG.SIZE).slice();
  if (r() < 0.7) putTxt(b, 0, 'QLC1', 4);
  if (r() < 0.5) p16(b, 4, int(r, 0, 140));
  if (r() < 0.6) {
    putTxt(b, IMG.TGN, 'QLTN', 4);
    b[IMG.TGN + 6] = 16;
    b[IMG.TGN + 7] = 0;
  }
  // Some zones with member ranges that fit, so the member list and records are read.
  for (let z = 0; z < 3; z++) {
    const first = int(r, 0, 4095);
    p16(b, 16 + 24 * z + 16, first);
    p16(b, 16 + 24 * z + 18, int(r, 0, 4096 - first));
  }
  return b;
}

describe('reading damaged and random channel areas', () => {
  /** Reads every case and expects no throw and a well-formed result, naming seed and case on failure. */
  const readAll = (seed: number, count: number, make: (r: Rand, i: number) => Uint8Array): void => {
    const r = rng(seed);
    let noted = 0;
    let withRecs = 0;
    for (let i = 0; i < count; i++) {
      const img = make(r, i);
      let problems: string[];
      try {
        const read = parseImage(img);
        if (read.notes.length) noted++;
        if (Object.keys(read.recs).length) withRecs++;
        problems = readProblems(read);
      } catch (e) {
        problems = [`threw ${String(e)}`];
      }
      if (problems.length) expect(problems, `seed ${seed}, case ${i}`).toEqual([]);
    }
    // The cases must reach the zones and records, not stop at the header.
    expect(Math.min(noted, withRecs), `seed ${seed}`).toBeGreaterThan(count / 10);
  };
  // Many thousand cases: the time limit only guards against a hang.
  const LONG = 60_000;

  it('never throws on mutated images and gives well-formed results', () => {
    const seed = 20261218;
    const goods = Array.from({ length: 6 }, (_, i) =>
      buildImage(sampleState(rng(seed + i), { zones: 4 + i, recs: 30, entries: 50, tgn: 10 * i })).img,
    );
    // A full area is slower to read; a few dozen cases of it are enough.
    const full = buildImage(sampleState(rng(seed), { zones: 128, recs: 4000, entries: 4096, tgn: 511 })).img;
    readAll(seed, 2500, (r, i) => mutate(r, i % 50 === 0 ? full : pick(r, goods)));
  }, LONG);

  it('never throws on random images and gives well-formed results', () => {
    readAll(777, 500, (r) => randomImage(r));
  }, LONG);

  it('never throws on random names tables and keeps only usable names', () => {
    const seed = 4711;
    const r = rng(seed);
    let named = 0;
    for (let i = 0; i < 3000; i++) {
      const b = noise(r, i % 7 === 0 ? int(r, 0, 8192) : 8192).slice();
      if (r() < 0.9 && b.length >= 8) {
        putTxt(b, 0, 'QLTN', 4);
        b[6] = 16;
        b[7] = 0;
        if (r() < 0.5) p16(b, 4, int(r, 0, 600));
      }
      let problems: string[];
      try {
        const t = parseTgn(b);
        if (t?.tgn.length) named++;
        problems = t ? tableProblems(t) : [];
      } catch (e) {
        problems = [`threw ${String(e)}`];
      }
      if (problems.length) expect(problems, `seed ${seed}, case ${i}`).toEqual([]);
    }
    expect(named, `seed ${seed}`).toBeGreaterThan(100);
  });
});
