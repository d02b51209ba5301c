import { fail } from './fail';
import { scaled } from './decimal';

/**
 * A tone, one 16-bit value: 0 no tone; CTCSS in tenths of a hertz (885 is
 * 88.5 Hz) with bit 15 clear; DCS with bit 15 (0x8000) set, the code in the low
 * nine bits as the number its three octal digits spell (023 is 19), and bit 14
 * (0x4000) set for inverted polarity.
 */
export type Tone = number;

const DCS_BIT = 0x8000;
const INVERTED = 0x4000;

/** The usual 50 CTCSS tones, ascending, in tenths of a hertz. */
export const CTCSS: readonly number[] = Object.freeze([
  670, 693, 719, 744, 770, 797, 825, 854, 885, 915, 948, 974, 1000, 1035, 1072, 1109, 1148, 1188, 1230, 1273,
  1318, 1365, 1413, 1462, 1514, 1567, 1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928,
  1966, 1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541,
]);

/**
 * The usual 104 DCS codes, ascending, each as the decimal number its three
 * octal digits read as (code 023 is 23), so the list reads like the codes.
 */
export const DCS: readonly number[] = Object.freeze([
  23, 25, 26, 31, 32, 36, 43, 47, 51, 53, 54, 65, 71, 72, 73, 74, 114, 115, 116, 122, 125, 131, 132, 134, 143,
  145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223, 225, 226, 243, 244, 245, 246, 251, 252, 255, 261, 263,
  265, 266, 271, 274, 306, 311, 315, 325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431,
  432, 445, 446, 452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624, 627,
  631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754,
]);

const CTCSS_SET = new Set(CTCSS);
const DCS_SET = new Set(DCS);

export const isDcs = (v: Tone): boolean => (v & DCS_BIT) !== 0;

/** A DCS tone's code as three octal digits ("023"). */
export const dcsCode = (v: Tone): string => (v & 0x1ff).toString(8).padStart(3, '0');

/** "" for no tone, "D023N" or "D023I" for DCS, "88.5" or "100.0" for CTCSS. */
export function toneText(v: Tone): string {
  if (!v) return '';
  if (isDcs(v)) return 'D' + dcsCode(v) + (v & INVERTED ? 'I' : 'N');
  return (v / 10).toFixed(1);
}

const NO_TONE = new Set(['', 'NONE', 'OFF', '-', '0', '0.0', 'NO']);
const DCS_PREFIXED = /^(?:DCS|D)([0-7]{1,3})([NIR]?)$/;
// Without the prefix the suffix is required: bare digits are a CTCSS frequency.
const DCS_SUFFIXED = /^([0-7]{3})([NIR])$/;
const CTCSS_TEXT = /^\d{2,3}(?:\.\d+)?$/;

/**
 * Reads a tone as people type it: "88.5", "88,5", "88.5Hz", "D023N", "DCS23",
 * "023I", "d754r" (R for reversed, the same as inverted), or "off" and the like
 * for no tone. Fails with a sentence for anything else.
 */
export function parseTone(s: string | null | undefined): Tone {
  const t = String(s ?? '').trim().toUpperCase().replace(/\s+/g, '');
  if (NO_TONE.has(t)) return 0;
  const dcs = DCS_PREFIXED.exec(t) ?? DCS_SUFFIXED.exec(t);
  if (dcs) return DCS_BIT + parseInt(dcs[1] ?? '0', 8) + (dcs[2] === 'I' || dcs[2] === 'R' ? INVERTED : 0);
  const num = t.replace(/HZ$/, '').replace(',', '.');
  if (CTCSS_TEXT.test(num)) {
    const hz = Number(num);
    if (hz >= 50 && hz <= 260) return scaled(num, 1);
  }
  return fail(`tone "${t}": use 88.5, D023N or D023I`);
}

/**
 * No tone, a CTCSS tone of the usual list, or a DCS code of the usual list
 * whatever its polarity.
 */
export function toneStandard(v: Tone): boolean {
  if (!v) return true;
  if (isDcs(v)) return DCS_SET.has(Number(dcsCode(v)));
  return CTCSS_SET.has(v);
}
