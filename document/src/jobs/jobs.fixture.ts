// A radio job on the simulator: the rig's `Radio`, a backup store in memory, the
// editor's history, and a person who remembers every dialog and presses the
// buttons a test names. Also a radio filled with a little of everything.
import { type EditorState, type Rec, type Repeater, type Satellite, newRec, newState, toBase64, with_ } from '../core';
import { BackupStore } from '../backups';
import { type IdBuild, idBuild, patchSettings } from '../image';
import { History } from '../state';
import { buildRpt, newRpt } from '../rpt';
import { SAT_KNOWN, buildSats } from '../sat';
import { setFillDefaults, setTable } from '../settings';
import { BOOT, bootFromPixels } from '../boot';
import { type Rig, type RigOptions, rig } from '../../../tests/support/radio/rig';
import type { SimRadio } from '../../../tests/support/radio/radio-sim';
import type { JobContext } from './context';
import { Outside } from './outside';
import type { Finish, JobButton, JobSpec, Person, Progress, StepState } from './person';
import { plain } from './words';

/** A progress dialog as the person saw it. */
export interface Watched {
  readonly job: JobSpec;
  readonly states: StepState[];
  readonly notes: string[];
  readonly lines: string[];
}

export interface JobRig {
  readonly r: Rig;
  readonly ctx: JobContext;
  readonly store: BackupStore;
  readonly outside: Outside;
  readonly history: History;
  /** every dialog the jobs showed, in order */
  readonly dialogs: Finish[];
  readonly runs: Watched[];
  readonly toasts: [string, string | undefined][];
  /** Runs a job on the rig's clock until it settles. */
  go(work: () => Promise<unknown>): Promise<void>;
  /** Presses the button `label` of the last dialog, and runs what it starts. */
  press(label: string): Promise<void>;
  last(): Finish;
}

/** A dialog's words, one line each: title, opening line, paragraphs, notes, boxes with their items and notes, buttons. */
export function textOf(f: Finish): string[] {
  return [
    f.title,
    ...(f.ok ? [plain(f.ok)] : []),
    ...(f.error ? [plain(f.error)] : []),
    ...(f.lines ?? []).map(plain),
    ...(f.notes ?? []).map((n) => `- ${n}`),
    ...(f.boxes ?? []).flatMap((b) => [`[${b.title}]`, ...b.items.map((i) => `  ${plain(i)}`), ...(b.note ? [`  (${b.note})`] : [])]),
    `buttons: ${(f.buttons?.length ? f.buttons : [{ label: 'Close' }]).map((b: JobButton) => b.label).join(' | ')}`,
  ];
}

export interface JobRigOptions extends RigOptions {
  /** the editor's state at first (a new one when none is given) */
  readonly st?: EditorState;
  /** the store's put fails with this message */
  readonly putFails?: string;
}

export function jobRig(options: JobRigOptions = {}): JobRig {
  const r = rig(options);
  // As the page does: a cable pulled out disconnects the radio.
  r.serial.addEventListener('disconnect', () => void r.radio.disconnect());
  const store = new BackupStore({ indexedDB: () => undefined, now: () => new Date(Date.UTC(2026, 4, 1, 12, 30)) });
  if (options.putFails) {
    const message = options.putFails;
    store.put = () => Promise.reject(new Error(message));
  }
  const outside = new Outside();
  const history = new History(options.st ?? newState());
  const dialogs: Finish[] = [];
  const runs: Watched[] = [];
  const toasts: [string, string | undefined][] = [];
  const person: Person = {
    async run(job, work) {
      const w: Watched = { job, states: job.steps.map(() => 'waiting'), notes: job.steps.map(() => ''), lines: [] };
      runs.push(w);
      const p: Progress = {
        step(i, state, note) {
          w.states[i] = state;
          if (note !== undefined) w.notes[i] = note;
        },
        prog() {},
        msg(text) {
          w.lines.push(text);
        },
      };
      dialogs.push(await work(p));
      return true;
    },
    show(f) {
      dialogs.push(f);
    },
    toast(text, look) {
      toasts.push([text, look]);
    },
  };
  const ctx: JobContext = {
    radio: r.radio,
    store,
    person,
    outside,
    async ensure() {
      if (r.radio.busy) return false;
      if (!r.radio.info) await r.radio.connect();
      return true;
    },
    cur: () => history.cur,
    commit: (next, label) => {
      history.commit(next, label);
    },
    when: (at) => at.slice(0, 16).replace('T', ' '),
  };
  const go = async (work: () => Promise<unknown>): Promise<void> => {
    await r.run(work);
  };
  const last = (): Finish => {
    const f = dialogs.at(-1);
    if (!f) throw new Error('no dialog shown');
    return f;
  };
  const press = async (label: string): Promise<void> => {
    const f = last();
    const b = (f.buttons ?? []).find((x) => x.label === label);
    if (!b) throw new Error(`no button "${label}" in: ${textOf(f).join(' / ')}`);
    await go(async () => b.run?.());
  };
  return { r, ctx, store, outside, history, dialogs, runs, toasts, go, press, last };
}

