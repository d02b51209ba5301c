// A RadioID user list of 300,000 users (seeded: IDs by country range, callsigns,
// names with some accents, a few quoted cells) from the file on disk to the
// radio's DMR ID database bytes: the byte reader and the compact merge and build
// beside the general path (decodeText, parseCsv, radioIdOf, idMerge, idBuild),
// and beside qdmr's `dmrconf encode-db` on the same users when it is installed.
//
// The machine is shared, so besides wall time each figure gives the CPU time of
// the process that ran it (process.cpuUsage, every thread of it), which other work
// on the machine disturbs less. Every figure is taken in a child process of its
// own; peak memory in a fresh one for each prefix of the path (the peak resident
// size beyond the size at its start, before reading anything).
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync, existsSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { decodeText, parseCsv, radioIdOf, readRadioId, radioIdSteps } from '../document/src/csv';
import type { RadioIdRead } from '../document/src/csv';
import { idBuild, idBuildList, idDatabaseSteps, idMerge, idMergeList } from '../document/src/image';
import type { IdBuild, IdEntry, IdMerged, RadioIdRow, Steps } from '../document/src/image';
import type { Contact } from '../document/src/core';
import { rng, int } from '../tests/support/random';
import { users, usersCsv } from '../tests/support/radioid';
import type { User } from '../tests/support/radioid';

const N = 300000;
const SEED = 26;
const DIR = resolve('build/bench/radioid');
const FILE = join(DIR, 'user.csv');
const OWN = join(DIR, 'own.json');
const ISSUE = { ms: 1200, mb: 334 }; // dmrconf encode-db as the issue measured it on another machine

const mb = (bytes: number): number => bytes / 1048576;
const collect = (): void => (globalThis as { gc?: () => void }).gc?.();
const cpuMs = (): number => {
  const c = process.cpuUsage();
  return (c.user + c.system) / 1000;
};

// ---- the two paths, step by step -------------------------------------------------------------

type Step = readonly [string, (x: unknown) => unknown];

const fastSteps = (own: readonly Contact[]): Step[] => [
  ['read the file', () => readFileSync(FILE)],
  ['readRadioId (bytes to the compact list)', (b) => readRadioId(b as Uint8Array).list],
  ['idMergeList (radix sort, own contacts win)', (l) => idMergeList(own, l as RadioIdRead['list'], 'all')],
  ['idBuildList (records written from the list)', (m) => idBuildList(m as IdMerged)],
];

const generalSteps = (own: readonly Contact[]): Step[] => [
  ['read the file', () => readFileSync(FILE)],
  ['decodeText', (b) => decodeText(b as Uint8Array)],
  ['parseCsv', (t) => parseCsv(t as string)],
  ['radioIdOf', (t) => radioIdOf((t as ReturnType<typeof parseCsv>).header, (t as ReturnType<typeof parseCsv>).rows).list],
  ['idMerge', (l) => idMerge(own, l as RadioIdRow[], 'all').list],
  ['idBuild', (l) => idBuild(l as IdEntry[])],
];

/** Runs the first `k` steps, each on the result of the one before. */
function runSteps(steps: readonly Step[], k = steps.length): unknown {
  let x: unknown = null;
  for (const [, f] of steps.slice(0, k)) x = f(x);
  return x;
}

/**
 * Median and least of wall and CPU milliseconds over `runs` runs, after one to warm up, with the
 * garbage of earlier work collected first (its collection would otherwise fall in these runs).
 */
function time(fn: () => unknown, runs: number): { wall: number; cpu: number; cpuMin: number } {
  fn();
  collect();
  const w: number[] = [];
  const c: number[] = [];
  for (let i = 0; i < runs; i++) {
    const t = performance.now();
    const u = cpuMs();
    fn();
    c.push(cpuMs() - u);
    w.push(performance.now() - t);
  }
  const mid = (a: number[]): number => a.sort((x, y) => x - y)[a.length >> 1] ?? 0;
  return { wall: mid(w), cpu: mid(c.slice()), cpuMin: Math.min(...c) };
}

/** The longest single step of a job run in steps: what a slice can overrun its 40 ms by. */
function longestStep<T>(steps: Steps<T>): { ms: number; count: number; value: T } {
  let ms = 0;
  let count = 0;
  for (;;) {
    const t = performance.now();
    const r = steps.next();
    ms = Math.max(ms, performance.now() - t);
    count++;
    if (r.done) return { ms, count, value: r.value };
  }
}

type Row = readonly [string, number, number, number];

// ---- child processes: every figure is taken in a process of its own, free of the made-up -----
// users (a heap of some 100 MB whose marking would fall in our timings) and of each other.

