import { describe, expect, it } from 'vitest';
import { type EditorState, with_ } from '../core';
import { buildImage, hex } from '../image';
import { buildRpt } from '../rpt';
import { setRowValue, setTable } from '../settings';
import { doRead } from './read';
import { readOffer } from './read-offer';
import { doWrite } from './build-write';
import { restoreBackup } from './write';
import { sameBytes } from './look';
import { LINK_LOST } from './failure';
import { KEEP_FAILED, NOT_KEPT } from './write';
import { NOT_CONFIRMED } from './write-steps';
import type { ReadOptions } from './read-offer';
import type { WriteOptions } from './write-job';
import {
  type JobRig, type JobRigOptions, channels, fill, jobRig, picture, repeaters, satellites, savedBlock, textOf, zonesState,
} from './jobs.fixture';

const ZONES = () => zonesState({ Local: channels(5, 'L'), Far: channels(3, 'F', 433) });
const only = (...keys: (keyof WriteOptions)[]): WriteOptions =>
  ({ ch: false, set: false, ids: false, rpt: false, sat: false, boot: false, ...Object.fromEntries(keys.map((k) => [k, true])) });

/** A filled radio of `firmware`, read whole into the editor. */
async function readRadio(firmware: string, options: JobRigOptions = {}): Promise<JobRig> {
  const j = jobRig({ firmware, ...options });
  fill(j.r, { ch: buildImage(ZONES()).img, set: savedBlock(3), rpt: repeaters(4), sats: satellites(3), boot: picture() });
  await j.go(async () => {
    await j.ctx.ensure();
    const o = Object.fromEntries(readOffer(j.r.radio.info).ticks.map((t) => [t.key, t.offered && t.key !== 'ids']));
    await doRead(o as unknown as ReadOptions, j.ctx);
  });
  j.r.sim.received.length = 0;
  j.dialogs.length = 0;
  return j;
}

const renamed = (st: EditorState, from: string, to: string): EditorState => {
  const id = Object.keys(st.recs).find((k) => st.recs[k]?.name === from) as string;
  return with_(st, { recs: { ...st.recs, [id]: { ...(st.recs[id] as EditorState['recs'][string]), name: to } } });
};
const edit = (j: JobRig, f: (st: EditorState) => EditorState): void => {
  j.history.commit(f(j.history.cur), 'an edit');
};
/** Sectors of the channel area written with 'H', in order, once each. */
const sectorsWritten = (j: JobRig): number[] => [...new Set(j.r.sim.commands('H').map((c) => c.payload[0]! | (c.payload[1]! << 8)))];
const WRITES = /[HYWCDKQJUVBE]/;

describe('a write of what the radio already has', () => {
  it.each([['1.1'], ['1.4'], ['1.6']])('on %s writes nothing, keeps nothing and says so', async (firmware) => {
    const j = await readRadio(firmware);
    const late = firmware === '1.6';
    await j.go(() => doWrite({ ...only('ch', 'set'), rpt: late, sat: late, boot: late }, j.ctx));
    const lines = textOf(j.last());
    expect(lines.slice(0, 2)).toEqual(['Write to radio', 'Nothing to write. The radio already has all of this.']);
    expect(lines.filter((l) => l.startsWith('  ('))).toEqual(Array(late ? 5 : 2).fill('  (Already on the radio: not written again.)'));
    expect(lines.at(-1)).toBe('buttons: Close');
    expect(await j.store.list()).toEqual([]);
    expect(j.r.sim.letters()).not.toMatch(WRITES);
  });
});

