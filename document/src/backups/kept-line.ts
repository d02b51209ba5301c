// How a kept backup is named in its list and in the dialog that deletes it.
import type { Backup } from './record';

/** Its label ("Before a write" without one), what it holds, and the radio's version when known. */
export function keptLine(b: Pick<Backup, 'label' | 'what' | 'radio'>): string {
  const v = b.radio.version ? ` \u00b7 Quelta ${b.radio.version}` : '';
  return `${b.label || 'Before a write'}: ${b.what.join(', ')}${v}`;
}

/** The note above the list: how many are kept and where. */
export const keptNote = (count: number, where: string, keep: number): string =>
  count > 0 ? `The last ${keep} are kept, on ${where}.` : `Each write keeps what it replaces here first (on ${where}): nothing yet.`;
