import { describe, expect, it } from 'vitest';
import type { Position } from '../core';
import { MODE, chanSig } from '../core';
import { PACKS, packRecs, packsInOrder } from '.';

const GERMANY: Position = { lat: 50, lon: 8 };
const JAPAN: Position = { lat: 35, lon: 139 };

describe('packRecs', () => {
  it('puts PMR 16 on exactly 446.19375 MHz, narrow and receive only', () => {
    const pmr = packRecs('pmr');
    expect(pmr).toHaveLength(16);
    expect(pmr[15]).toMatchObject({ name: 'PMR 16', rx: 446_193_750, tx: 0, mode: 0, wide: false });
    expect(pmr.map((r) => r.rx - pmr[0]!.rx)).toEqual(pmr.map((_, k) => 12_500 * k));
  });

  it('makes every channel the radio may not transmit on receive only, and the rest simplex', () => {
    const rxOnly = (id: string) => packRecs(id).filter((r) => r.tx === 0).map((r) => r.name);
    for (const id of ['noaa', 'marine', 'air', 'pmr']) expect(rxOnly(id), id).toHaveLength(packRecs(id).length);
    expect(rxOnly('ham-na')).toEqual(['ISS VOICE', 'APRS 144.390']);
    expect(rxOnly('ham-eu')).toEqual(['ISS VOICE', 'APRS 144.800']);
    for (const r of [...packRecs('ham-na'), ...packRecs('ham-eu')].filter((x) => x.tx)) expect(r.tx, r.name).toBe(r.rx);
  });

  it('gives the air band in AM, everything else in FM, wide but for PMR446', () => {
    for (const p of PACKS) {
      for (const r of packRecs(p.id)) {
        expect(r.mode, r.name).toBe(p.id === 'air' ? MODE.AM : 0);
        expect(r.wide, r.name).toBe(p.id !== 'pmr');
      }
    }
  });

  it('gives the counts the titles promise, names of 14 characters at most, new records each time', () => {
    const n = Object.fromEntries(PACKS.map((p) => [p.id, packRecs(p.id).length]));
    expect(n).toEqual({ noaa: 7, marine: 13, air: 6, 'ham-na': 8, 'ham-eu': 8, pmr: 16 });
    for (const p of PACKS) for (const r of packRecs(p.id)) expect(r.name.length).toBeLessThanOrEqual(14);
    expect(packRecs('noaa')[0]!.id).not.toBe(packRecs('noaa')[0]!.id);
    // No pack holds the same channel twice.
    for (const p of PACKS) expect(new Set(packRecs(p.id).map(chanSig)).size, p.id).toBe(p.chans.length);
  });

  it('gives nothing for an id that no pack has', () => {
    expect(packRecs('gmrs')).toEqual([]);
  });
});

describe('packsInOrder', () => {
  const titles = (where: Position | undefined) => packsInOrder(where).map((p) => p.title);
  it.each([
    ['Germany', GERMANY, ['Ham calling, Europe', 'PMR446', 'Marine VHF', 'Air band', 'NOAA weather radio', 'Ham calling, North America']],
    ['no position', undefined, ['NOAA weather radio', 'Ham calling, North America', 'Marine VHF', 'Air band', 'Ham calling, Europe', 'PMR446']],
    ['Japan', JAPAN, ['NOAA weather radio', 'Marine VHF', 'Air band', 'Ham calling, North America', 'Ham calling, Europe', 'PMR446']],
  ])('lists the packs of the region first, %s', (_, where, want) => expect(titles(where)).toEqual(want));
});
