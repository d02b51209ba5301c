// The write job as data: what is to be on the radio, built completely before the
// radio is touched, and what the look at the radio found there.
import type { Repeater, Satellite } from '../core';
import type { IdBuild } from '../image';
import type { RptArea } from '../rpt';

/** The parts a write from the editor can take to the radio. */
export interface WriteOptions {
  /** zones, channels, receive lists and talk group names */
  readonly ch: boolean;
  /** Memories, identity and settings */
  readonly set: boolean;
  readonly ids: boolean;
  readonly rpt: boolean;
  readonly sat: boolean;
  readonly boot: boolean;
}

export type WritePart = keyof WriteOptions;

/** The settings: how the radio's block becomes the block to write. */
export interface SettingsPart {
  readonly patch: (block: Uint8Array) => Uint8Array;
  /** the rows table version the patch works under; none when the radio's is unknown */
  readonly ver: string | undefined;
  /** a put-back: the bytes the radio fills in itself are left out of the check */
  readonly restore?: boolean;
}

export type RptPart = { readonly list: readonly Repeater[]; readonly build: RptArea } | { readonly reset: true };
export type SatPart = { readonly list: readonly Satellite[]; readonly sec: Uint8Array } | { readonly reset: true };
export type BootPart = { readonly bytes: Uint8Array } | { readonly erase: true };

/** Everything a write puts on the radio; each part is optional. */
export interface WriteJob {
  /** the title of every dialog of the job */
  readonly title: string;
  /** the options of a write from the editor */
  readonly o?: WriteOptions;
  /** what is put back, for a put-back or a restore ("the backup of ..."); none for a write */
  readonly restoring?: string;
  /** the channel area image to have on the radio, 196,608 bytes */
  readonly ch?: Uint8Array;
  readonly set?: SettingsPart;
  /** why a backup's settings are not put back */
  readonly setSkip?: string;
  readonly ids?: IdBuild;
  readonly rpt?: RptPart;
  readonly sats?: SatPart;
  readonly boot?: BootPart;
  /** the words naming the zones and channels in the finishing dialog */
  readonly labels?: { readonly ch?: string };
}

/** A list or picture of the radio: not looked at (firmware without read-back), or what it has (none: its own or no picture). */
export type Seen<T> = { readonly seen: false } | { readonly seen: true; readonly has: T | undefined };

/** What the look at the radio found. */
export interface Look {
  /** the image that goes to the radio (the job's, with the radio's own kept spans in a write from the editor) */
  readonly img?: Uint8Array;
  /** the radio's channel area as it is */
  readonly radioImg?: Uint8Array;
  /** the channel area sectors that differ, ascending */
  readonly sectors: readonly number[];
  /** the channel area was compared by the radio's checksums */
  readonly hash: boolean;
  readonly set?: Uint8Array;
  /** the block the job's patch makes of the radio's */
  readonly setNew?: Uint8Array;
  readonly rpt: Seen<readonly Repeater[]>;
  readonly sats: Seen<readonly Satellite[]>;
  readonly boot: Seen<Uint8Array>;
}

/** The parts in the order they are listed and written; the settings last, as they take effect only after a restart. */
export const PARTS: readonly WritePart[] = ['ch', 'ids', 'rpt', 'sat', 'boot', 'set'];
