import { describe, expect, it } from 'vitest';
import { checkBackupFile, fullBackupFile, TRACK_SIZE } from '../backups';
import type { BackupContent } from '../backups';
import { toBase64 } from '../core';
import { buildImage } from '../image';
import { privateRanges } from '../settings';
import { type RadioFacts, fileRestoreJob, radioFacts, settingsFit, NO_CHANNEL_AREA, TICK_WHAT } from './file-restore';
import { runWrite } from './write';
import { RADIO_OWN } from './write-steps';
import { channels, fill, jobRig, picture, savedBlock, zonesState } from './jobs.fixture';

const RADIO: RadioFacts = { connected: true, channels: true, settingsOk: true, setVer: '1.5', version: '1.5', settingsSize: 2120 };
const content = (over: Partial<BackupContent> = {}): BackupContent =>
  ({ settings: new Uint8Array(2120), settingsVersion: '1.5', made: '', radio: {}, raw: {}, ...over });

describe('settingsFit', () => {
  it.each<[string, BackupContent, RadioFacts | undefined, string | null]>([
    ['the same version', content(), RADIO, null],
    ['no block', content({ settings: undefined }), RADIO, 'not in this backup'],
    ['no radio', content(), undefined, 'connect to see whether it fits this radio'],
    ['an unknown layout', content(), { ...RADIO, settingsOk: false }, "the radio's settings layout is not one this tool knows"],
    ['1.3 on a 1.5 radio', content({ settingsVersion: '1.3' }), RADIO, 'the backup is of Quelta 1.3, the radio runs 1.5: the Settings rows sit elsewhere'],
    // Two unknown versions say nothing of where the rows sit.
    ['unknown on unknown', content({ settingsVersion: null }), { ...RADIO, setVer: undefined, version: '1.9' }, 'the backup is of Quelta ?, the radio runs 1.9: the Settings rows sit elsewhere'],
    ['another block size', content({ settings: new Uint8Array(2000) }), RADIO, 'the backup is of Quelta 1.5, the radio runs 1.5: the Settings rows sit elsewhere'],
  ])('%s', (_, c, r, reason) => {
    expect(settingsFit(c, r)).toEqual(reason === null ? { ok: true } : { ok: false, reason });
  });
});

describe('fileRestoreJob refuses before anything is written', () => {
  const none = { ch: false, set: false, keepIdent: false, lists: false };
  it.each<[string, BackupContent, Partial<typeof none>, RadioFacts, string]>([
    ['nothing ticked', content(), {}, RADIO, TICK_WHAT],
    ['channels to a radio without a channel area', content({ channelArea: new Uint8Array(196608) }), { ch: true }, { ...RADIO, channels: false }, NO_CHANNEL_AREA],
    ['settings that no longer fit', content({ settingsVersion: '1.3' }), { set: true }, RADIO, "The settings in this backup don't fit this radio (Quelta 1.3 / 1.5)."],
    ['a damaged picture', content({ raw: { radioLists: { bootPicture: { data: toBase64(Uint8Array.of(1, 2)) } } } }), { lists: true }, RADIO, 'The lists in this backup are damaged: the picture is damaged'],
  ])('%s', (_, c, t, r, sentence) => {
    expect(fileRestoreJob(c, { ...none, ...t }, 'b.json', r)).toBe(sentence);
  });
});

describe('a full backup put back on the simulated radio', () => {
  it('leaves the ticked areas as in the backup, private bytes excepted, and the unticked one untouched', async () => {
    const j = jobRig({ firmware: '1.6' });
    fill(j.r, { ch: buildImage(zonesState({ Home: channels(4, 'H') })).img, set: savedBlock(2, 'DL1ABC'), boot: picture(1) });
    let text = '';
    await j.go(async () => {
      await j.ctx.ensure();
      const info = j.r.radio.info!;
      const ch = await j.r.radio.readChannelsAll();
      const set = await j.r.radio.readSettings();
      text = fullBackupFile({
        made: '2026-05-01T12:30:00.000Z', tool: 't', radio: { name: info.name, version: info.version, layout: info.layout, settingsSize: info.settingsSize },
        channelArea: ch, settings: { block: set, version: j.r.radio.setVer() ?? null }, track: new Uint8Array(TRACK_SIZE).fill(0xff),
        holds: { ids: 0, repeaters: 0, satellites: 0, satellitesFromCable: false, bootPicture: true, zones: 1 },
      }).text;
    });
    const opened = checkBackupFile(text);
    if (!opened.ok) throw new Error(opened.reason);
    const saved = opened.content;

    fill(j.r, { ch: buildImage(zonesState({ Away: channels(7, 'A', 433) })).img, set: savedBlock(5, 'DK9XYZ'), boot: picture(2) });
    j.r.sim.put('settings', 1925, new Uint8Array(38).fill(0x77)); // this radio's own privacy keys
    const bootNow = j.r.sim.area('boot').slice();
    const job = fileRestoreJob(saved, { ch: true, set: true, keepIdent: false, lists: false }, 'b.json', radioFacts(j.r.radio));
    if (typeof job === 'string') throw new Error(job);
    await j.go(() => runWrite(job, j.ctx));
    await j.press('Put it back');

    expect(j.r.sim.area('channels')).toEqual(saved.channelArea);
    const own = [...privateRanges('1.6'), RADIO_OWN, [0, 4], [2116, 2120]];
    const set = j.r.sim.area('settings');
    const differs = [...saved.settings!.keys()].filter((i) => set[i] !== saved.settings![i]);
    expect([...set.subarray(1925, 1963)].every((b) => b === 0x77)).toBe(true);
    expect(differs.filter((i) => !own.some(([s, e]) => i >= s! && i < e!))).toEqual([]);
    expect(j.r.sim.area('boot')).toEqual(bootNow);
  });
});
