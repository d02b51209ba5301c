// The numbers of the radio's identity: what each may hold, and what the radio
// runs with before anything is set. The settings block, the checks and the
// project reader all take them from here.
import type { Identity } from './records';
import { LIM } from './limits';

/** The identity's number fields. */
export type IdentNumber = 'ssid' | 'dmrId' | 'nxdnId' | 'nxdnTg' | 'nxdnRan' | 'p25Nac' | 'p25Tg';

/** A number field: its key, what the user calls it, its highest value (the lowest is 0) and its default. */
export interface IdentField {
  readonly key: IdentNumber;
  readonly label: string;
  readonly max: number;
  readonly def: number;
}

/** Each number field, in the order the checks name them. */
export const IDENT_NUMBERS: readonly IdentField[] = Object.freeze(([
  { key: 'ssid', label: 'APRS SSID', max: 15, def: 0 },
  { key: 'dmrId', label: 'DMR ID', max: LIM.tgMax, def: 0 },
  { key: 'nxdnId', label: 'NXDN ID', max: 65519, def: 0 },
  { key: 'nxdnTg', label: 'NXDN talk group', max: 65519, def: 0 },
  { key: 'nxdnRan', label: 'NXDN RAN', max: 63, def: 0 },
  // What the radio runs with while its P25 bytes are zero or the block was never saved.
  { key: 'p25Nac', label: 'P25 NAC', max: 0xfff, def: 0x293 },
  { key: 'p25Tg', label: 'P25 talk group', max: 0xffff, def: 1 },
] as const).map((f): IdentField => Object.freeze(f)));

const table = <V>(value: (f: IdentField) => V): Readonly<Record<IdentNumber, V>> =>
  Object.freeze(Object.fromEntries(IDENT_NUMBERS.map((f) => [f.key, value(f)])) as Record<IdentNumber, V>);

/** The highest value of each number field. */
export const IDENT_MAX = table((f) => f.max);

/** The identity of a new state: nothing known, every number at its default. */
export const IDENT_DEFAULT: Identity = Object.freeze({ known: false, call: '', ...table((f) => f.def), p25Off: false });
