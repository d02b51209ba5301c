// Builds the whole channel area from a state, after the checks have passed,
// with the spans it does not interpret put back as they were read.
import { LIM, ascii } from '../core';
import type { EditorState } from '../core';
import type { Bytes } from './bytes';
import { p16, putTxt, p32, unhex } from './bytes';
import { IMG, KEEP, KEEP_TN, RXG_LEN, ZONE_AT, ZONE_LEN } from './area';
import { encodeRec } from './record';
import { buildTgn } from './tgn-table';
import { validateForImage } from './validate';

/** A built channel area and what it holds. */
export interface BuiltImage {
  readonly img: Bytes;
  /** Channel records stored. */
  readonly recs: number;
  /** Zone entries in all zones. */
  readonly members: number;
  readonly zones: number;
  /** Talk group names in the table. */
  readonly tgn: number;
}

/** The 196608-byte channel area for `st`; fails with "Not written: ..." when the state cannot go to the radio. */
export function buildImage(st: EditorState): BuiltImage {
  const lay = validateForImage(st);
  const img = new Uint8Array(IMG.SIZE).fill(0xff);
  putTxt(img, 0, 'QLC1', 4);
  p16(img, 4, st.zones.length);
  p16(img, 6, lay.ids.length);

  let first = 0;
  st.zones.forEach((z, zi) => {
    const o = ZONE_AT + ZONE_LEN * zi;
    img.fill(0, o, o + 16);
    putTxt(img, o, ascii(z.name, LIM.zoneName) || 'Zone', LIM.zoneName);
    p16(img, o + 16, first);
    p16(img, o + 18, z.members.length);
    if (z.x) for (let i = 0; i < 4; i++) img[o + 20 + i] = (z.x[i] ?? 0) & 0xff;
    for (const id of z.members) {
      p16(img, IMG.MEMB + 2 * first, lay.index.get(id) ?? 0);
      first++;
    }
  });

  lay.ids.forEach((id, n) => {
    const r = st.recs[id];
    if (r) encodeRec(img, IMG.RECS + IMG.REC * n, r);
  });

  // All 16 lists are written, empty ones as zeros.
  for (let k = 0; k < LIM.rxgLists; k++) {
    const l = st.rxg[k];
    const o = IMG.RXG_AT + RXG_LEN * k;
    img.fill(0, o, o + RXG_LEN);
    if (!l) continue;
    putTxt(img, o, ascii(l.name, LIM.rxgName), LIM.rxgName);
    l.tgs.slice(0, LIM.rxgN).forEach((t, j) => p32(img, o + 8 + 4 * j, t));
  }

  const base = st.base;
  if (base) {
    for (const a of KEEP) {
      const b = unhex(base[a.name]);
      if (b.length === a.to - a.from) img.set(b, a.from);
    }
  }
  if (st.tgn.length) img.set(buildTgn(st.tgn), IMG.TGN);
  else if (base) {
    const tn = unhex(base[KEEP_TN.name]);
    if (tn.length === KEEP_TN.to - KEEP_TN.from) img.set(tn, KEEP_TN.from);
  }
  return { img, recs: lay.ids.length, members: lay.entries, zones: st.zones.length, tgn: st.tgn.length };
}
