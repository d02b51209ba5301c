import { describe, expect, it } from 'vitest';
import { canHash, canRead, canZones, needChannels, needReads, needRows, needSettings, setVer, settingsOk } from './caps';
import type { Info } from './replies';

const info = (fields: Partial<Info> = {}): Info => ({
  name: 'QUELTA DM-32 v1.6', version: '1.6', settingsSize: 2120, layout: 5, flashId: 0, cable: 0,
  ids: 0, rpt: 0, zones: 0, channels: true, reads: true, zonesAll: true, hash: true, ...fields,
});

const failure = (fn: () => unknown): string | undefined => {
  try {
    fn();
    return undefined;
  } catch (e) {
    return (e as Error).message;
  }
};

describe('capability tests', () => {
  it('refuses zones and channels on a firmware without the channel area commands', () => {
    expect(failure(() => needChannels(info({ channels: false })))).toBe('This radio has an older Quelta: install Quelta 1.1 or newer for zones and channels.');
    expect(failure(() => needChannels(undefined))).toBe('This radio has an older Quelta: install Quelta 1.1 or newer for zones and channels.');
    expect(failure(() => needChannels(info()))).toBeUndefined();
  });

  it.each([
    [info(), true],
    [info({ layout: 5, settingsSize: 2048 }), false],
    [info({ layout: 6, settingsSize: 2120 }), false],
    [undefined, false],
  ])('settingsOk of %j is %s', (i, ok) => {
    expect(settingsOk(i)).toBe(ok);
  });

  it('words a settings block it does not know, with "?" when not connected', () => {
    expect(failure(() => needSettings(info({ layout: 6, settingsSize: 2300 })))).toBe(
      "The radio's settings block is layout 6, 2300 bytes; this tool knows layout 5 (2120 bytes). Nothing in the settings is written.");
    expect(failure(() => needSettings(undefined))).toBe(
      "The radio's settings block is layout ?, ? bytes; this tool knows layout 5 (2120 bytes). Nothing in the settings is written.");
  });

  it.each([
    ['1.6', '1.6'],
    ['1.4.1', '1.3'],
    ['1.5.2', '1.5'],
    ['1.1', undefined],
    ['1.7', undefined],
  ])('the settings rows of firmware %s are those of %s', (version, table) => {
    expect(setVer(info({ version }))).toBe(table);
  });

  it('gives no settings rows for a block it does not know, whatever the version', () => {
    expect(setVer(info({ layout: 4 }))).toBeUndefined();
  });

  it('needRows gives the table version, or says which versions it knows', () => {
    expect(needRows(info({ version: '1.4.1' }))).toBe('1.3');
    expect(failure(() => needRows(info({ version: '1.7' })))).toBe(
      'This radio runs Quelta 1.7: this tool knows the Settings rows of 1.2 to 1.6 only. Nothing in the settings is written.');
    expect(failure(() => needRows(info({ layout: 6 })))).toMatch(/^The radio's settings block is layout 6/);
  });

  it('reads the capability bits, never the version', () => {
    const old = info({ version: '1.6', reads: false, zonesAll: false, hash: false });
    expect([canHash(old), canRead(old), canZones(old)]).toEqual([false, false, false]);
    expect([canHash(info({ reads: false })), canRead(info({ hash: false })), canZones(info({ hash: false }))]).toEqual([true, true, true]);
    expect(failure(() => needReads(old))).toBe('Reading these back needs Quelta 1.4.1 or newer on the radio (it runs 1.6).');
    expect(failure(() => needReads(undefined))).toBe('Reading these back needs Quelta 1.4.1 or newer on the radio (it runs ?).');
  });
});
