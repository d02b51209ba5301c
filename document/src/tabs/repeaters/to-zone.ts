// Repeaters as channels of a zone, in their own modes.
import { ascii, isRxOnlyMode, LIM, MODE, newRec, type Rec, type Repeater } from '../../core';
import { modeOf } from '../../csv';

/** The channel a repeater makes, or null when its mode is not one the radio has. */
export function rptRec(r: Repeater): Rec | null {
  const read = modeOf(r.mode || 'FM');
  if (!read) return null;
  const mode = read.mode;
  const name = ascii(r.name || 'RPT', LIM.chName).trimEnd() || 'RPT';
  const tx = !r.tx || isRxOnlyMode(mode) ? 0 : r.tx;
  const analog = mode === 0 || mode === MODE.AM;
  const wide = analog ? r.wide && !read.narrow : true;
  const toned = mode === 0 || mode === MODE.AM || mode === MODE.SSB || mode >= MODE.OTHER;
  return newRec({ name, rx: r.rx, tx, mode, wide, txTone: toned ? r.tone : 0 });
}

/** The channels of the repeaters, and how many were left out for their mode. */
export function rptRecs(list: readonly Repeater[]): { recs: Rec[]; out: number } {
  const recs: Rec[] = [];
  let out = 0;
  for (const r of list) {
    const rec = rptRec(r);
    if (rec) recs.push(rec);
    else out++;
  }
  return { recs, out };
}