describe('a write of one renamed channel', () => {
  it('lists it, writes its record sector and sector 0 only, checks, and the kept backup puts the radio back byte for byte', async () => {
    const j = await readRadio('1.6');
    const original = j.r.sim.area('channels').slice();
    edit(j, (st) => renamed(st, 'F2', 'Renamed'));
    await j.go(() => doWrite(only('ch'), j.ctx));
    expect(textOf(j.last())).toEqual([
      'What changes on the radio',
      'What the radio has now (its zones and channels) is kept on this computer first: Undo puts it back.',
      '[Zones and channels]', '  Far: 1 changed (Renamed (was F2))', '  (2 of 48 parts written.)',
      'buttons: Cancel | Write it',
    ]);
    expect(j.r.sim.letters()).toBe('hLLLL');
    j.r.sim.received.length = 0;
    await j.press('Write it');
    expect(sectorsWritten(j)).toEqual([3, 0]);
    expect(j.r.sim.letters()).toBe(`Y${'H'.repeat(8)}h`);
    expect(textOf(j.last())).toEqual([
      'Write to radio', 'Written and checked. 8 channels in 2 zones.',
      'What the radio had before (zones and channels) is kept on this computer: Undo puts it back, now or later from the Backup tab.',
      'buttons: Undo this write | Close',
    ]);
    expect(j.toasts).toContainEqual(['Written to the radio.', 'ok']);
    expect(j.runs.at(-1)?.notes).toEqual(['2 of 48 parts', 'all 48 parts match']);
    expect((await j.store.list()).map((b) => [b.label, b.what])).toEqual([['Before a write', ['zones and channels']]]);

    await j.press('Undo this write');
    expect(j.last().title).toBe('Put back: what changes on the radio');
    await j.press('Put it back');
    expect(j.last().ok).toEqual(['Put back and checked. the zones and channels it had.']);
    expect(sameBytes(j.r.sim.area('channels'), original)).toBe(true);
    expect((await j.store.list())[0]?.label).toBe('Before putting back the backup of 2026-05-01 12:30');
  });

  it('on older firmware reads the whole area first and reads back only the sectors written', async () => {
    const j = await readRadio('1.4');
    edit(j, (st) => renamed(st, 'F2', 'Renamed'));
    await j.go(() => doWrite(only('ch'), j.ctx));
    expect(j.last().boxes?.[0]?.note).toBe('2 of 48 parts written (found by reading the radio).');
    expect(j.runs.at(-1)?.lines).toEqual(["Quelta 1.4.1 says at once what differs; this radio's Quelta is older, so its channel area is read first."]);
    expect(j.r.sim.commands('L').length).toBe(48 * 4);
    j.r.sim.received.length = 0;
    await j.press('Write it');
    expect(j.r.sim.letters()).toBe(`Y${'H'.repeat(8)}${'L'.repeat(8)}`);
    expect(j.r.sim.commands('L').map((c) => c.payload[0])).toEqual([3, 3, 3, 3, 0, 0, 0, 0]);
    expect(j.runs.at(-1)?.notes).toEqual(['2 of 48 parts', 'the written parts match']);
  });
});

