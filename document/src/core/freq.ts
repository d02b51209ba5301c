import { scaled } from './decimal';

/**
 * A frequency in whole hertz, unsigned 32-bit. 0 means none; as a transmit
 * frequency, receive only.
 */
export type Hz = number;

const DECIMAL = /^\d+(?:\.\d+)?$/;

/**
 * Reads a frequency in MHz, kHz or Hz, told apart by size: above 1,000,000 it
 * is hertz, above 10,000 kilohertz, otherwise megahertz (146.52, 146520 and
 * 146520000 are one frequency). Empty or not above 0 gives 0; text that is not
 * a number, or a number too large to count in whole hertz exactly, gives NaN,
 * and the caller says so.
 */
export function parseFreq(s: string | null | undefined): Hz {
  let t = String(s ?? '').trim().replace(/\s+/g, '').replace(/mhz$/i, '');
  if (!t) return 0;
  if (/^\d+,\d+$/.test(t)) t = t.replace(',', '.');
  if (!DECIMAL.test(t)) return NaN;
  const v = Number(t);
  if (!(v > 0)) return 0;
  return held(scaled(t, v > 1e6 ? 0 : v > 1e4 ? 3 : 6));
}

/** Hertz beyond exact whole numbers (a cell of 400 nines is Infinity) are no frequency at all. */
const held = (hz: number): Hz => (Number.isSafeInteger(hz) ? hz : NaN);

/** MHz with at least four decimals and at most six: "146.5200", "446.00625"; "" for none. */
export function fmtFreq(hz: Hz): string {
  if (!hz) return '';
  let s = Number.isInteger(hz) && hz > 0
    ? `${Math.floor(hz / 1e6)}.${String(hz % 1e6).padStart(6, '0')}`
    : (hz / 1e6).toFixed(6);
  while (s.endsWith('0') && s.length - s.indexOf('.') - 1 > 4) s = s.slice(0, -1);
  return s;
}

const MINUS = '\u2212';

/**
 * The transmit offset as shown: "RX only", "" for simplex, "split" from 50 MHz
 * apart, else signed MHz ("+0.600", "−5.000", "+0.0125").
 */
export function fmtOffset(rx: Hz, tx: Hz): string {
  if (!tx) return 'RX only';
  if (tx === rx) return '';
  const d = tx - rx;
  const a = Math.abs(d);
  if (a >= 50e6) return 'split';
  const sign = d > 0 ? '+' : MINUS;
  if (a % 1000 === 0) return sign + (a / 1e6).toFixed(3);
  // In units of 100 Hz, so the fourth decimal comes from whole numbers.
  const q = Math.round(a / 100);
  const s = `${Math.floor(q / 10000)}.${String(q % 10000).padStart(4, '0')}`;
  return sign + (s.endsWith('0') ? s.slice(0, -1) : s);
}

const SIMPLEX = new Set(['', '=', 'same', 'simplex']);
const RX_ONLY = new Set(['off', 'rx only', 'rx-only', 'rx', 'none', '0', '-', 'no']);
const OFFSET = /^([+\-\u2212])\s*(\d+(?:\.\d*)?|\.\d+)$/;

/**
 * Reads the transmit column, with the receive frequency at hand: simplex words,
 * receive-only words, a signed offset in MHz ("+0.6", "-5", "− 7.6"), or a
 * frequency. An offset below the receive frequency can give a negative result;
 * callers reject it. An offset too large to count in whole hertz gives NaN.
 */
export function parseTx(s: string | null | undefined, rx: Hz): Hz {
  const t = String(s ?? '').trim().toLowerCase();
  if (SIMPLEX.has(t)) return rx;
  if (RX_ONLY.has(t)) return 0;
  const m = OFFSET.exec(t.replace(',', '.'));
  if (m) {
    const num = (m[2] ?? '0').replace(/^\./, '0.').replace(/\.$/, '');
    const off = held(scaled(num, 6));
    return m[1] === '+' ? rx + off : rx - off;
  }
  return parseFreq(s);
}

/** 108 MHz up to, not including, 136 MHz: an FM channel there is received as AM. */
export const isAirband = (hz: Hz): boolean => hz >= 108e6 && hz < 136e6;
