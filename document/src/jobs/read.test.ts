import { describe, expect, it } from 'vitest';
import { buildImage } from '../image';
import { buildTgn } from '../image';
import { readOffer } from './read-offer';
import { doRead } from './read';
import type { ReadOptions } from './read-offer';
import { LINK_LOST } from './failure';
import { type JobRig, channels, fill, idsOf, jobRig, picture, repeaters, satellites, savedBlock, textOf, zonesState } from './jobs.fixture';

const ALL: ReadOptions = { ch: true, set: true, rpt: true, sat: true, boot: true, ids: true };

/** A radio of `firmware` with two zones, three Memories, and, from 1.4.1, every list and a picture. */
function radio(firmware: string): JobRig {
  const j = jobRig({ firmware });
  fill(j.r, {
    ch: buildImage(zonesState({ Local: channels(5, 'L'), Far: channels(3, 'F', 433) })).img,
    set: savedBlock(3),
    rpt: repeaters(4), sats: satellites(3), boot: picture(), ids: idsOf(50),
  });
  return j;
}

/** The options the read dialog ticks at first, on a connected radio. */
async function ticked(j: JobRig): Promise<ReadOptions> {
  await j.go(() => j.ctx.ensure());
  const o = Object.fromEntries(readOffer(j.r.radio.info).ticks.map((t) => [t.key, t.offered]));
  return o as unknown as ReadOptions;
}

describe('the read job on each generation', () => {
  it.each([
    ['1.1', 'Done. Zones and channels and Memories, identity and settings read.', [
      "The Quelta zone and the old radio's zones show here with Quelta 1.4.1 or newer on the radio.",
      'Settings rows: this tool knows Quelta 1.2 to 1.6, the radio runs 1.1: its Settings rows are shown read only.',
    ], ['2 zones, 8 channels', '3 memories, DL1ABC']],
    ['1.4', 'Done. Zones and channels and Memories, identity and settings read.', [
      "The Quelta zone and the old radio's zones show here with Quelta 1.4.1 or newer on the radio.",
    ], ['2 zones, 8 channels', '3 memories, DL1ABC']],
    ['1.6', 'Done. Zones and channels, Memories, identity and settings, Repeaters, Satellites, Start-up picture and DMR ID database read.', [
      'DMR IDs: the 50 from the radio are the RadioID list in Contacts now (with every country kept).',
    ], ['2 zones, 8 channels', '3 memories, DL1ABC', '4 repeaters', '3 satellites', '240 x 320', '50 IDs']],
  ])('reads a %s radio into a fresh editor as one undo step', async (firmware, done, notes, steps) => {
    const j = radio(firmware);
    const before = j.history.cur;
    await j.go(async () => doRead(await ticked(j), j.ctx));
    expect(j.last().ok).toEqual([done]);
    expect(j.last().notes).toEqual(notes);
    expect(j.runs[0]?.notes).toEqual(steps);
    expect(j.runs[0]?.states.every((s) => s === 'done')).toBe(true);
    const st = j.history.cur;
    expect(st.zones.map((z) => [z.name, z.members.map((id) => st.recs[id]?.name).join(' ')])).toEqual([
      ['Local', 'L1 L2 L3 L4 L5'], ['Far', 'F1 F2 F3'],
    ]);
    expect([st.ident.call, st.mem.length, st.memKnown]).toEqual(['DL1ABC', 3, true]);
    expect(j.history.past.map((s) => s.label)).toEqual(['Read from radio']);
    expect(j.outside.readThisSession).toBe(true);
    const late = firmware === '1.6';
    expect([st.rpt.length, st.sats.length, !!st.boot, j.outside.radioIds.rows.length]).toEqual(late ? [4, 3, true, 50] : [0, 0, false, 0]);
    expect(j.outside.radioIds.name).toBe(late ? 'Read from the radio' : '');
    // Undo brings back everything the read replaced, but not the RadioID list.
    j.history.undo();
    expect(j.history.cur).toBe(before);
    expect(j.outside.radioIds.rows.length).toBe(late ? 50 : 0);
  });
});

