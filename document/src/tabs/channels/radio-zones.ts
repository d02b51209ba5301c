// The radio's own zones, by kind: the tag the zone list shows and what each is.
import type { RadioZone } from '../../core';

const KINDS: Readonly<Record<number, readonly [tag: string, description: string]>> = {
  0: ['built in', 'Quelta\'s own channels, built into the firmware'],
  2: ['nearest', 'the repeaters nearest to you, from the radio\'s list'],
  4: ['old', 'a zone the radio\'s old firmware left'],
  5: ['built in', 'your personal build\'s own list'],
};
const OTHER = ['radio', 'the radio\'s own zone'] as const;

export const radioTag = (z: RadioZone): string => (KINDS[z.kind] ?? OTHER)[0];
export const radioDescription = (z: RadioZone): string => (KINDS[z.kind] ?? OTHER)[1];

/** The radio zones' indexes in the list's order: those that come before the user's zones, and the others. */
export function radioOrder(roz: readonly RadioZone[]): { before: number[]; after: number[] } {
  const before: number[] = [];
  const after: number[] = [];
  roz.forEach((z, i) => (z.before ? before : after).push(i));
  return { before, after };
}