describe('the mends of the write job', () => {
  it('takes a save the radio did not confirm as a failed check, worded without "saved"', async () => {
    const j = await readRadio('1.6');
    edit(j, (st) => with_(st, { ident: { ...st.ident, call: 'DK9XYZ' } }));
    await j.go(() => doWrite(only('set'), j.ctx));
    expect(j.last().boxes?.[0]?.items).toEqual([['Callsign: DL1ABC \u2192 DK9XYZ']]);
    j.r.sim.inject({ kind: 'readback', on: 'C' });
    await j.press('Write it');
    expect(j.last().error).toEqual([`Check failed. While writing the settings: ${NOT_CONFIRMED}`]);
    expect(NOT_CONFIRMED).not.toMatch(/saved/);
  });

  it('asks before touching the radio when no copy can be kept, and says afterwards that none was', async () => {
    const j = await readRadio('1.6', { putFails: 'The quota has been exceeded.' });
    edit(j, (st) => renamed(st, 'L1', 'Renamed'));
    await j.go(() => doWrite(only('ch'), j.ctx));
    j.r.sim.received.length = 0;
    await j.press('Write it');
    expect(textOf(j.last())).toEqual(['Write to radio', KEEP_FAILED, 'The quota has been exceeded.', 'buttons: Cancel | Write anyway']);
    expect(j.r.sim.letters()).not.toMatch(WRITES);
    expect(j.r.lines).toContain('backup: The quota has been exceeded.');
    await j.press('Write anyway');
    expect(textOf(j.last())).toEqual(['Write to radio', 'Written and checked. 8 channels in 2 zones.', NOT_KEPT, 'buttons: Close']);
  });

  it('keeps one backup for a job however often it is tried again', async () => {
    const j = await readRadio('1.6');
    const original = j.r.sim.area('channels').slice();
    edit(j, (st) => renamed(st, 'L1', 'Renamed'));
    await j.go(() => doWrite(only('ch'), j.ctx));
    j.r.sim.inject({ kind: 'refuse', on: 'H', skip: 5, times: 2 });
    await j.press('Write it');
    expect(j.last().error).toEqual(["Not finished. While writing zones and channels: the radio couldn't save sector 0"]);
    expect(j.last().lines?.at(-1)).toEqual([
      'A write of the zones cut short leaves the radio without zones of its own until they are written again. What the radio had before is kept on this computer (Backup tab). Your editor still has everything.',
    ]);
    await j.press('Try again');
    await j.press('Write it');
    expect(j.last().error?.[0]).toMatch(/^Not finished/);
    await j.press('Try again');
    await j.press('Write it');
    expect(j.last().ok).toEqual(['Written and checked. 8 channels in 2 zones.']);
    expect((await j.store.list()).length).toBe(1);
    await j.press('Undo this write');
    await j.press('Put it back');
    expect(sameBytes(j.r.sim.area('channels'), original)).toBe(true);
  });

  it("writes the radio's own bytes of the spans the editor does not interpret, not those of an older read", async () => {
    const j = jobRig({ firmware: '1.6' });
    const mine = hex(new Uint8Array(96).fill(0x5a));
    const radioSt = with_(ZONES(), { base: { tail0: mine } });
    fill(j.r, { ch: buildImage(radioSt).img });
    // The editor's spans came from another radio.
    j.history.commit(with_(radioSt, { base: { tail0: hex(new Uint8Array(96).fill(0x11)), h8: hex(new Uint8Array(8).fill(0x22)) } }), 'open');
    await j.go(() => doWrite(only('ch'), j.ctx));
    expect(j.last().ok).toEqual(['Nothing to write. The radio already has all of this.']);
  });

  it('reads the repeaters back after writing them, where the radio can, and a difference fails the check', async () => {
    const j = await readRadio('1.6');
    edit(j, (st) => with_(st, { rpt: repeaters(130, 145) }));
    await j.go(() => doWrite(only('rpt'), j.ctx));
    expect(j.last().boxes?.[0]?.items).toEqual([['4 repeaters \u2192 130 repeaters']]);
    // A record sector's part answered but not stored: the radio's count is still right.
    j.r.sim.inject({ kind: 'lostWrite', on: 'Q', skip: 1 });
    await j.press('Write it');
    expect(j.last().error).toEqual(['Check failed. While writing the repeaters: The repeaters read back different.']);
  });

  it('gives a never-saved block that a row edit saves the P25 defaults, not FF FF FF FF', async () => {
    const j = jobRig({ firmware: '1.6' });
    const block = new Uint8Array(2120);
    block.fill(0xff, 0, 40);
    j.r.sim.put('settings', 0, block);
    j.history.commit(with_(j.history.cur, { setVer: '1.6', setEdits: { SET_BEEPLVL: 2 } }), 'a row');
    await j.go(() => doWrite(only('set'), j.ctx));
    await j.press('Write it');
    expect(j.last().ok?.[0]).toMatch(/^Written and checked/);
    const saved = j.r.sim.area('settings');
    expect(saved[4]).not.toBe(0xff);
    expect([...saved.subarray(24, 28)]).toEqual([0, 0, 0, 0]);
  });

  it('calls a cable pulled out in the middle of a write a link failure, with the cable advice', async () => {
    const j = await readRadio('1.6');
    edit(j, (st) => renamed(st, 'L1', 'Renamed'));
    await j.go(() => doWrite(only('ch'), j.ctx));
    j.r.sim.inject({ kind: 'unplug', on: 'H', skip: 2 });
    await j.press('Write it');
    expect(j.last().error).toEqual([`Not finished. While writing zones and channels: ${LINK_LOST}`]);
    expect(j.last().lines?.at(-1)?.[0]).toMatch(/^The cable link stopped\. Plug the cable in again/);
    expect(j.last().buttons?.map((b) => b.label)).toEqual(['Close', 'Put back what it had', 'Try again']);
  });
});