describe('the read job\'s edge cases', () => {
  it('applies nothing when the picture fails after the zones were read', async () => {
    const j = radio('1.6');
    const before = j.history.cur;
    j.r.sim.inject({ kind: 'refuse', on: 'r', when: (c) => c.payload[0] === 0, times: Infinity });
    await j.go(() => doRead(ALL, j.ctx));
    expect(j.last().error).toEqual(['Not read. the radio didn\'t answer (r)']);
    expect(j.last().lines).toEqual([['The editor is unchanged.']]);
    expect(j.history.cur).toBe(before);
    expect(j.history.past).toEqual([]);
    expect(j.outside.radioIds.rows).toEqual([]);
    expect(j.runs[0]?.states).toEqual(['done', 'done', 'done', 'done', 'failed', 'waiting']);
    expect(j.r.lines).toContain("read: the radio didn't answer (r)");
  });

  it('says "Nothing read." when only settings were asked of a radio whose settings block it does not know', async () => {
    const j = jobRig({ firmware: '1.6', settingsSize: 2048 });
    const o = readOffer(undefined, { set: true }).ticks;
    expect(o.filter((t) => t.ticked).map((t) => t.key)).toEqual(['set']);
    await j.go(() => doRead({ ch: false, set: true, rpt: false, sat: false, boot: false, ids: false }, j.ctx));
    expect(textOf(j.last())).toEqual(['Read from radio', 'Nothing read.', 'buttons: Close']);
    expect(j.runs).toEqual([]);
  });

  it('reads the zones of a radio without read-back and says the other parts were not read', async () => {
    const j = radio('1.4');
    await j.go(() => doRead({ ch: true, set: false, rpt: true, sat: false, boot: false, ids: false }, j.ctx));
    expect(j.last().ok).toEqual(['Done. Zones and channels read.']);
    expect(j.last().notes?.[0]).toBe('Repeaters, satellites, the start-up picture and DMR IDs need Quelta 1.4.1 or newer on the radio (it runs 1.4): not read.');
    expect(j.history.cur.zones.length).toBe(2);
  });

  it('takes only the talk group names of a radio without zones of its own', async () => {
    const j = jobRig({ firmware: '1.6', st: zonesState({ Mine: channels(2, 'M') }) });
    j.r.sim.put('channels', 188416, buildTgn([{ num: 262, name: 'Bavaria', kind: 1 }]));
    await j.go(() => doRead({ ...ALL, set: false, rpt: false, sat: false, boot: false, ids: false }, j.ctx));
    const st = j.history.cur;
    expect(st.zones.map((z) => z.name)).toEqual(['Mine']);
    expect(st.tgn.map((t) => t.name)).toEqual(['Bavaria']);
    expect(j.last().notes).toEqual(['No zones of your own on the radio yet.']);
    expect(j.runs[0]?.notes[0]).toBe('none, 1 talk group name');
  });

  it('clears the RadioID list when the radio has no IDs', async () => {
    const j = jobRig({ firmware: '1.6' });
    j.outside.setRadioIds({ rows: [{ id: 1, call: 'X', name: 'Y', c: 'Germany' }], name: 'rid.csv', keep: 'us' });
    await j.go(() => doRead({ ch: false, set: false, rpt: false, sat: false, boot: false, ids: true }, j.ctx));
    expect(j.outside.radioIds).toEqual({ rows: [], name: '', keep: 'all' });
  });

  it('lists the radio\'s own zones with the zones', async () => {
    const j = radio('1.6');
    j.r.sim.zones = [{ kind: 0, name: 'Quelta', chans: [] }, { kind: 4, name: 'Old A', chans: [new Uint8Array(40)] }];
    await j.go(() => doRead({ ...ALL, set: false, rpt: false, sat: false, boot: false, ids: false }, j.ctx));
    expect(j.runs[0]?.notes[0]).toBe("2 zones, 8 channels, the radio's own: Old A");
    expect(j.history.cur.roz.map((z) => z.name)).toEqual(['Old A']);
  });

  it('says the link was lost when the cable comes out during the read', async () => {
    const j = radio('1.6');
    j.r.sim.inject({ kind: 'unplug', on: 'R' });
    await j.go(() => doRead(ALL, j.ctx));
    expect(j.last().error).toEqual([`Not read. ${LINK_LOST}`]);
    expect(j.history.past).toEqual([]);
  });
});
