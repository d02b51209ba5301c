// The read job: the ticked parts read in a fixed order under the locked progress
// dialog, one new editor state built from everything read and committed as one
// undo step only when every part came in. A failure anywhere applies nothing.
// The DMR IDs read replace the RadioID list, which lives outside the history.
import { type EditorState, type RadioZone, toBase64, with_ } from '../core';
import { type RadioIdRow, parseImage, parseSettings } from '../image';
import { withImage } from '../state';
import { canRead } from '../link';
import type { JobContext } from './context';
import { failureText } from './failure';
import type { Finish, Progress } from './person';
import { NEEDS_141, type ReadOptions, type ReadPart } from './read-offer';
import type { RadioValues } from './outside';
import { andList, count, grouped } from './words';

export const READ_TITLE = 'Read from radio';
export const READ_LABEL = 'Read from radio';

const STEP: Record<ReadPart, string> = {
  ch: 'Zones and channels',
  set: 'Memories, identity and settings',
  rpt: 'Repeaters',
  sat: 'Satellites',
  boot: 'Start-up picture',
  ids: 'DMR ID database',
};
const ORDER: readonly ReadPart[] = ['ch', 'set', 'rpt', 'sat', 'boot', 'ids'];
const LISTS: readonly ReadPart[] = ['rpt', 'sat', 'boot', 'ids'];

/** What a read brought in, applied only once every part came. */
interface Got {
  st: EditorState;
  values?: RadioValues;
  ids?: RadioIdRow[];
}

/** Reads the ticked parts of the radio into the editor. */
export async function doRead(options: ReadOptions, ctx: JobContext): Promise<void> {
  if (!(await ctx.ensure())) return;
  const { radio, person } = ctx;
  const info = radio.info;
  const notes: string[] = [];
  const asked = { ...options };
  if (LISTS.some((k) => asked[k]) && !canRead(info)) {
    notes.push(`${NEEDS_141(info?.version ?? '')}: not read.`);
    for (const k of LISTS) asked[k] = false;
  }
  if (asked.set && !radio.settingsOk()) asked.set = false;
  const parts = ORDER.filter((k) => asked[k]);
  if (!parts.length) {
    person.show({ title: READ_TITLE, error: [['Nothing read.', ...notes].join(' ')] });
    return;
  }
  const steps = parts.map((k) => STEP[k]);
  await person.run({ title: 'Reading from the radio', steps, busy: 'Reading...' }, async (p) => {
    radio.busy = true;
    try {
      return await readParts(parts, ctx, p, notes);
    } finally {
      radio.busy = false;
    }
  });
}

async function readParts(parts: readonly ReadPart[], ctx: JobContext, p: Progress, notes: string[]): Promise<Finish> {
  const { radio } = ctx;
  const got: Got = { st: ctx.cur() };
  let at = -1;
  try {
    for (const [i, k] of parts.entries()) {
      at = i;
      p.step(i, 'running');
      p.prog(0);
      const note = await READERS[k](ctx, got, p, notes);
      p.prog(1);
      p.step(i, 'done', note);
    }
  } catch (e) {
    if (at >= 0) p.step(at, 'failed');
    const m = failureText(e, radio);
    radio.log(`read: ${m}`);
    return { title: READ_TITLE, error: [`Not read. ${m}`], lines: [['The editor is unchanged.']] };
  }
  ctx.commit(got.st, READ_LABEL);
  ctx.outside.markRead();
  if (got.values) ctx.outside.setRadioValues(got.values);
  if (parts.includes('ch')) ctx.firstZone?.();
  if (got.ids) {
    const rows = got.ids;
    ctx.outside.setRadioIds(rows.length ? { rows, name: 'Read from the radio', keep: 'all' } : { rows: [], name: '', keep: 'all' });
    if (rows.length) notes.push(`DMR IDs: the ${grouped(rows.length)} from the radio are the RadioID list in Contacts now (with every country kept).`);
  }
  return { title: READ_TITLE, ok: [`Done. ${andList(parts.map((k) => STEP[k]))} read.`], notes };
}

type Reader = (ctx: JobContext, got: Got, p: Progress, notes: string[]) => Promise<string>;

const READERS: Record<ReadPart, Reader> = {
  async ch({ radio }, got, p, notes) {
    const { img } = await radio.readChannels(p.prog);
    const read = parseImage(img);
    let st = got.st;
    if (!read.found) {
      notes.push('No zones of your own on the radio yet.');
      if (read.tgn.length) st = with_(st, { tgn: read.tgn });
    } else {
      st = withImage(st, read);
      notes.push(...read.notes);
    }
    let roz: readonly RadioZone[] = [];
    let own = '';
    if (radio.canZones()) {
      p.prog(0);
      roz = (await radio.readOtherZones(p.prog)) ?? [];
      if (roz.length) own = `, the radio's own: ${roz.map((z) => z.name).join(', ')}`;
    } else {
      notes.push("The Quelta zone and the old radio's zones show here with Quelta 1.4.1 or newer on the radio.");
    }
    got.st = with_(st, { roz });
    const zones = read.found ? `${count(read.zones.length, 'zone')}, ${count(Object.keys(read.recs).length, 'channel')}` : 'none';
    const names = read.tgn.length ? `, ${count(read.tgn.length, 'talk group name')}` : '';
    return zones + names + own;
  },

  async set({ radio }, got, p, notes) {
    const block = await radio.readSettings(p.prog);
    const { ident, mem } = parseSettings(block);
    const ver = radio.setVer();
    got.st = with_(got.st, { ident, mem, memKnown: true, ...(ver ? { setVer: ver } : {}) });
    got.values = { block, ver };
    if (!ver) {
      notes.push(`Settings rows: this tool knows Quelta 1.2 to 1.6, the radio runs ${radio.info?.version || '?'}: its Settings rows are shown read only.`);
    }
    return `${count(mem.length, 'memory', 'memories')}, ${ident.call || 'no callsign'}`;
  },

  async rpt({ radio }, got, p, notes) {
    const list = await radio.readRpt(p.prog);
    got.st = with_(got.st, { rpt: list ?? [] });
    if (!list) {
      notes.push("Repeaters: the radio uses Quelta's own list (no computer sent it one), so the list here is empty.");
      return "Quelta's own list";
    }
    return count(list.length, 'repeater');
  },

  async sat({ radio }, got, _p, notes) {
    const list = await radio.readSats();
    got.st = with_(got.st, { sats: list ?? [] });
    if (!list) {
      notes.push('Satellites: the radio uses its built-in list (no computer sent it one), so the list here is empty.');
      return 'the built-in ones';
    }
    return count(list.length, 'satellite');
  },

  async boot({ radio }, got, p) {
    const bytes = await radio.readBoot(p.prog);
    got.st = with_(got.st, { boot: bytes ? { data: toBase64(bytes), name: 'From the radio' } : undefined });
    return bytes ? '240 x 320' : 'none on the radio';
  },

  async ids({ radio }, got, p) {
    const rows = await radio.readIds(p.prog);
    got.ids = rows;
    return count(rows.length, 'ID');
  },
};