describe('row edits made under another version than the radio runs', () => {
  const labelOn = (j: JobRig, ver: string, key: string): string | undefined => {
    const t = setTable(ver);
    const row = t?.rows.find((r) => r.key === key);
    return t && row?.values[setRowValue(t, j.r.sim.area('settings'), key) ?? -1];
  };

  it.each([
    ['a trim chosen under 1.3', '1.3', { SET_TRIM: 1 }, 'SET_TRIM', '+1.0 ppm'],
    ['a scan range chosen under 1.2', '1.2', { SET_SCANALL: 1 }, 'SET_SCANALL', 'All zones'],
  ])('writes %s to a 1.6 radio as the same value, not the same index', async (_, mine, edits, key, label) => {
    const j = await readRadio('1.6');
    edit(j, (st) => with_(st, { setVer: mine, setEdits: edits }));
    await j.go(() => doWrite(only('set'), j.ctx));
    await j.press('Write it');
    expect(j.last().ok?.[0]).toMatch(/^Written and checked/);
    expect(labelOn(j, '1.6', key)).toBe(label);
  });

  it.each([
    ['1.3', '1.6', { SET_TRIM: 53 }, "1 settings change made for Quelta 1.6 can't be written to this radio, which runs Quelta 1.3: pick Quelta 1.3 in the Settings tab."],
    ['1.2', '1.6', { SET_SCANALL: 1, SET_ROGER: 2, SET_BRIGHT: 0 }, "2 settings changes made for Quelta 1.6 can't be written to this radio, which runs Quelta 1.2: pick Quelta 1.2 in the Settings tab."],
  ])('refuses edits a %s radio has no value for, without touching it', async (firmware, mine, edits, toast) => {
    const j = await readRadio(firmware);
    const before = j.r.sim.area('settings').slice();
    edit(j, (st) => with_(st, { setVer: mine, setEdits: edits }));
    await j.go(() => doWrite(only('set'), j.ctx));
    expect(j.dialogs).toEqual([]);
    expect(j.toasts.at(-1)).toEqual([toast, 'bad']);
    expect(j.r.sim.letters()).not.toMatch(WRITES);
    expect(j.r.sim.area('settings')).toEqual(before);
  });
});

