// A row of a CHIRP CSV export to a channel record, with the details CHIRP has no column for
// read back from the markers this product's CHIRP export writes into the comment.
import { LIM, fmtFreq, type ModeValue, type Tone } from '../core';
import { colMap, type ColMap } from './columns';
import type { CsvRecord } from './records';
import { names } from './channel-columns';
import { modeOf, powerOf, toneCell } from './cells';
import { channelName, rxOf, type ChannelRec, type ReadContext, type RowResult } from './channel-rows';

const CHIRP_NAMES = ['location', 'name', 'frequency', 'duplex', 'offset', 'tone', 'rtonefreq', 'ctonefreq', 'dtcscode', 'dtcspolarity',
  'rxdtcscode', 'crossmode', 'mode', 'tstep', 'skip', 'power', 'comment'] as const;
type ChirpCol = (typeof CHIRP_NAMES)[number];

/** Each CHIRP column by its own name. */
export const CHIRP_COLS = Object.freeze(Object.fromEntries(CHIRP_NAMES.map((n) => [n, [names(n)]])) as Record<ChirpCol, RegExp[]>);

export type ChirpColMap = ColMap<ChirpCol>;

/** The CHIRP columns of a header. */
export const chirpMap = (header: readonly string[]): ChirpColMap => colMap(header, CHIRP_COLS);

const CHIRP_MODE: Readonly<Record<string, ModeValue>> = {
  FM: 0, NFM: 0, WFM: 0, AM: 100, NAM: 100, USB: 101, LSB: 101, DV: 8, DN: 6, P25: 3, DMR: 1, NXDN: 2, M17: 7,
};

const MARKER = /\bQuelta\s+(NXDN 9600|FM|AM|SSB|DMR|P25|NXDN|dPMR|YSF|M17|D-STAR|Other\s*\d+)\b/i;
const DCS_CODE = /^[0-7]{1,3}$/;
const CROSS_DEFAULT = 'Tone->Tone';

/** A marker word at the start of a word, an optional space and a number: "TG91", "cc 3", "DG-ID 20". */
const word = (w: string): RegExp => new RegExp(`(?:^|[^A-Za-z0-9_])${w} ?(\\d+)`, 'i');
const TG = word('TG');
const CC = word('CC');
const TS = word('TS');
const RXL = word('RXL');
const DGID = word('DG-?ID');
const PRIVATE = /(?:^|[^A-Za-z0-9_])Private\b/i;
const SQ = /(?:^|[^A-Za-z0-9_])SQ ?(\d)\b/;

/** The number a marker gives in a comment, or undefined. */
function marked(comment: string, re: RegExp): number | undefined {
  const m = re.exec(comment);
  return m ? Number(m[1]) : undefined;
}

/**
 * Reads one CHIRP row. Never throws: a row that cannot be a channel is skipped with its reason,
 * and what had to be assumed is noted.
 */
