/**
 * A channel mode as the editor keeps it: 0-8 are the radio's own mode numbers,
 * 100 is AM and 101 SSB (FM records marked by flag bits on the radio), and
 * 1000 + n holds a mode byte n the editor does not know, so it is written back
 * unchanged.
 */
export type ModeValue = number;

/** The mode values outside the radio's own 0-8: AM, SSB, and the base of a mode byte the editor does not know. */
export const MODE = Object.freeze({ RADIO_MAX: 8, AM: 100, SSB: 101, OTHER: 1000 });

/** Whether a value is one of the editor's modes: 0-8, AM, SSB, or 1000 + a mode byte 9-255. */
export const isModeValue = (v: number): boolean => Number.isInteger(v)
  && ((v >= 0 && v <= MODE.RADIO_MAX) || v === MODE.AM || v === MODE.SSB || (v > MODE.OTHER + MODE.RADIO_MAX && v <= MODE.OTHER + 255));

/** A row of the mode table. */
export interface ModeInfo {
  readonly v: ModeValue;
  /** shown on screen */
  readonly label: string;
  /** written to and read from the product's own CSV files */
  readonly csv: string;
  /** the radio only receives in this mode */
  readonly rxOnly: boolean;
  /** a mode byte the editor does not know (1000 + n) */
  readonly other: boolean;
}

const row = (v: number, label: string, rxOnly = false, csv = label): ModeInfo =>
  Object.freeze({ v, label, csv, rxOnly, other: false });

/** The channel modes, in the order of every mode menu. */
export const MODES: readonly ModeInfo[] = Object.freeze([
  row(0, 'FM'),
  row(MODE.AM, 'AM', true),
  row(MODE.SSB, 'SSB', true),
  row(1, 'DMR'),
  row(3, 'P25'),
  row(2, 'NXDN'),
  row(4, 'NXDN 9600'),
  row(5, 'dPMR', true),
  row(6, 'YSF'),
  row(7, 'M17'),
  row(8, 'D-STAR'),
]);

const BY_VALUE = new Map(MODES.map((m) => [m.v, m]));

/** The table row of a mode, or a made-up "other" row for a mode byte the editor does not know. */
export function modeInfo(v: ModeValue): ModeInfo {
  const known = BY_VALUE.get(v);
  if (known) return known;
  const n = v >= MODE.OTHER ? v - MODE.OTHER : v;
  return { v, label: `Other (${n})`, csv: `Other ${n}`, rxOnly: false, other: true };
}

export const modeLabel = (v: ModeValue): string => modeInfo(v).label;

/** AM, SSB and dPMR: the radio does not transmit on such a channel. */
export const isRxOnlyMode = (v: ModeValue): boolean => v === MODE.AM || v === MODE.SSB || v === 5;

/** FM, AM, SSB and every mode the editor does not know. */
export const isAnalog = (v: ModeValue): boolean => v === 0 || v === MODE.AM || v === MODE.SSB || v >= MODE.OTHER;

const MEM_FIELDS = new Set(['name', 'rx', 'tx', 'offset', 'rxTone', 'txTone', 'wide']);

/**
 * Whether a record field means something for a mode. `kind` "mem" asks for a
 * memory, anything else for a channel. Fields that do not apply stay in the
 * record with their values; they are only not shown.
 */
export function applies(key: string, mode: ModeValue, kind?: string): boolean {
  if (kind === 'mem') return MEM_FIELDS.has(key);
  switch (key) {
    case 'name': case 'rx': case 'mode': case 'sq': case 'skip':
      return true;
    case 'tx': case 'offset': case 'power':
      return !isRxOnlyMode(mode);
    case 'wide':
      return isAnalog(mode);
    case 'rxTone': case 'txTone':
      return mode === 0 || mode >= MODE.OTHER;
    case 'cc': case 'ts': case 'group': case 'rxg':
      return mode === 1;
    case 'tg':
      return mode === 1 || mode === 6;
    default:
      return false;
  }
}