describe('the write job\'s edge cases', () => {
  it('writes Memories to a radio whose rows it does not know, and refuses a row edit there', async () => {
    const j = await readRadio('1.1');
    edit(j, (st) => with_(st, { mem: channels(4, 'NEW', 146) }));
    await j.go(() => doWrite(only('set'), j.ctx));
    expect(j.last().boxes?.[0]?.items).toEqual([['Memories: 3 \u2192 4 (4 new or edited)']]);
    await j.press('Write it');
    expect(j.last().ok?.[0]).toBe('Written and checked. Memories, identity and settings.');
    edit(j, (st) => with_(st, { setEdits: { SET_SQ: 1 } }));
    j.dialogs.length = 0;
    await j.go(() => doWrite(only('set'), j.ctx));
    expect(j.dialogs).toEqual([]);
    expect(j.toasts.at(-1)).toEqual(['This radio runs Quelta 1.1: this tool knows the Settings rows of 1.2 to 1.6 only. Nothing in the settings is written.', 'bad']);
  });

  it('writes repeaters to a radio that cannot read them back, keeping nothing of them', async () => {
    const j = await readRadio('1.4');
    edit(j, (st) => with_(st, { rpt: repeaters(3) }));
    await j.go(() => doWrite(only('rpt'), j.ctx));
    expect(textOf(j.last())).toEqual([
      'What changes on the radio', 'Check this before it goes to the radio.',
      '[Repeaters]', "  The radio's list \u2192 3 repeaters", '  (Quelta 1.4.1 and newer can show what the radio has now, and keep it for Undo.)',
      'buttons: Cancel | Write it',
    ]);
    await j.press('Write it');
    expect(j.last().ok).toEqual(['Written and checked. 3 repeaters.']);
    expect(await j.store.list()).toEqual([]);
  });

  it('puts back the other parts of a backup whose settings came from another version, and says why not those', async () => {
    const j = await readRadio('1.6');
    const id = await j.store.put({
      radio: { name: 'QUELTA DM-32 v1.4', version: '1.4', layout: 5, settingsSize: 2120 }, what: ['zones and channels', 'settings'], label: 'Before a write',
      parts: { ch: buildImage(zonesState({ Old: channels(2, 'O') })).img, set: savedBlock(1, 'OLD'), setVer: '1.3' },
    });
    await j.go(() => restoreBackup(id, j.ctx));
    const lines = textOf(j.last());
    expect(lines).toContain('[Memories, identity and settings]');
    expect(lines).toContain("  (Kept from Quelta 1.3; the radio runs 1.6 now, so these aren't put back (the rows sit elsewhere).)");
    await j.press('Put it back');
    expect(j.last().ok).toEqual(['Put back and checked. the zones and channels it had.']);
  });

  it('fails the ID check when the radio reports another count than was written', async () => {
    const j = await readRadio('1.6');
    edit(j, (st) => with_(st, { own: [{ id: 2620001, call: 'DL1A', name: 'Anna' }, { id: 2620002, call: 'DL1B', name: 'Ben' }] }));
    await j.go(() => doWrite(only('ids'), j.ctx));
    expect(j.last().boxes?.[0]?.items).toEqual([["2 IDs replace the radio's 0"]]);
    j.r.sim.inject({ kind: 'alter', on: 'N', fn: (b) => Uint8Array.from(b, (v, i) => (i === 0 ? 1 : v)) });
    await j.press('Write it');
    expect(j.last().error).toEqual(['Check failed. While writing the DMR ID database: The radio reports 1 IDs after writing 2.']);
  });

  it('names the satellites and what was written before them when their write fails after the channels', async () => {
    const j = await readRadio('1.6');
    edit(j, (st) => with_(renamed(st, 'L1', 'Renamed'), { sats: satellites(2, 'NEW') }));
    await j.go(() => doWrite(only('ch', 'sat'), j.ctx));
    expect(j.last().buttons?.map((b) => b.label)).toEqual(['Cancel', 'Write these 2 parts']);
    j.r.sim.inject({ kind: 'refuse', on: 'U' });
    await j.press('Write these 2 parts');
    expect(j.last().error).toEqual(["Not finished. While writing the satellites: the radio didn't take the satellites (part 0)"]);
    expect(j.last().lines?.[0]).toEqual(['Written and checked before that: 8 channels in 2 zones.']);
  });

  it('says a kept backup that is gone is not kept any more', async () => {
    const j = await readRadio('1.6');
    await j.go(() => restoreBackup(99, j.ctx));
    expect(j.toasts).toEqual([["That backup isn't kept any more.", 'bad']]);
  });

  it('leaves the repeaters alone when the radio already has the same list', async () => {
    const j = await readRadio('1.6');
    expect(buildRpt(j.history.cur.rpt).n).toBe(4);
    await j.go(() => doWrite(only('rpt', 'ids'), j.ctx));
    expect(j.last().boxes?.map((b) => [b.title, b.note])).toEqual([
      ['DMR ID database', "The radio's list isn't kept for Undo (import it again from RadioID if needed)."],
      ['Repeaters', 'Already on the radio: not written again.'],
    ]);
  });
});

