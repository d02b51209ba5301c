// The suggestions a tone editor offers while typing.
import { CTCSS, DCS } from '../core';

/** Every CTCSS tone with one decimal ("88.5"), then every DCS code normal ("D023N"), then inverted ("D023I"). */
export function toneSuggestions(): string[] {
  const code = (d: number): string => 'D' + String(d).padStart(3, '0');
  return [
    ...CTCSS.map((t) => (t / 10).toFixed(1)),
    ...DCS.map((d) => code(d) + 'N'),
    ...DCS.map((d) => code(d) + 'I'),
  ];
}

/** The list the tone editors use, filled at start. */
export const toneList: string[] = [];
