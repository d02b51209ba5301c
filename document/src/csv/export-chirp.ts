// CHIRP's own CSV layout, as CHIRP writes it: 21 columns, frequencies and
// offsets in MHz with six decimals, its tone columns with their defaults where
// a side has no tone. What CHIRP has no column for (the digital mode, colour
// code, slot, talk group, receive list, squelch) goes into the comment as
// markers the CHIRP reader takes back.
import { applies, dcsCode, isAirband, isDcs, modeInfo } from '../core';
import type { Hz, Rec, Tone } from '../core';
import { csvText } from './write';

export const CHIRP_HEADER: readonly string[] = [
  'Location', 'Name', 'Frequency', 'Duplex', 'Offset', 'Tone', 'rToneFreq', 'cToneFreq', 'DtcsCode', 'DtcsPolarity',
  'RxDtcsCode', 'CrossMode', 'Mode', 'TStep', 'Skip', 'Power', 'Comment', 'URCALL', 'RPT1CALL', 'RPT2CALL', 'DVCODE',
];

/** Below this a transmit frequency is written as an offset, from it on as a split. */
const SPLIT_FROM = 10_000_000;
const POWER = ['', 'Low', 'Mid', 'High'];

/** MHz with six decimals from whole hertz, without the rounding of a float. */
function mhz6(hz: Hz): string {
  const v = Math.max(0, Math.round(hz));
  return `${Math.floor(v / 1e6)}.${String(v % 1e6).padStart(6, '0')}`;
}

function duplex(r: Rec): [string, string] {
  if (!r.tx) return ['off', mhz6(0)];
  if (r.tx === r.rx) return ['', mhz6(0)];
  const d = r.tx - r.rx;
  if (Math.abs(d) < SPLIT_FROM) return [d > 0 ? '+' : '-', mhz6(Math.abs(d))];
  return ['split', mhz6(r.tx)];
}

interface ToneCols {
  tone: string;
  rTone: string;
  cTone: string;
  dtcs: string;
  pol: string;
  rxDtcs: string;
  cross: string;
}

const DEFAULTS: ToneCols = {
  tone: '', rTone: '88.5', cTone: '88.5', dtcs: '023', pol: 'NN', rxDtcs: '023', cross: 'Tone->Tone',
};

const isCtcss = (v: Tone): boolean => v !== 0 && !isDcs(v);
const hz = (v: Tone): string => (v / 10).toFixed(1);
const polarity = (v: Tone): string => (v & 0x4000 ? 'R' : 'N');
const side = (v: Tone): string => (!v ? '' : isDcs(v) ? 'DTCS' : 'Tone');

/** The seven tone columns; the first rule that fits decides. */
function toneCols(tx: Tone, rx: Tone): ToneCols {
  if (!tx && !rx) return DEFAULTS;
  if (isCtcss(tx) && !rx) return { ...DEFAULTS, tone: 'Tone', rTone: hz(tx) };
  if (isCtcss(tx) && tx === rx) return { ...DEFAULTS, tone: 'TSQL', rTone: hz(tx), cTone: hz(tx) };
  if (isDcs(tx) && isDcs(rx) && dcsCode(tx) === dcsCode(rx)) {
    return { ...DEFAULTS, tone: 'DTCS', dtcs: dcsCode(tx), rxDtcs: dcsCode(rx), pol: polarity(tx) + polarity(rx) };
  }
  return {
    tone: 'Cross',
    rTone: isCtcss(tx) ? hz(tx) : DEFAULTS.rTone,
    cTone: isCtcss(rx) ? hz(rx) : DEFAULTS.cTone,
    dtcs: isDcs(tx) ? dcsCode(tx) : DEFAULTS.dtcs,
    rxDtcs: isDcs(rx) ? dcsCode(rx) : DEFAULTS.rxDtcs,
    pol: (isDcs(tx) ? polarity(tx) : 'N') + (isDcs(rx) ? polarity(rx) : 'N'),
    cross: `${side(tx)}->${side(rx)}`,
  };
}

/** CHIRP's mode word; an FM channel in the air band is received as AM, so CHIRP is told AM. */
function chirpMode(r: Rec): string {
  switch (r.mode) {
    case 0:
      if (isAirband(r.rx)) return r.wide ? 'AM' : 'NAM';
      return r.wide ? 'FM' : 'NFM';
    case 100: return r.wide ? 'AM' : 'NAM';
    case 101: return 'USB';
    case 1: return 'DMR';
    case 3: return 'P25';
    case 8: return 'DV';
    case 6: return 'DN';
    default: return 'DIG';
  }
}

/** The tuning step CHIRP gets: the coarsest of its usual steps the frequency lies on. */
function tstep(rx: Hz): string {
  if (rx % 5000 === 0) return '5.00';
  if (rx % 6250 === 0) return '6.25';
  if (rx % 2500 === 0) return '2.50';
  return '12.50';
}

/** The markers for what CHIRP has no column for. */
function comment(r: Rec): string {
  const sq = r.sq ? String(r.sq - 1) : '';
  if (r.mode === 100 || r.mode === 101) return `Quelta ${r.mode === 100 ? 'AM' : 'SSB'}${sq ? ' SQ' + sq : ''}`;
  let c = '';
  if (r.mode !== 0) {
    c = 'Quelta ' + modeInfo(r.mode).csv;
    if (r.mode === 1) {
      c += ` CC${r.cc} TS${r.ts} TG${r.tg || 0} ${r.group ? 'Group' : 'Private'}`;
      if (r.rxg) c += ` RXL${r.rxg}`;
    } else if (r.mode === 6 && r.tg) c += ` DG-ID ${r.tg}`;
  }
  if (sq) c = c ? `${c} SQ${sq}` : `Quelta FM SQ${sq}`;
  return c;
}

/** One channel's fields at a position of the list, from 1. */
export function chirpLine(r: Rec, location: number): string[] {
  const [dup, offset] = duplex(r);
  // Tones kept in a record whose mode has none (an AM or DMR channel) are not the channel's.
  const tones = applies('rxTone', r.mode) ? toneCols(r.txTone, r.rxTone) : DEFAULTS;
  return [
    String(location),
    r.name,
    mhz6(r.rx),
    dup,
    offset,
    tones.tone,
    tones.rTone,
    tones.cTone,
    tones.dtcs,
    tones.pol,
    tones.rxDtcs,
    tones.cross,
    chirpMode(r),
    tstep(r.rx),
    r.skip ? 'S' : '',
    POWER[r.power] ?? '',
    comment(r),
    '', '', '', '',
  ];
}

/** The channels as a CHIRP CSV file, numbered from 1 in the order given. */
export function exportChirp(recs: readonly Rec[]): string {
  return csvText([CHIRP_HEADER, ...recs.map((r, i) => chirpLine(r, i + 1))]);
}
