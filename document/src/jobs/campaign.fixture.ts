// The fault campaign: seeded write jobs over states touching every part, each
// with one fault injected at a random command of the job (a dropped reply, a bad
// checksum, a wrong length, a late reply, a refusal, the cable pulled, a write
// that never completes). Each job must end in "Written and checked." with the
// radio holding exactly what was written, or in "Check failed." / "Not
// finished." naming the part, after which the kept backup puts the radio back;
// or, when the fault came while looking, in "Couldn't check the radio." with
// nothing written. Anything else is counted as a fault of the jobs.
import { type EditorState, SECTOR, fromBase64, toBase64, with_ } from '../core';
import { buildImage, idBuild, idMerge, parseSettings } from '../image';
import { buildSats } from '../sat';
import { type Rand, int, pick, rng } from '../../../tests/support/random';
import { direct } from '../../../tests/support/radio/direct';
import type { Fault } from '../../../tests/support/radio/radio-sim';
import { SimRadio } from '../../../tests/support/radio/radio-sim';
import { doWrite, settingsPatch } from './build-write';
import type { JobContext } from './context';
import { Outside } from './outside';
import type { Finish, Person } from './person';
import { BackupStore } from '../backups';
import { type Filling, channels, fill, jobRig, picture, repeaters, satellites, savedBlock, textOf, zonesState } from './jobs.fixture';
import { plain } from './words';
import type { WriteOptions, WritePart } from './write-job';

export type Outcome = 'written' | 'checkFailed' | 'notFinished' | 'notChecked' | 'nothingToWrite';
export type Bad = 'silentCorruption' | 'wroteWhileLooking' | 'notPutBack' | 'otherEnd';

export interface CampaignResult {
  readonly jobs: number;
  readonly outcomes: Record<Outcome, number>;
  /** jobs whose injected fault never came (the job had fewer commands) */
  readonly unfired: number;
  readonly putBack: number;
  readonly bad: Record<Bad, number>;
  /** the first few bad jobs: seed and what went wrong */
  readonly failures: string[];
}

const FAULTS: readonly Fault['kind'][] = ['drop', 'badSum', 'length', 'late', 'refuse', 'unplug', 'stall'];

/** What one seeded job is: the radio before, the editor's state, what is written. */
interface Case {
  readonly firmware: string;
  readonly before: Filling;
  readonly st: EditorState;
  readonly o: WriteOptions;
}

function makeCase(r: Rand): Case {
  const firmware = pick(r, ['1.4', '1.6', '1.6']);
  const zones: Record<string, ReturnType<typeof channels>> = {};
  const nz = int(r, 1, 3);
  for (let z = 0; z < nz; z++) zones[`Zone ${z + 1}`] = channels(int(r, 1, 24), `Z${z + 1}-`, 145 + z);
  const radioSt = zonesState(zones);
  const set = savedBlock(int(r, 0, 6));
  const before: Filling = {
    ch: buildImage(radioSt).img, set,
    ...(r() < 0.7 ? { rpt: repeaters(int(r, 1, 80)) } : {}),
    ...(r() < 0.6 ? { sats: satellites(int(r, 1, 6)) } : {}),
    ...(r() < 0.2 ? { boot: picture(int(r, 1, 9)) } : {}),
  };
  const read = parseSettings(set);
  let st = with_(radioSt, {
    ident: read.ident, mem: read.mem, memKnown: true, setVer: firmware === '1.6' ? '1.6' : '1.3',
    rpt: before.rpt ?? [], sats: before.sats ?? [],
  });
  const o: Record<WritePart, boolean> = { ch: false, set: false, ids: false, rpt: false, sat: false, boot: false };
  const want = (p: number): boolean => r() < p;
  if (want(0.7)) {
    o.ch = true;
    const z = st.zones[int(r, 0, st.zones.length - 1)];
    const id = z?.members[int(r, 0, Math.max(0, (z?.members.length ?? 1) - 1))];
    const rec = id ? st.recs[id] : undefined;
    if (rec && r() < 0.6) st = with_(st, { recs: { ...st.recs, [rec.id]: { ...rec, name: `NEW ${int(r, 1, 999)}` } } });
    else st = zonesState({ ...Object.fromEntries(st.zones.map((zz) => [zz.name, zz.members.map((m) => st.recs[m]!)])), Added: channels(int(r, 1, 30), 'A', 440) }, st);
  }
  if (want(0.4)) {
    o.set = true;
    st = r() < 0.5 ? with_(st, { ident: { ...st.ident, call: `DK${int(r, 1, 9)}XYZ` } }) : with_(st, { mem: channels(int(r, 0, 10), 'M', 146) });
  }
  if (want(0.2)) {
    o.ids = true;
    st = with_(st, { own: Array.from({ length: int(r, 1, 40) }, (_, i) => ({ id: 2620000 + i * 7, call: `DL${i}`, name: `Op ${i}` })) });
  }
  if (want(0.35)) {
    o.rpt = true;
    st = with_(st, { rpt: repeaters(int(r, 1, 120), pick(r, [439, 145])) });
  }
  if (want(0.35)) {
    o.sat = true;
    st = with_(st, { sats: satellites(int(r, 1, 8), 'NEW') });
  }
  if (want(0.08)) {
    o.boot = true;
    st = with_(st, { boot: { data: toBase64(picture(int(r, 10, 20))), name: 'p' } });
  }
  if (!Object.values(o).some(Boolean)) o.ch = true;
  return { firmware, before, st, o };
}

