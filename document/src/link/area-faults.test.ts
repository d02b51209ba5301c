// A fault walked through every command of every area write: whatever command
// fails, the radio's area is left as it was, cleared, or complete, never with a
// header over half-written data; and the write, with the check the write job runs
// after it, never passes unless the radio holds what was written.
import { describe, expect, it } from 'vitest';
import { UserError } from '../core';
import { diffSectors } from '../ease';
import { txt } from '../image';
import { changedRanges } from '../settings';
import { type Direct, direct } from '../../../tests/support/radio/direct';
import type { AreaName, ArmedFault, Fault, Received } from '../../../tests/support/radio/radio-sim';
import { channelImage, idsOf, noise, picture, repeatersOf, satSector } from './areas.fixture';

interface Walked {
  readonly firmware: string;
  readonly area: AreaName;
  /** Puts what the radio holds before the write. */
  prepare(d: Direct): void;
  /** The write, and the write job's check after it: whether it found the radio holding what was written. */
  write(d: Direct): Promise<boolean>;
  /** Whether the area tells the firmware it holds nothing (the header cleared). */
  cleared(area: Uint8Array): boolean;
  /** What a refusal or a missing answer may fail with. */
  readonly messages: RegExp;
  /** Whether the check can see a write that was answered but not stored as written. */
  readonly readsBack: boolean;
}

const NO_ANSWER = /^the radio didn't answer \(.\)$/;
const either = (own: RegExp): RegExp => new RegExp(`${own.source}|${NO_ANSWER.source}`);
const sectorHas = (area: Uint8Array, s: number, magic: string): boolean => txt(area, s * 4096, 4) === magic;

const OLD_CHANNELS = channelImage(3, 20);
/** One channel renamed: its record sector differs, and sector 0 is written as always. */
const NEW_CHANNELS = (() => {
  const img = OLD_CHANNELS.slice();
  img.set([0x4e, 0x45, 0x57], 12288 + 40 * 25);
  return img;
})();

const channelWalk = (firmware: string): Walked => ({
  firmware,
  area: 'channels',
  prepare: (d) => d.sim.put('channels', 0, OLD_CHANNELS),
  async write({ radio }) {
    const written = await radio.writeChannelsAt(NEW_CHANNELS, diffSectors(OLD_CHANNELS, NEW_CHANNELS));
    const differ = radio.canHash() ? await radio.verifyCrcs(NEW_CHANNELS) : await radio.verifySectors(NEW_CHANNELS, written);
    return differ.length === 0;
  },
  cleared: (a) => !sectorHas(a, 0, 'QLC1'),
  messages: either(/^the radio couldn't (clear its zone list|save sector \d+)$|^the radio's sector checksums came back wrong$/),
  readsBack: true,
});

// Every byte changed, so every byte sent is among those the check reads back.
const settingsPatch = (b: Uint8Array): Uint8Array => b.map((v) => v ^ 0x21);
const OLD_IDS = idsOf(500);
const NEW_IDS = idsOf(200);
const OLD_RPT = repeatersOf(200);
const NEW_RPT = repeatersOf(130);
const OLD_SATS = satSector(4);
const NEW_SATS = satSector(10);
const OLD_PICTURE = picture(2);
const NEW_PICTURE = picture(3);

