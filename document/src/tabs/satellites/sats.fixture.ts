// Element sets for the tests: the built-in ISS set, moved in time or damaged.
import { SAT_KNOWN, tleSum } from '../../sat';

export const ISS = SAT_KNOWN[0]!;

/** A line with its checksum digit set right. */
export const summed = (line: string): string => line.slice(0, 68) + String(tleSum(line));

/** The ISS set with its epoch day (columns 21-32) replaced. */
export const issAt = (day: string): { l1: string; l2: string } => ({
  l1: summed(ISS.l1.slice(0, 20) + day.padEnd(12, '0').slice(0, 12) + ISS.l1.slice(32)),
  l2: ISS.l2,
});

/** The text of sets, each with a name line above. */
export const tleText = (...sets: readonly { name: string; l1: string; l2: string }[]): string =>
  sets.map((s) => `${s.name}\n${s.l1}\n${s.l2}`).join('\n') + '\n';