if (process.argv[2] === 'peak') {
  // A prefix of one path, run once, cold: its time and the peak memory beyond the start.
  const own = JSON.parse(readFileSync(OWN, 'utf8')) as Contact[];
  const steps = process.argv[3] === 'fast' ? fastSteps(own) : generalSteps(own);
  const k = Number(process.argv[4]);
  collect();
  // Linux keeps the peak resident size in /proc/self/status and lets a process reset it, so the
  // peak is that of the steps alone and not of Node's start-up; elsewhere the lifetime peak.
  const status = (key: string): number | null => {
    try {
      const m = new RegExp(key + ':\\s+(\\d+) kB').exec(readFileSync('/proc/self/status', 'utf8'));
      return m ? Number(m[1]) * 1024 : null;
    } catch {
      return null;
    }
  };
  try {
    writeFileSync('/proc/self/clear_refs', '5');
  } catch {
    // not Linux: the lifetime peak below
  }
  const base = status('VmRSS') ?? process.memoryUsage().rss;
  const t = performance.now();
  const c = cpuMs();
  runSteps(steps, k);
  const cpu = cpuMs() - c;
  const wall = performance.now() - t;
  const peak = status('VmHWM') ?? process.resourceUsage().maxRSS * 1024;
  console.log(JSON.stringify({ base, peak, cpu, wall }));
  process.exit(0);
}

if (process.argv[2] === 'warm') {
  // Each step of one path and the whole path, warm: rows of label, wall, CPU, least CPU.
  const own = JSON.parse(readFileSync(OWN, 'utf8')) as Contact[];
  const fast = process.argv[3] === 'fast';
  const steps = fast ? fastSteps(own) : generalSteps(own);
  const runs = fast ? 9 : 3;
  const out: Row[] = [];
  let input: unknown = null;
  for (const [label, fn] of steps) {
    const given = input;
    const t = time(() => fn(given), runs);
    out.push([label, t.wall, t.cpu, t.cpuMin]);
    input = fn(given);
  }
  input = null;
  const t = time(() => runSteps(steps), runs);
  out.push(['whole path, file on disk to database bytes', t.wall, t.cpu, t.cpuMin]);
  if (fast) {
    // The page runs the same steps in slices: the longest step is what a slice can overrun by.
    const read = longestStep(radioIdSteps(readFileSync(FILE)));
    const db = longestStep(idDatabaseSteps(own, read.value.list, 'all'));
    out.push([`reading: ${read.count} steps, the longest`, read.ms, -1, -1]);
    out.push([`merging and building: ${db.count} steps, the longest`, db.ms, -1, -1]);
  }
  console.log(JSON.stringify(out));
  process.exit(0);
}

// ---- the parent ------------------------------------------------------------------------------

function line(label: string, ...cells: string[]): void {
  console.log(label.padEnd(48) + cells.map((c) => c.padStart(13)).join(''));
}
const f1 = (v: number): string => (v < 10 ? v.toFixed(2) : v.toFixed(1));