const WALKS: Record<string, Walked> = {
  'channels (1.6, checked by checksums)': channelWalk('1.6'),
  'channels (1.1, checked by reading back)': channelWalk('1.1'),
  settings: {
    firmware: '1.6',
    area: 'settings',
    prepare: (d) => d.sim.put('settings', 0, noise(2120, 11)),
    async write({ radio }) {
      const w = await radio.writeSettings(settingsPatch);
      const differ = await radio.verifySettings(w.block, changedRanges(w.before, w.block));
      return w.ok && differ.length === 0;
    },
    cleared: () => false,
    messages: either(/^the radio (didn't open its settings|refused a write at \d+)$/),
    readsBack: true,
  },
  'DMR IDs': {
    firmware: '1.6',
    area: 'ids',
    prepare: (d) => {
      d.sim.putSector('ids', 0, OLD_IDS.head);
      d.sim.putSector('ids', 1, OLD_IDS.recs);
    },
    write: async ({ radio }) => (await radio.writeIds(NEW_IDS)) === 200,
    cleared: (a) => !sectorHas(a, 0, 'QLID'),
    messages: either(/^the (radio couldn't clear its ID database|flash write failed at sector \d+)$/),
    readsBack: false,
  },
  repeaters: {
    firmware: '1.6',
    area: 'rpt',
    prepare: (d) => {
      d.sim.putSector('rpt', 0, OLD_RPT.header);
      OLD_RPT.sectors.forEach((s, i) => d.sim.putSector('rpt', i + 1, s));
    },
    write: async ({ radio }) => (await radio.writeRpt(NEW_RPT)).rpt === 130,
    cleared: (a) => !sectorHas(a, 0, 'QLRP'),
    messages: either(/^the (radio didn't clear its repeater list|flash write failed at repeater sector \d+)$/),
    readsBack: false,
  },
  satellites: {
    firmware: '1.6',
    area: 'sats',
    prepare: (d) => d.sim.putSector('sats', 0, OLD_SATS),
    async write({ radio }) {
      const h = await radio.writeSats(NEW_SATS, 10);
      return h.satWeb && h.sats === 10;
    },
    cleared: (a) => !sectorHas(a, 0, 'QLTL'),
    messages: either(/^the radio didn't take the satellites \(part \d\)$/),
    readsBack: true,
  },
  'start-up picture': {
    firmware: '1.6',
    area: 'boot',
    prepare: (d) => d.sim.put('boot', 0, OLD_PICTURE),
    write: async ({ radio }) => (await radio.writeBoot(NEW_PICTURE)).boot,
    cleared: (a) => !sectorHas(a, 0, 'QLBI'),
    messages: either(/^the boot picture write failed at sector \d+|the radio didn't clear its boot picture$/),
    readsBack: false,
  },
};

const same = (a: Uint8Array, b: Uint8Array): boolean => Buffer.from(a.buffer, a.byteOffset, a.length).equals(Buffer.from(b.buffer, b.byteOffset, b.length));
const sameCommand = (a: Received, b: Received): boolean => a.letter === b.letter && same(a.payload, b.payload);

interface Outcome {
  readonly passed: boolean;
  readonly error: unknown;
  readonly area: Uint8Array;
}

async function attempt(w: Walked, fault?: (seq: Received[]) => ArmedFault, seq: Received[] = []): Promise<Outcome & { seq: Received[] }> {
  const d = direct({ firmware: w.firmware });
  w.prepare(d);
  d.sim.received.length = 0;
  if (fault) d.sim.inject(fault(seq));
  let passed = false;
  let error: unknown;
  try {
    passed = await w.write(d);
  } catch (e) {
    error = e;
  }
  return { passed, error, area: d.sim.area(w.area).slice(), seq: [...d.sim.received] };
}

/** The fault aimed at command `i` of the fault-free run: that command, and each try of it for a missing answer. */
function aimed(kind: Fault['kind'], i: number) {
  return (seq: Received[]): ArmedFault => {
    const c = seq[i]!;
    const skip = seq.slice(0, i).filter((x) => sameCommand(x, c)).length;
    const times = kind === 'drop' ? (c.letter === 'C' ? 1 : 3) : 1;
    return { kind, when: (x) => sameCommand(x, c), skip, times } as ArmedFault;
  };
}

describe.each(Object.entries(WALKS))('a fault at every command of the %s write', (_name, w) => {
  it('leaves the area as it was, cleared or complete, and passes only when the radio holds what was written', async () => {
    const before = await (async () => {
      const d = direct({ firmware: w.firmware });
      w.prepare(d);
      return d.sim.area(w.area).slice();
    })();
    const good = await attempt(w);
    expect(good.error).toBeUndefined();
    expect(good.passed).toBe(true);
    const complete = good.area;
    expect(same(complete, before)).toBe(false);
    const state = (a: Uint8Array): string =>
      same(a, complete) ? 'complete' : same(a, before) ? 'as before' : w.cleared(a) ? 'cleared' : 'half-written';

    const kinds: Fault['kind'][] = w.readsBack ? ['refuse', 'drop', 'lostWrite', 'corrupt'] : ['refuse', 'drop'];
    const wrong: string[] = [];
    for (const kind of kinds) {
      for (let i = 0; i < good.seq.length; i++) {
        const at = `${kind} at command ${i} (${good.seq[i]!.letter})`;
        const o = await attempt(w, aimed(kind, i), good.seq);
        const s = state(o.area);
        // A write answered but not stored, or stored wrong, may leave an area with no header
        // to make safe (the settings block); what matters then is that the check sees it.
        if (s === 'half-written' && (kind === 'refuse' || kind === 'drop')) wrong.push(`${at}: left the area half-written`);
        if (o.passed && s !== 'complete') wrong.push(`${at}: passed with the area ${s}`);
        if (o.error !== undefined && !(o.error instanceof UserError && w.messages.test(o.error.message))) {
          wrong.push(`${at}: failed with ${String(o.error)}`);
        }
      }
    }
    expect(wrong).toEqual([]);
  });
});
