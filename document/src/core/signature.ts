import type { Rec } from './records';
import { applies } from './modes';

/**
 * The channel signature: two channels with equal signatures are the same
 * channel to the radio. Only the fields that apply to the mode take part, and
 * the name does not. Parts that do not apply are left empty rather than left
 * out, so the text always splits the same way.
 */
export function chanSig(r: Rec): string {
  const m = r.mode;
  const tx = applies('tx', m) ? r.tx : '';
  const wide = applies('wide', m) ? (r.wide ? 'W' : 'N') : '';
  const tones = applies('rxTone', m) ? `${r.rxTone}/${r.txTone}` : '';
  let digital = '';
  if (m === 1) digital = `${r.cc}/${r.ts}/${r.tg}/${r.group ? 1 : 0}/${r.rxg || 0}`;
  else if (m === 6 && r.tg) digital = String(r.tg);
  return `${r.rx}|${tx}|${m}|${wide}|${tones}|${digital}`;
}
