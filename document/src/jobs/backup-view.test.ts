import { describe, expect, it } from 'vitest';
import { checkBackupFile, fullBackupFile, TRACK_SIZE } from '../backups';
import type { BackupContent } from '../backups';
import { newState } from '../core';
import { buildImage } from '../image';
import { backupIntoEditor, backupRows, listsChoice, openedMessage } from './backup-view';
import { bootOf, channels, picture, repeaters, satellites, savedBlock, zonesState } from './jobs.fixture';

function opened(over: Record<string, unknown> = {}): BackupContent {
  const { text } = fullBackupFile({
    made: '2026-12-17T10:49:35.123Z', tool: 't', radio: { name: 'DM-32 Quelta', version: '1.6', layout: 5, settingsSize: 2120 },
    channelArea: buildImage(zonesState({ Home: channels(3, 'H'), Away: channels(2, 'A') })).img,
    settings: { block: savedBlock(2), version: '1.6' }, track: new Uint8Array(TRACK_SIZE).fill(0xff),
    holds: { ids: 0, repeaters: 0, satellites: 0, satellitesFromCable: false, bootPicture: false, zones: 2 },
    radioLists: { rpt: { list: repeaters(2) }, sats: { builtIn: true }, boot: null },
    editor: { repeaters: repeaters(5), satellites: satellites(1), position: { lat: 52.5, lon: 13.4 }, bootPicture: bootOf(picture()) },
  });
  const r = checkBackupFile(JSON.stringify({ ...JSON.parse(text), ...over }));
  if (!r.ok) throw new Error(r.reason);
  return r.content;
}

describe('the restore panel of an opened backup', () => {
  it('says what each part holds', () => {
    expect(backupRows(opened(), () => 0)).toEqual([
      ['Made', '2026-12-17 10:49 UTC, DM-32 Quelta'],
      ['Channel area', '2 zones, 5 channels'],
      ['Settings', 'Quelta 1.6, callsign DL1ABC, 2 memories'],
      ['GPS track', "0 points (kept in the file; the link can't write a track back)"],
      ['Radio lists', "2 repeaters, built-in satellites, no picture (Open in the editor, then write them from their tabs)"],
      ['Editor lists', '5 repeaters, 1 satellite, a picture'],
    ]);
    expect(listsChoice(opened())).toBe('2 repeaters, the built-in satellites, no start-up picture, as they were on the radio.');
  });
});

describe('a backup opened in the editor', () => {
  it('takes the radio lists over the editor lists, and the editor position only from the lists it reads', () => {
    const st = { ...newState(), rpt: repeaters(9), boot: bootOf(picture(3)) };
    const { state, notes, block } = backupIntoEditor(st, opened());
    expect(state.rpt.map((r) => r.name)).toEqual(repeaters(2).map((r) => r.name));
    expect(state.sats).toEqual([]);
    expect(state.boot).toBeUndefined();
    expect(state.zones.map((z) => z.name)).toEqual(['Home', 'Away']);
    expect(state.ident.call).toBe('DL1ABC');
    expect(block?.ver).toBe('1.6');
    expect(openedMessage(notes)).toBe("Backup opened in the editor (Settings tab: the backup's rows are shown as read). Nothing was written to the radio.");
  });

  it('uses the editor lists when the file has no radio lists, and leaves the editor as it is without a channel area', () => {
    const st = newState();
    const { state, notes } = backupIntoEditor(st, opened({ radioLists: undefined, channelArea: undefined, settings: undefined }));
    expect(state.rpt.length).toBe(5);
    expect(state.where).toEqual({ lat: 52.5, lon: 13.4 });
    expect(state.zones).toBe(st.zones);
    expect(notes).toEqual([]);
  });
});
