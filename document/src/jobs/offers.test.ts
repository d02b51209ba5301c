import { describe, expect, it } from 'vitest';
import { newRec, newState, with_ } from '../core';
import { type Info, readCapabilities, readGreeting } from '../link';
import { SimRadio } from '../../../tests/support/radio/radio-sim';
import { Outside } from './outside';
import { idReadTime, readOffer } from './read-offer';
import { idMinutes, writeOffer, writeRefusal } from './write-offer';
import { bootOf, channels, picture, repeaters, zonesState } from './jobs.fixture';
import type { WriteOptions } from './write-job';

/** What a radio of `firmware` says when it is greeted. */
function greeted(firmware: string, more: { ids?: number; settingsSize?: number } = {}): Info {
  const sim = new SimRadio({ firmware, ...(more.settingsSize ? { settingsSize: more.settingsSize } : {}) });
  if (more.ids) {
    const head = new Uint8Array(4096);
    head.set([0x51, 0x4c, 0x49, 0x44], 0);
    new DataView(head.buffer).setUint32(4, more.ids, true);
    head[8] = 24;
    sim.putSector('ids', 0, head);
  }
  return { ...readGreeting(sim.direct('I') ?? new Uint8Array(0)), ...readCapabilities(sim.direct('N') ?? new Uint8Array(0)) };
}

describe('what the read dialog offers', () => {
  it.each<[string, Info | undefined, string, string]>([
    ['no radio yet', undefined, 'ch set rpt sat boot ids', 'ch set rpt sat boot'],
    ['1.4', greeted('1.4'), 'ch set', 'ch set'],
    ['1.6', greeted('1.6'), 'ch set rpt sat boot ids', 'ch set rpt sat boot'],
    ['a settings block of another size', greeted('1.6', { settingsSize: 2048 }), 'ch rpt sat boot ids', 'ch rpt sat boot'],
  ])('with %s', (_, info, offered, ticked) => {
    const o = readOffer(info);
    expect(o.ticks.filter((t) => t.offered).map((t) => t.key).join(' ')).toBe(offered);
    expect(o.ticks.filter((t) => t.ticked).map((t) => t.key).join(' ')).toBe(ticked);
  });

  it('says why the lists are greyed on a radio that cannot read them back', () => {
    expect(readOffer(greeted('1.4')).why).toBe('Repeaters, satellites, the start-up picture and DMR IDs need Quelta 1.4.1 or newer on the radio (it runs 1.4).');
    expect(readOffer(greeted('1.6')).why).toBeUndefined();
  });

  it("tells the radio's ID count and the time to read them, and the radio's own zones where they come", () => {
    const o = readOffer(greeted('1.6', { ids: 300_000 }));
    expect(o.ticks.find((t) => t.key === 'ids')?.text).toBe('300,000 IDs on the radio: about 13 minutes.');
    expect(readOffer(greeted('1.6')).ticks.find((t) => t.key === 'ids')?.text).toBe('None on the radio.');
    expect(o.ticks[0]?.text).toMatch(/ The radio's own zones come too/);
    expect(readOffer(greeted('1.4')).ticks[0]?.text).toBe('Quelta 1.1 or newer. About half a minute for a few hundred channels.');
  });

  it.each([[0, 'about 5 seconds'], [100, 'about 5 seconds'], [2000, 'about 5 seconds'], [5000, 'about 15 seconds'], [20_000, 'about 55 seconds'], [40_000, 'about 2 minutes']])(
    'reads %d IDs in %s', (n, text) => {
      expect(idReadTime(n)).toBe(text);
    });

  it('ticks only the settings when asked from the Settings tab', () => {
    expect(readOffer(undefined, { set: true }).ticks.filter((t) => t.ticked).map((t) => t.key)).toEqual(['set']);
  });
});

describe('what the write dialog offers', () => {
  const none: WriteOptions = { ch: false, set: false, ids: false, rpt: false, sat: false, boot: false };

  it('words each row for a state with a little of everything', () => {
    const st = with_(zonesState({ A: channels(2, 'A'), B: channels(1, 'B') }), {
      rpt: repeaters(2), where: { lat: 50, lon: 8 }, boot: bootOf(picture()), own: [{ id: 2621234, call: 'DL1A', name: 'Anna' }],
      memKnown: true, mem: channels(2, 'M', 146), ident: { ...newState().ident, known: true, call: 'DL1ABC', dmrId: 2621234 }, setEdits: { SET_SQ: 2 },
    });
    const rows = writeOffer(st, greeted('1.6'), new Outside()).rows;
    expect(rows.map((r) => [r.key, r.text, r.greyed, r.ticked, r.error])).toEqual([
      ['ch', "2 zones, 3 channels. Replaces the radio's own zones and channels. You see what changes first; only what differs is written, then checked.", false, true, ''],
      ['set', "2 Memories; callsign DL1ABC, DMR ID 2621234; 1 setting changed. Only these are changed in a fresh copy of the radio's settings and read back; then turn the radio off and on to start with them.", false, true, ''],
      ['ids', '1 ID, about 1 min. Replaces the list in the radio.', false, false, ''],
      ['rpt', "2 repeaters, nearest to your position first. Replaces the radio's list; checked by the radio's own count.", false, false, ''],
      ['sat', 'None in the editor (Satellites tab).', true, false, ''],
      ['boot', "240 x 320, stripes.png. Checked by the radio's report that it has a picture.", false, false, ''],
    ]);
  });

  it('asks to read first until a read was done, unless named parts leave the zones out', () => {
    const out = new Outside();
    expect(writeOffer(newState(), undefined, out).notRead?.[0]).toBe('Not read from this radio yet.');
    expect(writeOffer(newState(), undefined, out, { rpt: true }).notRead).toBeUndefined();
    out.markRead();
    expect(writeOffer(newState(), undefined, out).notRead).toBeUndefined();
  });

  it('gives the settings error line of a radio whose rows it does not know, and of another layout', () => {
    const st = with_(newState(), { setEdits: { SET_SQ: 2 } });
    expect(writeOffer(st, greeted('1.1'), new Outside()).rows[1]?.error).toBe('This radio runs Quelta 1.1: this tool knows the Settings rows of 1.2 to 1.6 only.');
    const other = writeOffer(st, greeted('1.6', { settingsSize: 2048 }), new Outside()).rows[1];
    expect([other?.greyed, other?.error]).toEqual([true, "This radio's settings block is a different size: use the tool from its Quelta version."]);
  });

  it('refuses a write with nothing ticked or with errors in what is ticked', () => {
    const bad = zonesState({ A: [newRec({ name: 'No frequency' })] });
    const offer = writeOffer(bad, undefined, new Outside());
    expect(offer.rows[0]?.error).toBe('Fix 1 error first (Problems).');
    expect(writeRefusal(offer, none)).toBe('Tick what to write.');
    expect(writeRefusal(offer, { ...none, ch: true })).toBe('Fix the errors first: Problems lists them.');
    expect(writeRefusal(offer, { ...none, boot: true })).toBeUndefined();
  });

  it.each([[1, 1], [100_000, 5], [300_000, 16]])('estimates %d IDs at %d minutes', (n, minutes) => {
    expect(idMinutes(n)).toBe(minutes);
  });
});
