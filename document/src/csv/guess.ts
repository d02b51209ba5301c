// The first guess of the matching dialog: the columns by their names, then the columns
// nobody named by what their values look like.
import { CTCSS, LIM, parseFreq } from '../core';
import { colMap } from './columns';
import type { CsvRecord } from './records';
import { CH_COLS, CH_ROLE_KEYS, type ChColMap, type ChRole } from './channel-columns';

const SAMPLE = 60;

const AMOUNT = /^[+-]?\s*(\d+(?:\.\d+)?)\s*(?:k|khz|m|mhz)?$/i;
const DIRECTION = new Set(['+', '-', 'plus', 'minus', 'simplex', 'split', 'off', 'none', 'pos', 'neg', 'positive', 'negative']);
const TONE_HZ = /^\d{2,3}(?:\.\d)?$/;
const TONE_DCS = /^d\d{3}[ni]?$/i;
const MODE = new Set(['fm', 'nfm', 'wfm', 'am', 'ssb', 'usb', 'lsb', 'dmr', 'nxdn', 'p25', 'ysf', 'fusion', 'c4fm', 'dstar', 'd-star',
  'm17', 'dpmr', 'analog', 'analogue', 'digital']);
const WIDTH = /^(?:n|w|narrow|wide|12\.5|125|25|20|nfm|wfm)(?: ?khz)?$/i;
const USUAL_SHIFTS = new Set([600, 1600, 7600, 5000]);

const isFreq = (v: string): boolean => {
  // A leading zero is a code ("023"), never a frequency.
  if (/^0\d/.test(v)) return false;
  const hz = parseFreq(v);
  return hz >= LIM.rxMin && hz <= LIM.rxMax;
};
/** The number at the start of an offset text, in size. */
const leadingAmount = (v: string): number => Math.abs(parseFloat(v.replace(',', '.').replace(/^[+-]\s*/, ''))) || 0;
const isOffset = (v: string): boolean => {
  const m = AMOUNT.exec(v.replace(',', '.'));
  if (!m) return false;
  const a = Number(m[1]);
  return a === 0 || a <= 12 || USUAL_SHIFTS.has(a);
};
const isDirection = (v: string): boolean => DIRECTION.has(v.toLowerCase());
/** A direction word that says which way, not only "none" or "off" (as a "Scan List: None" column holds). */
const isSign = (v: string): boolean => isDirection(v) && !/^(?:none|off|simplex)$/i.test(v);
/** 0 and 1: a tick-box column, not offsets. */
const isFlag = (v: string): boolean => v === '0' || v === '1';
const isTone = (v: string): boolean => {
  const t = v.replace(/\s*hz$/i, '');
  if (TONE_HZ.test(t)) {
    const hz = Number(t);
    return hz >= 67 && hz <= 254.1;
  }
  return TONE_DCS.test(t);
};
const USUAL = new Set(CTCSS);
const isUsualTone = (v: string): boolean => {
  const t = v.replace(/\s*hz$/i, '');
  return TONE_HZ.test(t) && USUAL.has(Math.round(Number(t) * 10));
};
const isMode = (v: string): boolean => MODE.has(v.toLowerCase());
const isWidth = (v: string): boolean => WIDTH.test(v);
const isName = (v: string): boolean => /[a-z]/i.test(v) && v.length <= 24;

/** The fraction of the values passing a test; 0 without values. */
const share = (values: readonly string[], test: (v: string) => boolean): number =>
  values.length ? values.filter(test).length / values.length : 0;

/** A running number: at least two values, all of one to four digits, nearly all different. */
const isIndex = (values: readonly string[]): boolean =>
  values.length >= 2 && values.every((v) => /^\d{1,4}$/.test(v)) && new Set(values).size >= 0.9 * values.length;

/**
 * The columns as a first guess, each column holding at most one role: by name first (in role
 * order, an earlier role keeping a column), then by the values of the first 60 rows.
 */
export function guessColumns(header: readonly string[], rows: readonly CsvRecord[]): ChColMap {
  const map = colMap(header, CH_COLS);
  const held = new Set<number>();
  for (const role of CH_ROLE_KEYS) {
    if (map[role] < 0) continue;
    if (held.has(map[role])) map[role] = -1;
    else held.add(map[role]);
  }

  const sample = rows.slice(0, SAMPLE);
  const values = header.map((_, i) => sample.map((r) => (r.fields[i] ?? '').trim()).filter(Boolean));
  const of = (i: number): readonly string[] => values[i] ?? [];

  // A "Shift" or "Direction" column holding amounts is the offset.
  const dup = map.duplex;
  if (dup >= 0 && of(dup).length && share(of(dup), isDirection) < 0.5 && share(of(dup), isOffset) >= 0.8) {
    map.duplex = -1;
    held.delete(dup);
    if (map.offset < 0) {
      map.offset = dup;
      held.add(dup);
    }
  }

  const give = (role: ChRole, i: number): void => {
    map[role] = i;
    held.add(i);
  };
  const free = (role: ChRole): boolean => map[role] < 0;
  header.forEach((_, i) => {
    if (held.has(i)) return;
    const v = of(i);
    // A running number is no frequency even where some of its values would read as one (16 to
    // 1300 read as MHz); only a column of whole-MHz frequencies throughout is looked at further.
    if (isIndex(v) && !v.every(isFreq)) return;
    if (!v.length) return;
    // Tones of 67 to 254 Hz also read as frequencies in MHz: once the receive column is known,
    // a column of the usual CTCSS tones is a tone rather than the transmit frequency.
    if (share(v, isFreq) >= 0.8 && (free('rx') || share(v, isUsualTone) < 0.6)) {
      if (free('rx')) give('rx', i);
      else if (free('tx')) give('tx', i);
      return;
    }
    if (free('duplex') && share(v, isDirection) >= 0.8 && v.some(isSign)) return give('duplex', i);
    if (share(v, isTone) >= 0.6) {
      if (free('txTone')) give('txTone', i);
      else if (free('rxTone')) give('rxTone', i);
      return;
    }
    if (free('mode') && share(v, isMode) >= 0.8) return give('mode', i);
    if (free('bw') && share(v, isWidth) >= 0.8) return give('bw', i);
    if (free('offset') && share(v, isOffset) >= 0.8 && share(v, (s) => leadingAmount(s) !== 0) > 0.2 && !v.every(isFlag)) {
      give('offset', i);
    }
  });

  if (free('name')) {
    const i = header.findIndex((_, k) => {
      const v = of(k);
      return !held.has(k) && v.length > 0 && share(v, isName) >= 0.8 && new Set(v).size >= v.length / 2;
    });
    if (i >= 0) give('name', i);
  }
  return map;
}