/** `n` FM channels from `mhz` up, 12.5 kHz apart. */
export const channels = (n: number, prefix: string, mhz = 145): Rec[] =>
  Array.from({ length: n }, (_, i) => newRec({ name: `${prefix}${i + 1}`, rx: mhz * 1e6 + 12_500 * i, tx: mhz * 1e6 + 12_500 * i }));

/** A state of the given zones, each with its own records. */
export function zonesState(zones: Record<string, readonly Rec[]>, st: EditorState = newState()): EditorState {
  const recs: Record<string, Rec> = {};
  const list = Object.entries(zones).map(([name, rs]) => {
    for (const r of rs) recs[r.id] = r;
    return { id: `z-${name}`, name, members: rs.map((r) => r.id) };
  });
  return with_(st, { zones: list, recs });
}

export const IDENT = { known: true, call: 'DL1ABC', ssid: 7, dmrId: 2623456, nxdnId: 0, nxdnTg: 0, nxdnRan: 0, p25Off: false, p25Nac: 0x293, p25Tg: 1 } as const;

/** A settings block the radio has saved: every row's default, an identity and `mem` Memories. */
export function savedBlock(mem = 3, call: string = IDENT.call): Uint8Array {
  const block = new Uint8Array(2120);
  const table = setTable('1.6');
  if (table) setFillDefaults(table, block);
  return patchSettings(block, { ...IDENT, call }, channels(mem, 'MEM', 146));
}

export const repeaters = (n: number, mhz = 439): Repeater[] =>
  Array.from({ length: n }, (_, i) => newRpt({ name: `RPT ${i + 1}`, rx: mhz * 1e6 + 12_500 * i, tx: (mhz - 7.6) * 1e6 + 12_500 * i, lat: 50 + i / 100, lon: 8 }));

export const satellites = (n: number, tag = 'SAT'): Satellite[] =>
  Array.from({ length: n }, (_, i) => ({ ...(SAT_KNOWN[i % SAT_KNOWN.length] as Satellite), name: `${tag} ${i + 1}` }));

/** A start-up picture of stripes. */
export function picture(seed = 1): Uint8Array {
  const px = new Uint8Array(BOOT.W * BOOT.H * 4);
  for (let i = 0; i < px.length; i++) px[i] = ((i >> 2) * 7 + seed * 31 + (i & 3) * 50) & 0xff;
  return bootFromPixels(px);
}

export const idsOf = (n: number, from = 3_100_000): IdBuild =>
  idBuild(Array.from({ length: n }, (_, i) => ({ id: from + i, call: `K${i}`, name: `Op ${i}`, own: false })));

/** What a filled radio holds. */
export interface Filling {
  readonly ch?: Uint8Array;
  readonly set?: Uint8Array;
  readonly rpt?: readonly Repeater[];
  readonly sats?: readonly Satellite[];
  readonly boot?: Uint8Array;
  readonly ids?: IdBuild;
}

/** Puts each part into the simulator's flash, as a write from a computer would have left it. */
export function fill(r: { readonly sim: SimRadio }, f: Filling): void {
  const { sim } = r;
  if (f.ch) sim.put('channels', 0, f.ch);
  if (f.set) sim.put('settings', 0, f.set);
  if (f.rpt) {
    const b = buildRpt(f.rpt);
    sim.putSector('rpt', 0, b.header);
    b.sectors.forEach((s, i) => sim.putSector('rpt', i + 1, s));
  }
  if (f.sats) sim.putSector('sats', 0, buildSats(f.sats));
  if (f.boot) sim.put('boot', 0, f.boot);
  if (f.ids) {
    sim.putSector('ids', 0, f.ids.head);
    sim.put('ids', 4096, f.ids.recs);
  }
}

/** The editor's picture for bytes. */
export const bootOf = (bytes: Uint8Array, name = 'stripes.png') => ({ data: toBase64(bytes), name });
