// Writing each part of a job and checking it right after: the channel area by
// the radio's checksums or by reading the written sectors back, the lists by the
// radio's own counts and, where the firmware can read back, by their bytes, the
// settings by the changed ranges read back after a save the radio confirmed.
import { UserError } from '../core';
import { AREA, type AreaNumber, type Radio } from '../link';
import { changedRanges } from '../settings';
import type { Outside } from './outside';
import type { Progress } from './person';
import { sameBytes } from './look';
import { count, firstOf, grouped } from './words';
import type { Look, WriteJob, WritePart } from './write-job';

/** A check after writing found the radio holding something else. */
export class CheckFailed extends UserError {}

const check = (message: string): never => {
  throw new CheckFailed(message);
};

export const STEPS: Readonly<Record<WritePart, readonly string[]>> = {
  ch: ['Write zones and channels', 'Check them'],
  ids: ['Write the DMR ID database'],
  rpt: ['Write the repeaters'],
  sat: ['Write the satellites'],
  boot: ['Write the start-up picture'],
  set: ['Write Memories, identity and settings', 'Check them'],
};

/** The part's name after "While writing ". */
export const PART_NAME: Readonly<Record<WritePart, string>> = {
  ch: 'zones and channels',
  ids: 'the DMR ID database',
  rpt: 'the repeaters',
  sat: 'the satellites',
  boot: 'the start-up picture',
  set: 'the settings',
};

export const DONT_TOUCH = "Keep the cable in and the radio on. Don't use the radio's menus meanwhile.";
export const NOT_CONFIRMED = "The radio didn't confirm it kept the new settings: write them again.";

/** Bytes 1848 to 1855 of the settings block, which the radio fills in itself. */
export const RADIO_OWN: readonly [number, number] = [1848, 1856];

/** The ranges with the radio's own bytes cut out; a range that only covered them is dropped. */
export function withoutRadioOwn(ranges: readonly (readonly [number, number])[]): [number, number][] {
  const [a, b] = RADIO_OWN;
  return ranges.flatMap(([s, e]): [number, number][] => [
    ...(s < a ? [[s, Math.min(e, a)] as [number, number]] : []),
    ...(e > b ? [[Math.max(s, b), e] as [number, number]] : []),
  ]);
}

/** What the writers work with. */
export interface Writing {
  readonly job: WriteJob;
  readonly look: Look;
  readonly radio: Radio;
  readonly p: Progress;
  readonly outside: Outside;
  /** where the part's first step stands in the progress dialog */
  readonly at: number;
}

/** Runs one step: marked running, the bar from 0, then done with the note `work` gives. */
async function step(w: Writing, i: number, work: () => Promise<string>): Promise<void> {
  w.p.step(w.at + i, 'running');
  w.p.prog(0);
  try {
    const note = await work();
    w.p.prog(1);
    w.p.step(w.at + i, 'done', note);
  } catch (e) {
    w.p.step(w.at + i, 'failed');
    throw e;
  }
}

/** Reads back `sectors` of a list area from sector 0 and compares them. */
async function readsBack(radio: Radio, area: AreaNumber, sectors: readonly Uint8Array[]): Promise<boolean> {
  for (const [s, want] of sectors.entries()) {
    if (!sameBytes(await radio.readArea(area, s), want)) return false;
  }
  return true;
}