export function chirpRow(row: CsvRecord, map: ChirpColMap, ctx: ReadContext): RowResult {
  const cell = (c: ChirpCol): string => (map[c] >= 0 ? (row.fields[map[c]] ?? '').trim() : '');
  const rx = rxOf(cell('frequency'), 'frequency');
  if (rx === null || typeof rx === 'object') return rx;
  const notes: string[] = [];

  const offText = cell('offset').replace(',', '.');
  const offset = /^\d+(?:\.\d*)?$|^\.\d+$/.test(offText) ? Math.round(Number(offText) * 1e6) : 0;
  const duplex = cell('duplex').toLowerCase();
  let tx = rx;
  if (duplex === '+') tx = rx + offset;
  else if (duplex === '-') tx = rx - offset;
  else if (duplex === 'split') tx = offset;
  else if (duplex === 'off') tx = 0;
  if (tx !== 0 && (tx < LIM.rxMin || tx > LIM.rxMax)) {
    return { skip: `TX ${tx < 0 ? '-' + fmtFreq(-tx) : fmtFreq(tx)} MHz is outside 16-1300 MHz` };
  }

  const chirpMode = cell('mode').toUpperCase() || 'FM';
  const comment = cell('comment');
  const marker = MARKER.exec(comment);
  let mode: ModeValue | undefined;
  if (marker) {
    const m = modeOf(marker[1] ?? '');
    if (m) mode = m.mode;
    else notes.push(`comment "${marker[0]}" names no mode the radio has: ${chirpMode} used`);
  }
  const fromMarker = mode !== undefined;
  if (mode === undefined) {
    mode = CHIRP_MODE[chirpMode];
    if (mode === undefined) {
      return { skip: `mode ${chirpMode}${chirpMode === 'DIG' ? ' (which digital mode?)' : ' is not one the radio has'}` };
    }
  }

  const rec: { -readonly [K in keyof ChannelRec]: ChannelRec[K] } = {
    name: channelName(cell('name'), ctx), rx, tx, mode, wide: chirpMode !== 'NFM' && chirpMode !== 'NAM',
  };

  if (mode === 0 || mode >= 1000) {
    const tones = tonesOf(cell, map, notes);
    rec.txTone = tones.tx;
    rec.rxTone = tones.rx;
  }
  if (/^s$/i.test(cell('skip'))) rec.skip = true;
  rec.power = powerOf(cell('power'));

  if (fromMarker) {
    if (mode === 1) {
      const tg = marked(comment, TG);
      if (tg !== undefined && tg <= LIM.tgMax) rec.tg = tg;
      else if (tg !== undefined) notes.push(`talk group "${tg}" left out: 1-${LIM.tgMax}`);
      const cc = marked(comment, CC);
      if (cc !== undefined && cc <= 15) rec.cc = cc;
      const ts = marked(comment, TS);
      if (ts === 1 || ts === 2) rec.ts = ts;
      if (PRIVATE.test(comment)) rec.group = false;
      const rxl = marked(comment, RXL);
      if (rxl !== undefined && rxl <= LIM.rxgLists) rec.rxg = rxl;
    }
    if (mode === 6) {
      const dg = marked(comment, DGID);
      if (dg !== undefined && dg >= 1 && dg <= 99) rec.tg = dg;
    }
    const sq = SQ.exec(comment);
    if (sq) rec.sq = Number(sq[1]) + 1;
  }
  return { rec, notes, zone: '' };
}

/** The receive and transmit tones of a CHIRP row, by its Tone column. */
function tonesOf(cell: (c: ChirpCol) => string, map: ChirpColMap, notes: string[]): { tx: Tone; rx: Tone } {
  const pol = (cell('dtcspolarity').toUpperCase() || 'NN');
  const dcs = (code: string, p: string | undefined): Tone => {
    if (!DCS_CODE.test(code)) {
      notes.push(`DCS code "${code}" not understood`);
      return 0;
    }
    return 0x8000 + parseInt(code, 8) + (p === 'R' ? 0x4000 : 0);
  };
  const ctcss = (c: ChirpCol): Tone => toneCell(cell(c), notes, 'tone');
  const rxCode = (): string => cell('rxdtcscode') || cell('dtcscode');
  const tone = cell('tone');
  switch (tone) {
    case '':
      return { tx: 0, rx: 0 };
    case 'Tone':
      return { tx: ctcss('rtonefreq'), rx: 0 };
    case 'TSQL': {
      const t = ctcss('ctonefreq');
      return { tx: t, rx: t };
    }
    case 'DTCS':
      return { tx: dcs(cell('dtcscode'), pol[0]), rx: dcs(cell('dtcscode'), pol[1]) };
    case 'Cross': {
      let cross = cell('crossmode');
      if (!cross) {
        // Older CHIRP and its stock files have no CrossMode column; CHIRP itself reads that as Tone->Tone.
        notes.push(`Cross without a CrossMode${map.crossmode < 0 ? ' column' : ''}: read as ${CROSS_DEFAULT}`);
        cross = CROSS_DEFAULT;
      }
      const [txPart = '', rxPart = ''] = cross.split('->').map((s) => s.trim());
      const side = (part: string, isTx: boolean): Tone => {
        if (part === 'Tone') return ctcss(isTx ? 'rtonefreq' : 'ctonefreq');
        if (part === 'DTCS') return dcs(isTx ? cell('dtcscode') : rxCode(), pol[isTx ? 0 : 1]);
        return 0;
      };
      return { tx: side(txPart, true), rx: side(rxPart, false) };
    }
    default:
      notes.push(`tone mode "${tone}" not known: none`);
      return { tx: 0, rx: 0 };
  }
}
