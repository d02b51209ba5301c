// Readers of single cells, shared by every row reader: modes, widths, yes/no, power, numbers,
// tones and member lists.
import { parseTone, type ModeValue, type Tone } from '../core';

/** A mode read from a cell, and whether the text said narrow. */
export interface ModeRead {
  readonly mode: ModeValue;
  readonly narrow: boolean;
}

const MODE_WORDS: readonly [ModeValue, readonly string[]][] = [
  [0, ['FM', 'NFM', 'FM NARROW', 'NARROW FM', 'ANALOG', 'ANALOGUE', 'A', 'A-ANALOG', 'ANALOG FM', 'FM ANALOG', 'WFM']],
  [100, ['AM', 'NAM', 'AM RECEIVE']],
  [101, ['SSB', 'USB', 'LSB', 'SSB RECEIVE']],
  [1, ['DMR', 'DIGITAL', 'D', 'D-DIGITAL', 'DIGITAL DMR', 'DMR DIGITAL', 'MOTOTRBO']],
  [3, ['P25', 'APCO25', 'APCO 25', 'P25 PHASE 1']],
  [2, ['NXDN', 'NXDN 4800', 'NXDN48', 'NXDN4800']],
  [4, ['NXDN 9600', 'NXDN96', 'NXDN9600']],
  [5, ['DPMR']],
  [6, ['YSF', 'DN', 'C4FM', 'FUSION', 'SYSTEM FUSION', 'YAESU FUSION']],
  [7, ['M17']],
  [8, ['D-STAR', 'DSTAR', 'DV']],
];
const MODE_OF = new Map(MODE_WORDS.flatMap(([v, words]) => words.map((w) => [w, v] as const)));
const OTHER = /^OTHER ?(\d+)$/;

/** The cell as mode words: upper case, only letters, digits, spaces and hyphens, single spaces. */
const modeText = (s: string): string => s.trim().toUpperCase().replace(/[^A-Z0-9 -]/g, '').replace(/ +/g, ' ').trim();

function modeWords(t: string): ModeRead | undefined {
  if (!t) return { mode: 0, narrow: false };
  const v = MODE_OF.get(t);
  if (v !== undefined) return { mode: v, narrow: (v === 0 && (t === 'NFM' || t.includes('NARROW'))) || t === 'NAM' };
  const other = OTHER.exec(t);
  const n = other ? Number(other[1]) : NaN;
  if (n > 8 && n < 256) return { mode: 1000 + n, narrow: false };
  return undefined;
}

/**
 * The mode a cell names ("FM", "nfm", "Digital", "C4FM", "Other 9"), or undefined when it is
 * not one. A cell of several modes ("Analog/analog", "DMR/analog", "YSF+FM"), as repeater
 * directories write mixed-mode repeaters, is FM when one of its parts is an analog mode: the
 * radio works such a repeater in FM.
 */
export function modeOf(text: string): ModeRead | undefined {
  const whole = modeWords(modeText(text));
  if (whole) return whole;
  const parts = text.split(/[/+,\s]+/).map(modeText).filter(Boolean);
  if (parts.length < 2) return undefined;
  const fm = parts.map(modeWords).find((m) => m !== undefined && m.mode === 0);
  return fm;
}

const NARROW = /^(?:n|narrow|12[.,]?5 ?(?:khz)?|0|nfm)$/i;

/** "N", "narrow", "12.5", "125", "12,5 kHz", "0" and "NFM" are narrow; anything else wide. */
export const isNarrow = (text: string): boolean => NARROW.test(text.trim());

const YES = new Set(['s', 'y', 'yes', '1', 'true', 'on', 'skip', 'x']);

export const yes = (text: string): boolean => YES.has(text.trim().toLowerCase());

/** 1 low, 2 mid, 3 high, 0 the radio's own (so "5W" gives 0): the words may stand anywhere. */
export function powerOf(text: string): number {
  const t = text.toLowerCase();
  if (t.includes('low')) return 1;
  if (t.includes('mid') || t.includes('med')) return 2;
  if (t.includes('high')) return 3;
  return 0;
}

/** A cell of only digits as a number; anything else NaN. */
export function num(text: string): number {
  const t = text.trim();
  return /^\d+$/.test(t) ? Number(t) : NaN;
}

/** A tone cell; what cannot be read adds the note and gives no tone. */
export function toneCell(text: string, notes: string[], what: string): Tone {
  const t = text.trim().replace(/(\d),(\d)$/, '$1.$2');
  try {
    return parseTone(t);
  } catch {
    notes.push(`${what} "${text.trim()}" not understood: none`);
    return 0;
  }
}

/** A members cell split at "|", else ";", else line breaks, else commas; pieces trimmed, empty ones dropped. */
export function memberSplit(text: string): string[] {
  const sep = text.includes('|') ? '|' : text.includes(';') ? ';' : text.includes('\n') ? '\n' : ',';
  return text.split(sep).map((s) => s.trim()).filter(Boolean);
}
