// The checks a state must pass before its channel area image is built.
import { LIM, fail, tgnProblems } from '../core';
import type { EditorState } from '../core';
import { layout } from './area';
import type { Layout } from './area';

const within = (v: number, lo: number, hi: number): boolean => v >= lo && v <= hi;
const SHOWN = 4;

/** The layout of `st`, or a failure naming the first problems that stop the image. */
export function validateForImage(st: EditorState): Layout {
  const lay = layout(st);
  const out: string[] = [];
  if (st.zones.length > LIM.zones) out.push(`${st.zones.length.toLocaleString()} zones (${LIM.zones} at most)`);
  if (lay.ids.length > LIM.recs) out.push(`${lay.ids.length.toLocaleString()} channels (${LIM.recs} at most)`);
  if (lay.entries > LIM.members) out.push(`${lay.entries.toLocaleString()} zone entries (${LIM.members} at most)`);
  for (const z of st.zones) {
    const zn = z.name || 'Zone';
    z.members.forEach((id, i) => {
      const at = `${zn} #${i + 1}`;
      const r = st.recs[id];
      if (!r) {
        out.push(`${at}: missing record`);
        return;
      }
      if (!within(r.rx, LIM.rxMin, LIM.rxMax)) out.push(`${at}: receive frequency?`);
      if (r.tx !== 0 && !within(r.tx, LIM.rxMin, LIM.rxMax)) out.push(`${at}: transmit frequency?`);
      if (!within(r.tg, 0, 0xffffffff) || !within(r.rxTone, 0, 0xffff) || !within(r.txTone, 0, 0xffff)) {
        out.push(`${at}: a value out of range`);
      }
    });
  }
  st.rxg.forEach((l, k) => {
    if (l.tgs.length > LIM.rxgN || l.tgs.some((t) => !within(t, 1, 0xffffff))) out.push(`receive list ${k + 1}`);
  });
  const tp = tgnProblems(st.tgn)[0];
  if (tp) out.push(`talk group names: ${tp.msg}`);
  if (out.length) fail('Not written: ' + out.slice(0, SHOWN).join('; ') + (out.length > SHOWN ? '; ...' : ''));
  return lay;
}
