// What the read dialog offers: six ticks, each with its title and text, offered
// as the connected radio's capabilities allow (every one before a radio is
// connected), and ticked at first as the caller asks.
import { type Info, canRead, canZones, settingsOk } from '../link';
import { grouped } from './words';

/** The parts a read can bring in. */
export interface ReadOptions {
  /** zones, channels, receive lists and talk group names */
  readonly ch: boolean;
  /** Memories, identity and settings */
  readonly set: boolean;
  readonly rpt: boolean;
  readonly sat: boolean;
  readonly boot: boolean;
  readonly ids: boolean;
}

export type ReadPart = keyof ReadOptions;

/** One tick of the read dialog. */
export interface ReadTick {
  readonly key: ReadPart;
  readonly title: string;
  readonly text: string;
  /** not offered: greyed and unticked */
  readonly offered: boolean;
  readonly ticked: boolean;
}

export interface ReadOffer {
  readonly intro: string;
  /** why some ticks are greyed, when the connected radio cannot read back */
  readonly why: string | undefined;
  readonly ticks: readonly ReadTick[];
}

export const READ_INTRO = "What's read replaces that part of the editor (Ctrl+Z brings it back).";
export const NEEDS_141 = (version: string): string =>
  `Repeaters, satellites, the start-up picture and DMR IDs need Quelta 1.4.1 or newer on the radio (it runs ${version || '?'})`;

/** How long reading `n` IDs takes, in words. */
export function idReadTime(n: number): string {
  const seconds = (1 + Math.ceil((n * 24) / 4096)) * 0.45;
  if (seconds < 90) return `about ${Math.max(5, Math.round(seconds / 5) * 5)} seconds`;
  return `about ${Math.round(seconds / 60)} minutes`;
}

/** The read dialog's ticks for the radio connected now (or none); `pre.set` starts with only the settings ticked. */
export function readOffer(info: Info | undefined, pre: { readonly set?: boolean } = {}): ReadOffer {
  const on = info !== undefined;
  const reads = !on || canRead(info);
  const others = !pre.set;
  const idText = on && canRead(info)
    ? (info.ids > 0 ? `${grouped(info.ids)} IDs on the radio: ${idReadTime(info.ids)}.` : 'None on the radio.')
    : 'The callsigns and names the radio shows for DMR IDs. Can take minutes.';
  const tick = (key: ReadPart, title: string, text: string, offered: boolean, ticked: boolean): ReadTick =>
    ({ key, title, text, offered, ticked: offered && ticked });
  return {
    intro: READ_INTRO,
    why: on && !canRead(info) ? `${NEEDS_141(info.version)}.` : undefined,
    ticks: [
      tick('ch', 'Zones, channels, receive lists and talk group names',
        'Quelta 1.1 or newer. About half a minute for a few hundred channels.' +
        (on && canZones(info) ? " The radio's own zones come too (the Quelta zone, the old radio's zones), to look at and copy from." : ''),
        true, others),
      tick('set', 'Memories, identity and settings',
        'The 64 FM Memories, callsign, IDs and every Settings row (Quelta 1.2 or newer for the rows).', !on || settingsOk(info), true),
      tick('rpt', 'Repeaters', "The list a computer sent the radio, or that it uses Quelta's own.", reads, others),
      tick('sat', 'Satellites', 'The list a computer sent the radio, or that it uses its built-in ones.', reads, others),
      tick('boot', 'Start-up picture', 'About 20 seconds.', reads, others),
      tick('ids', 'DMR ID database', idText, reads, false),
    ],
  };
}