/** Each part's writing; each gives its words for the done list. */
export const WRITERS: Readonly<Record<WritePart, (w: Writing) => Promise<string>>> = {
  async ch(w) {
    const { radio, look, p } = w;
    const img = look.img as Uint8Array;
    let written: number[] = [];
    p.msg(DONT_TOUCH);
    await step(w, 0, async () => {
      written = await radio.writeChannelsAt(img, look.sectors, p.prog);
      return `${written.length} of 48 parts`;
    });
    await step(w, 1, async () => {
      const differ = radio.canHash() ? await radio.verifyCrcs(img) : await radio.verifySectors(img, written, p.prog);
      if (differ.length) check(`${count(differ.length, 'part')} read back different (${firstOf(differ, 8)}). The radio may show wrong channels.`);
      return radio.canHash() ? 'all 48 parts match' : 'the written parts match';
    });
    return w.job.labels?.ch ?? 'zones and channels';
  },

  async ids(w) {
    const build = w.job.ids;
    if (!build) return '';
    await step(w, 0, async () => {
      const n = await w.radio.writeIds(build, w.p.prog);
      if (n !== build.n) check(`The radio reports ${n === undefined ? 'no count of' : grouped(n)} IDs after writing ${grouped(build.n)}.`);
      // The records are too many to read back; the header says what the radio will use.
      if (w.radio.canRead() && !(await readsBack(w.radio, AREA.ids, [build.head]))) check("The ID database's header read back different.");
      return count(n ?? 0, 'ID');
    });
    return count(build.n, 'DMR ID');
  },

  async rpt(w) {
    const part = w.job.rpt;
    if (!part) return '';
    if ('reset' in part) {
      await step(w, 0, async () => {
        const h = await w.radio.resetRpt();
        if (h.rpt !== 0) check(`The radio still reports ${grouped(h.rpt)} repeaters from a computer.`);
        return "Quelta's own list";
      });
      return "Quelta's own repeater list";
    }
    await step(w, 0, async () => {
      const h = await w.radio.writeRpt(part.build, w.p.prog);
      if (h.rpt !== part.build.n) check(`The radio reports ${grouped(h.rpt)} repeaters after writing ${grouped(part.build.n)}.`);
      if (w.radio.canRead() && !(await readsBack(w.radio, AREA.rpt, [part.build.header, ...part.build.sectors]))) {
        check('The repeaters read back different.');
      }
      return `the radio counts ${grouped(h.rpt)}`;
    });
    return count(part.list.length, 'repeater');
  },

  async sat(w) {
    const part = w.job.sats;
    if (!part) return '';
    if ('reset' in part) {
      await step(w, 0, async () => {
        const h = await w.radio.resetSats();
        if (h.satWeb) check('The radio still uses a list from a computer.');
        return 'the built-in list';
      });
      return 'the built-in satellites';
    }
    const n = part.list.length;
    await step(w, 0, async () => {
      // With read-back the link compares the sector itself.
      const h = await w.radio.writeSats(part.sec, n, w.p.prog);
      if (!h.satWeb || h.sats !== n) {
        check(`The radio could use ${h.satWeb ? grouped(h.sats) : 0} of the ${grouped(n)} satellites written${h.satWeb ? '' : ' and went back to its built-in list'}.`);
      }
      return `the radio uses ${grouped(h.sats)}`;
    });
    return count(n, 'satellite');
  },

  async boot(w) {
    const part = w.job.boot;
    if (!part) return '';
    if ('erase' in part) {
      await step(w, 0, async () => {
        if ((await w.radio.eraseBoot()).boot) check('The radio still reports a picture.');
        return 'taken off';
      });
      return 'no start-up picture';
    }
    await step(w, 0, async () => {
      const h = await w.radio.writeBoot(part.bytes, w.p.prog);
      if (!h.boot) check("The radio doesn't report a start-up picture after the write.");
      if (w.radio.canRead()) {
        const got = await w.radio.readBoot();
        if (!got || !sameBytes(got.subarray(0, part.bytes.length), part.bytes)) check('The start-up picture read back different.');
      }
      return '240 x 320';
    });
    return 'the start-up picture';
  },

  async set(w) {
    const part = w.job.set;
    if (!part) return '';
    let written: Awaited<ReturnType<Radio['writeSettings']>> | undefined;
    await step(w, 0, async () => {
      written = await w.radio.writeSettings(part.patch, w.p.prog);
      return 'saved';
    });
    await step(w, 1, async () => {
      const got = written as NonNullable<typeof written>;
      // A save the radio did not confirm may not have happened: its working copy,
      // which a read shows, would match all the same.
      if (!got.ok) check(NOT_CONFIRMED);
      let ranges = changedRanges(got.before, got.block);
      if (part.restore) ranges = withoutRadioOwn(ranges);
      const differ = await w.radio.verifySettings(got.block, ranges, w.p.prog);
      if (differ.length) check('The settings read back different.');
      w.outside.setRadioValues({ block: got.block, ver: part.ver });
      return ranges.length ? 'matches' : 'nothing changed';
    });
    return 'Memories, identity and settings';
  },
};