/** A person who says yes to every change list and remembers the dialogs. */
function yesPerson(dialogs: Finish[]): Person {
  return {
    async run(_job, work) {
      dialogs.push(await work({ step() {}, prog() {}, msg() {} }));
      return true;
    },
    show(f) {
      dialogs.push(f);
    },
    toast() {},
  };
}

const primary = (f: Finish | undefined) => f?.buttons?.find((b) => b.look === 'primary' && b.run);

/** How many commands the job sends when nothing goes wrong, on a simulator answering at once. */
async function commandsOf(c: Case): Promise<number> {
  const d = direct({ firmware: c.firmware });
  fillSim(d.sim, c.before);
  const dialogs: Finish[] = [];
  let st = c.st;
  const ctx: JobContext = {
    radio: d.radio, store: new BackupStore({ indexedDB: () => undefined }), person: yesPerson(dialogs), outside: new Outside(),
    ensure: async () => true, cur: () => st, commit: (n) => { st = n; }, when: (at) => at,
  };
  const start = d.sim.received.length;
  await doWrite(c.o, ctx);
  await primary(dialogs.at(-1))?.run?.();
  return d.sim.received.length - start;
}

const fillSim = (sim: SimRadio, f: Filling): void => fill({ sim }, f);

/** The bytes of an area, the first `sectors` sectors (the whole block for the settings). */
const areaOf = (sim: SimRadio, name: 'channels' | 'settings' | 'rpt' | 'sats' | 'boot' | 'ids', sectors?: number): Uint8Array =>
  sectors === undefined ? sim.area(name).slice() : sim.area(name).slice(0, sectors * SECTOR);

const SPAN = { rpt: 48, sats: 1, boot: 40 } as const;

/** The radio as a write of the job leaves it, on a simulator: each part written is its area cleared and then the new bytes. */
function expected(c: Case, written: boolean): SimRadio {
  const sim = new SimRadio({ firmware: c.firmware });
  fillSim(sim, c.before);
  if (!written) return sim;
  const { st, o } = c;
  if (o.ch) sim.put('channels', 0, buildImage(st).img);
  if (o.set) sim.put('settings', 0, settingsPatch(st, c.firmware === '1.6' ? '1.6' : undefined)(c.before.set as Uint8Array));
  if (o.rpt) {
    sim.erase('rpt');
    fillSim(sim, { rpt: st.rpt });
  }
  if (o.sat) {
    sim.erase('sats');
    sim.putSector('sats', 0, buildSats(st.sats));
  }
  if (o.boot) {
    sim.erase('boot');
    sim.put('boot', 0, fromBase64(st.boot?.data ?? '') ?? new Uint8Array(0));
  }
  if (o.ids) {
    const b = idBuild(idMerge(st.own, [], 'all').list);
    sim.erase('ids');
    sim.putSector('ids', 0, b.head);
    // The radio's last record sector is zero past the records.
    const recs = new Uint8Array(b.sectors * SECTOR);
    recs.set(b.recs);
    sim.put('ids', SECTOR, recs);
  }
  return sim;
}

/** The list or picture the firmware sees in an area: none without its header, whatever the rest holds. */
function seenIn(a: Uint8Array, magic: string): Uint8Array | undefined {
  return String.fromCharCode(...a.subarray(0, 4)) === magic ? a : undefined;
}

/**
 * Where two radios differ, in the parts `parts`, as words; empty when they are the
 * same. The channel area and the settings byte for byte; a list or picture byte for
 * byte where it has its header, and an area without one is as good as erased (a
 * write cut short before its header leaves parts behind that the radio never reads).
 */
function differs(a: SimRadio, b: SimRadio, parts: readonly string[]): string[] {
  const out: string[] = [];
  const same = (x: Uint8Array | undefined, y: Uint8Array | undefined): boolean =>
    x === y || (!!x && !!y && x.length === y.length && x.every((v, i) => v === y[i]));
  const list = (name: 'rpt' | 'sats' | 'boot' | 'ids', sectors: number, magic: string): boolean =>
    same(seenIn(areaOf(a, name, sectors), magic), seenIn(areaOf(b, name, sectors), magic));
  if (parts.includes('ch') && !same(areaOf(a, 'channels'), areaOf(b, 'channels'))) out.push('channel area');
  if (parts.includes('set') && !same(areaOf(a, 'settings'), areaOf(b, 'settings'))) out.push('settings');
  if (parts.includes('rpt') && !list('rpt', SPAN.rpt, 'QLRP')) out.push('repeaters');
  if (parts.includes('sat') && !list('sats', SPAN.sats, 'QLTL')) out.push('satellites');
  if (parts.includes('boot') && !list('boot', SPAN.boot, 'QLBI')) out.push('picture');
  if (parts.includes('ids') && !list('ids', 4, 'QLID')) out.push('ID database');
  return out;
}

