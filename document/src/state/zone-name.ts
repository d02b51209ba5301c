// One rule for every zone name the editor makes up (new zones, copies, imports,
// packs), so that no made-up name passes the radio's 16 characters or repeats
// a name the zone checks would warn about.
import { LIM, ascii } from '../core';

/** The form in which two zone names count as the same: trimmed, in any case (as the zone checks compare). */
export const zoneKey = (name: string): string => name.trim().toLowerCase();

/**
 * A zone name that none of `names` has: `base` cleaned to 16 characters when it
 * is free (unless `numbered`), else the base cut so that a space and a number
 * still fit in 16 characters, then a space and the first number from 2 that
 * makes the name free.
 */
export function uniqueZoneName(names: Iterable<string>, base: string, numbered = false): string {
  const taken = new Set<string>();
  for (const n of names) taken.add(zoneKey(n));
  const whole = ascii(base, LIM.zoneName);
  if (!numbered && !taken.has(zoneKey(whole))) return whole;
  for (let n = 2; ; n++) {
    const num = String(n);
    const next = `${whole.slice(0, LIM.zoneName - 1 - num.length).trimEnd()} ${num}`;
    if (!taken.has(zoneKey(next))) return next;
  }
}
