// Offsets as people type them: "+600", "-5", "1.6 MHz", "600k", "simplex", "off".
import { LIM, fail, fmtFreq } from '../core';
import type { Hz } from '../core';

const SIMPLEX = new Set(['', 'simplex', 'simp', 's', 'none', '=']);
const ZERO = /^0+(?:\.0+)? ?(?:k|khz|m|mhz)?$/;
const RX_ONLY = new Set(['off', 'rx only', 'rxonly', 'receive only', 'receiveonly', 'no tx', 'notx']);
const AMOUNT = /^([+-]?)\s*(\d+(?:\.\d+)?)\s*(k|khz|m|mhz)?$/;
/** Without a unit, a number from this up is kHz ("600"), a smaller one MHz ("5", "1.6"). */
const KHZ_FROM = 50;

export const OFFSET_UNREAD = 'Offset: +600 (kHz), -5 (MHz), simplex, or off for receive only';

/**
 * The transmit frequency an offset text gives for a channel on `rx` now sending
 * on `currentTx`: `rx` for simplex, 0 for receive only, NaN when the text is no
 * offset. Without a sign the offset goes the channel's present way, else up.
 */
export function parseOffset(text: string, rx: Hz, currentTx: Hz): Hz {
  const t = text.trim().toLowerCase().replace(/,/g, '.').replace(/\u2212/g, '-');
  if (SIMPLEX.has(t) || ZERO.test(t)) return rx;
  if (RX_ONLY.has(t)) return 0;
  const m = AMOUNT.exec(t);
  if (!m) return NaN;
  const n = Number(m[2]);
  const unit = m[3];
  const khz = unit ? unit.startsWith('k') : n >= KHZ_FROM;
  const amount = Math.round(n * (khz ? 1e3 : 1e6));
  let dir = 1;
  if (m[1]) dir = m[1] === '-' ? -1 : 1;
  else if (currentTx && currentTx !== rx) dir = currentTx < rx ? -1 : 1;
  return rx + dir * amount;
}

/** What typing `text` into a channel's Offset gives; fails with the sentence the table shows. */
export function typedOffset(text: string, rx: Hz, currentTx: Hz): Hz {
  const tx = parseOffset(text, rx, currentTx);
  if (Number.isNaN(tx)) fail(OFFSET_UNREAD);
  if (tx !== 0 && (tx < LIM.rxMin || tx > LIM.rxMax)) fail(`Offset: that puts TX at ${fmtFreq(tx)} MHz, outside 16-1300 MHz`);
  return tx;
}