const ALL = ['ch', 'set', 'rpt', 'sat', 'boot', 'ids'];
const KEPT = ['ch', 'set', 'rpt', 'sat', 'boot'];

/** Runs `jobs` seeded jobs from `seed`. */
export async function campaign(jobs: number, seed = 1): Promise<CampaignResult> {
  const outcomes: Record<Outcome, number> = { written: 0, checkFailed: 0, notFinished: 0, notChecked: 0, nothingToWrite: 0 };
  const bad: Record<Bad, number> = { silentCorruption: 0, wroteWhileLooking: 0, notPutBack: 0, otherEnd: 0 };
  const failures: string[] = [];
  let unfired = 0;
  let putBack = 0;
  const note = (kind: Bad, s: number, what: string): void => {
    bad[kind]++;
    if (failures.length < 10) failures.push(`seed ${s}: ${kind}: ${what}`);
  };
  for (let s = seed; s < seed + jobs; s++) {
    const r = rng(s);
    const c = makeCase(r);
    const n = await commandsOf(c);
    const kind = pick(r, FAULTS);
    const fault: Fault = kind === 'late' ? { kind, ms: int(r, 200, 6000) } : kind === 'length' ? { kind, by: pick(r, [1, 7, -3]) } : { kind } as Fault;
    const at = int(r, 0, Math.max(0, n - 1));
    const j = jobRig({ firmware: c.firmware, st: c.st });
    fill(j.r, c.before);
    await j.go(() => j.ctx.ensure());
    const start = j.r.sim.received.length;
    j.r.sim.inject({ ...fault, skip: at });
    await j.go(() => doWrite(c.o, j.ctx));
    const yes = primary(j.last());
    if (yes && !j.last().error) await j.press(yes.label);
    const fired = j.r.sim.received.length - start > at;
    if (!fired) unfired++;
    const end = j.last();
    const first = plain(end.ok ?? end.error ?? []);
    // The cable back, the radio well again: then what the end offers.
    j.r.sim.heal();
    j.r.port.stallAfter = Infinity;
    if (j.r.port.gone) j.r.port.restore();
    const before = expected(c, false);
    const after = expected(c, true);
    const written = (Object.keys(c.o) as WritePart[]).filter((k) => c.o[k]);
    // What the backup holds: the parts written that the radio could show first.
    const kept = KEPT.filter((k) => written.includes(k as WritePart) && (k === 'ch' || k === 'set' || c.firmware === '1.6'));
    if (first.startsWith('Written and checked.')) {
      outcomes.written++;
      const d = differs(j.r.sim, after, ALL);
      if (d.length) note('silentCorruption', s, `${kind} at ${at}: ${d.join(', ')}`);
    } else if (first.startsWith('Nothing to write.')) {
      outcomes.nothingToWrite++;
    } else if (first.startsWith("Couldn't check the radio.")) {
      outcomes.notChecked++;
      const d = differs(j.r.sim, before, ALL);
      if (d.length) note('wroteWhileLooking', s, `${kind} at ${at}: ${d.join(', ')}`);
    } else if (/^(Check failed\.|Not finished\.) While writing /.test(first)) {
      outcomes[first.startsWith('Check') ? 'checkFailed' : 'notFinished']++;
      const back = end.buttons?.find((b) => b.label === 'Put back what it had');
      if (back) {
        await j.press(back.label);
        const list = textOf(j.last()).join(' / ');
        const ask = primary(j.last());
        if (ask && !j.last().error && !j.last().ok) await j.press(ask.label);
        const done = plain(j.last().ok ?? j.last().error ?? []);
        const d = differs(j.r.sim, before, kept);
        if (!/^(Put back and checked\.|Nothing to write\.)/.test(done) || d.length) note('notPutBack', s, `${kind} at ${at}: ${first} -> ${list} -> ${done} ${d.join(', ')}`);
        else putBack++;
      } else if (kept.length) {
        note('notPutBack', s, `${kind} at ${at}: no backup offered (${textOf(end).join(' / ')})`);
      }
    } else {
      outcomes.notFinished++;
      note('otherEnd', s, `${kind} at ${at}: ${textOf(end).join(' / ')}`);
    }
  }
  return { jobs, outcomes, unfired, putBack, bad, failures };
}
