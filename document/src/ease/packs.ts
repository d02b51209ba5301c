// Ready zones of well-known frequencies. Every channel this radio may not
// transmit on (weather, marine, air band, PMR446, satellite and APRS
// downlinks) is receive only, and only national calling frequencies are
// in, no local ones.
import type { Position, Rec } from '../core';
import { LIM, MODE, ascii, newRec } from '../core';
import { regionOf } from './offsets';

export type PackId = 'noaa' | 'marine' | 'air' | 'ham-na' | 'ham-eu' | 'pmr';

/** A pack channel: its name, its frequency in MHz, and whether it is receive only (else simplex). */
export interface PackChannel {
  readonly name: string;
  readonly mhz: number;
  readonly rxOnly: boolean;
}

export interface Pack {
  readonly id: PackId;
  readonly title: string;
  /** the name of the zone it makes */
  readonly zone: string;
  readonly text: string;
  readonly chans: readonly PackChannel[];
  /** AM instead of FM */
  readonly am?: boolean;
  /** 12.5 kHz instead of 25 kHz */
  readonly narrow?: boolean;
}

const listen = (name: string, mhz: number): PackChannel => ({ name, mhz, rxOnly: true });
const talk = (name: string, mhz: number): PackChannel => ({ name, mhz, rxOnly: false });

const PMR_CHANNELS = 16;

/** The packs, in the order of the table every ranking keeps among equals. */
export const PACKS: readonly Pack[] = Object.freeze([
  {
    id: 'noaa', title: 'NOAA weather radio', zone: 'NOAA WX',
    text: 'The 7 US and Canada weather channels, receive only.',
    chans: [listen('NOAA 1', 162.55), listen('NOAA 2', 162.4), listen('NOAA 3', 162.475), listen('NOAA 4', 162.425),
      listen('NOAA 5', 162.45), listen('NOAA 6', 162.5), listen('NOAA 7', 162.525)],
  },
  {
    id: 'marine', title: 'Marine VHF', zone: 'MARINE',
    text: '13 common channels (16, 9, 6, 13, 22A, working channels), receive only: the radio isn\'t approved to transmit there.',
    chans: [listen('MARINE 16', 156.8), listen('MARINE 09', 156.45), listen('MARINE 06', 156.3), listen('MARINE 13', 156.65),
      listen('MARINE 22A', 157.1), listen('MARINE 12', 156.6), listen('MARINE 14', 156.7), listen('MARINE 67', 156.375),
      listen('MARINE 68', 156.425), listen('MARINE 69', 156.475), listen('MARINE 71', 156.575), listen('MARINE 72', 156.625),
      listen('MARINE 78A', 156.925)],
  },
  {
    id: 'air', title: 'Air band', zone: 'AIR BAND', am: true,
    text: 'Guard, air-to-air, UNICOM, MULTICOM and helicopters in AM, receive only. Add your airport\'s tower and ATIS from its chart.',
    chans: [listen('AIR GUARD', 121.5), listen('AIR TO AIR', 123.45), listen('AIR TO AIR GA', 122.75), listen('UNICOM', 122.8),
      listen('MULTICOM', 122.9), listen('HELICOPTERS', 123.025)],
  },
  {
    id: 'ham-na', title: 'Ham calling, North America', zone: 'HAM CALLING',
    text: '2 m, 1.25 m and 70 cm calling and simplex, with the ISS voice and APRS downlinks receive only.',
    chans: [talk('2M CALL', 146.52), talk('2M SIMPLEX 1', 146.55), talk('2M SIMPLEX 2', 146.58), talk('1.25M CALL', 223.5),
      talk('70CM CALL', 446.0), talk('70CM SIMPLEX', 446.5), listen('ISS VOICE', 145.8), listen('APRS 144.390', 144.39)],
  },
  {
    id: 'ham-eu', title: 'Ham calling, Europe', zone: 'HAM CALLING',
    text: 'IARU Region 1: 2 m and 70 cm calling and simplex, with the ISS voice and APRS downlinks receive only.',
    chans: [talk('2M CALL', 145.5), talk('2M V42', 145.525), talk('2M V44', 145.55), talk('70CM CALL', 433.5),
      talk('70CM U276', 433.45), talk('70CM U284', 433.55), listen('ISS VOICE', 145.8), listen('APRS 144.800', 144.8)],
  },
  {
    id: 'pmr', title: 'PMR446', zone: 'PMR446', narrow: true,
    text: 'The 16 European licence-free channels (narrow), receive only: the radio isn\'t type-approved for them.',
    chans: Array.from({ length: PMR_CHANNELS }, (_, i) => listen(`PMR ${i + 1}`, 446.00625 + 0.0125 * i)),
  },
] satisfies Pack[]);

const BY_ID = new Map<string, Pack>(PACKS.map((p) => [p.id, p]));

/** The pack of an id, if any. */
export const packOf = (id: string): Pack | undefined => BY_ID.get(id);

/** New channel records of a pack; none for an id that no pack has. */
export function packRecs(id: string): Rec[] {
  const pack = BY_ID.get(id);
  if (!pack) return [];
  return pack.chans.map((c) => {
    const rx = Math.round(c.mhz * 1e6);
    return newRec({
      name: ascii(c.name, LIM.chName), rx, tx: c.rxOnly ? 0 : rx,
      mode: pack.am ? MODE.AM : 0, wide: !pack.narrow,
    });
  });
}

// The packs of each region get rank 2, those of use anywhere 1, those of other regions 0.
const RANKS: Record<1 | 2 | 3, Partial<Record<PackId, number>>> = {
  1: { 'ham-eu': 2, pmr: 2, marine: 1, air: 1, noaa: 0, 'ham-na': 0 },
  2: { noaa: 2, 'ham-na': 2, marine: 1, air: 1, 'ham-eu': 0, pmr: 0 },
  3: {},
};

/** The rank of a pack at a position: 2 the region's own, 0 another region's; 1 everything in region 3. */
export const packRank = (id: PackId, where: Position | null | undefined): number => RANKS[regionOf(where)][id] ?? 1;

/** The packs as the dialog lists them: by falling rank at the position, the table's order among equals. */
export function packsInOrder(where: Position | null | undefined): Pack[] {
  // Array sort is stable, so equals keep the table's order.
  return [...PACKS].sort((a, b) => packRank(b.id, where) - packRank(a.id, where));
}