function spawn(...args: string[]): string {
  const run = spawnSync(process.execPath, ['--expose-gc', process.argv[1] ?? '', ...args], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(run.stderr);
  return run.stdout.trim().split('\n').at(-1) ?? '';
}

function child(path: 'fast' | 'general', k: number): { base: number; peak: number; cpu: number; wall: number } {
  return JSON.parse(spawn('peak', path, String(k)));
}

interface Run {
  readonly wall: number;
  readonly cpu: number;
  readonly mb: number;
}

/** Readies dmrconf's data folder with the same users (its user list is RadioID's JSON); null when it is not installed. */
function qdmrHome(list: readonly User[]): string | null {
  const which = spawnSync('sh', ['-c', 'command -v dmrconf'], { encoding: 'utf8' });
  if (which.status !== 0 || !existsSync('/usr/bin/time')) return null;
  const home = join(DIR, 'qdmr-home');
  const data = join(home, '.local/share/DM3MAT/dmrconf');
  mkdirSync(data, { recursive: true });
  writeFileSync(join(data, 'user.json'), JSON.stringify({
    users: list.map((u) => ({
      id: u.id, radio_id: u.id, callsign: u.call, fname: u.first, name: u.first, surname: u.last, city: u.city, state: u.state,
      country: u.country, remarks: '',
    })),
  }));
  return home;
}

/** One run of dmrconf encode-db: wall and CPU time and peak memory as /usr/bin/time tells them. */
function dmrconf(home: string, firstId: number): Run | null {
  const r = spawnSync('/usr/bin/time', ['-f', 'TIME %e %U %S %M', 'dmrconf', '--radio=d878uv', `--id=${firstId}`, 'encode-db',
    join(DIR, 'qdmr.dfu')], { encoding: 'utf8', env: { ...process.env, HOME: home, QT_QPA_PLATFORM: 'offscreen' } });
  const m = /TIME ([\d.]+) ([\d.]+) ([\d.]+) (\d+)/.exec(r.stderr);
  if (r.status !== 0 || !m) return null;
  return { wall: 1000 * Number(m[1]), cpu: 1000 * (Number(m[2]) + Number(m[3])), mb: Number(m[4]) / 1024 };
}

const median = (runs: readonly Run[], k: keyof Run): number => runs.map((x) => x[k]).sort((x, y) => x - y)[runs.length >> 1] ?? 0;

mkdirSync(DIR, { recursive: true });
const r = rng(SEED);
const list = users(r, N);
const file = usersCsv(list);
writeFileSync(FILE, file);
const own: Contact[] = Array.from({ length: 500 }, (_, i) => {
  const hit = list[int(r, 0, list.length - 1)];
  return { id: i % 2 && hit ? hit.id : 3100000 + int(r, 0, 99999), call: 'ME' + i, name: 'Friend ' + i };
});
writeFileSync(OWN, JSON.stringify(own));
console.log(`${N.toLocaleString('en')} users, ${mb(file.length).toFixed(1)} MB of CSV (seed ${SEED}), 500 own contacts; ` +
  `CPU time is that of the process measured (process.cpuUsage), the machine being shared`);

// The same database bytes from both paths.
const fastOut = runSteps(fastSteps(own)) as IdBuild;
const slowOut = runSteps(generalSteps(own)) as IdBuild;
const same = Buffer.from(fastOut.recs).equals(Buffer.from(slowOut.recs)) && Buffer.from(fastOut.head).equals(Buffer.from(slowOut.head));
console.log(`${fastOut.n.toLocaleString('en')} records, ${mb(fastOut.recs.length).toFixed(1)} MB; the same database bytes as the general path: ${same}`);

console.log('\nTime, warm (each path in a process of its own; median of runs, the least CPU in brackets)');
line('', 'wall ms', 'CPU ms', '(least)');
const slices: Row[] = [];
for (const path of ['fast', 'general'] as const) {
  console.log(path === 'fast' ? 'byte reader' : 'general path');
  for (const row of JSON.parse(spawn('warm', path)) as Row[]) {
    if (row[2] < 0) slices.push(row);
    else line('  ' + row[0], f1(row[1]), f1(row[2]), '(' + f1(row[3]) + ')');
  }
}

console.log('\nIn a fresh process each (the code starting cold, as dmrconf does): time and peak memory beyond start-up');
line('', 'wall ms', 'CPU ms', 'peak MB');
for (const path of ['fast', 'general'] as const) {
  const steps = path === 'fast' ? fastSteps(own) : generalSteps(own);
  console.log(path === 'fast' ? 'byte reader' : 'general path');
  steps.forEach(([label], k) => {
    const c = child(path, k + 1);
    line(k + 1 < steps.length ? '  up to: ' + label : '  whole path', f1(c.wall), f1(c.cpu), f1(mb(c.peak - c.base)));
  });
}

// Side by side, turn about, so that the load of the machine falls on both alike.
const home = qdmrHome(list);
const ours: Run[] = [];
const theirs: Run[] = [];
for (let i = 0; i < 5; i++) {
  const c = child('fast', fastSteps(own).length);
  ours.push({ wall: c.wall, cpu: c.cpu, mb: mb(c.peak - c.base) });
  const q = home ? dmrconf(home, list[0]?.id ?? 1) : null;
  if (q) theirs.push(q);
}
console.log('\nThe whole path against dmrconf encode-db, five runs each taken in turn (medians; our memory beyond Node\'s start-up, dmrconf\'s its whole process)');
line('', 'wall ms', 'CPU ms', 'peak MB');
line('byte reader, fresh process', f1(median(ours, 'wall')), f1(median(ours, 'cpu')), f1(median(ours, 'mb')));
if (theirs.length) {
  line("qdmr's dmrconf encode-db (d878uv), same users", f1(median(theirs, 'wall')), f1(median(theirs, 'cpu')), f1(median(theirs, 'mb')));
  line('goal: a tenth of its time, a quarter of its memory', f1(median(theirs, 'wall') / 10), f1(median(theirs, 'cpu') / 10),
    f1(median(theirs, 'mb') / 4));
  console.log(`ours against dmrconf: ${(median(theirs, 'wall') / median(ours, 'wall')).toFixed(1)} times less wall time, ` +
    `${(median(theirs, 'cpu') / median(ours, 'cpu')).toFixed(1)} times less CPU time, ` +
    `${(median(theirs, 'mb') / median(ours, 'mb')).toFixed(1)} times less memory`);
} else console.log("qdmr's dmrconf is not installed: no figures of its own beside ours");
line('goal as the issue measured dmrconf (1.2 s, 334 MB)', f1(ISSUE.ms / 10), '', f1(ISSUE.mb / 4));

console.log('\nIn slices, as the page runs them (a slice runs 40 ms and the step that passes it)');
for (const [label, ms] of slices) line('  ' + label, f1(ms) + ' ms');
