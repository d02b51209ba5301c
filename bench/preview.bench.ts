// The import preview of long files: the whole reading, and the longest stretch between two
// yields of its steps, which is how long the page cannot draw while it reads (goal: under 100 ms).
import { report, peakMiB } from './timing';
import { previewSteps, type ImportInput } from '../document/src/state';

const enc = new TextEncoder();

function radioid(n: number): ImportInput {
  const lines = ['RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY'];
  for (let i = 0; i < n; i++) lines.push(`${1000001 + i},K${i}ABC,Firstname,Lastname,Some City,Some State,United States`);
  return { name: 'user.csv', bytes: enc.encode(lines.join('\n') + '\n') };
}

function channels(n: number): ImportInput {
  const lines = ['Name,RX,TX,Mode,CC,TS,TG,Zone'];
  for (let i = 0; i < n; i++) lines.push(`Ch ${i},${(439 + (i % 400) * 0.0125).toFixed(4)},430.1,DMR,1,2,Worldwide,Zone ${i % 50}`);
  return { name: 'channels.csv', bytes: enc.encode(lines.join('\n') + '\n') };
}

function run(label: string, inputs: ImportInput[]): void {
  const t0 = performance.now();
  let last = t0;
  let longest = 0;
  let steps = 0;
  const gen = previewSteps(inputs);
  for (let r = gen.next(); !r.done; r = gen.next()) {
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
    steps++;
  }
  longest = Math.max(longest, performance.now() - last);
  report(`${label}: whole preview`, performance.now() - t0);
  report(`${label}: longest step of ${steps} (goal < 100)`, longest);
}

run('RadioID 300,000 rows', [radioid(300_000)]);
run('channels 50,000 rows', [channels(50_000)]);
report('peak memory', peakMiB(), 'MiB');
