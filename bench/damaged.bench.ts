// Damaged files must read as fast as sound ones: each long input beside a normal file of the
// same size, read by the same reader. Goal: the damaged one within a factor of 2.
import { report } from './timing';
import { parseCsv } from '../document/src/csv';
import { repeatersFrom } from '../document/src/rpt';

/** Sound rows of a channel list, cut to `size` characters at a line end. */
function normalCsv(size: number): string {
  const lines = ['Name,Frequency'];
  let length = lines[0]!.length;
  for (let i = 0; length < size; i++) {
    const line = `Channel ${i},${(144 + (i % 4000) * 0.00125).toFixed(5)}`;
    lines.push(line);
    length += line.length + 1;
  }
  return lines.join('\n') + '\n';
}

/** A repeater directory of sound rows, about `size` characters. */
function normalDirectory(size: number): string {
  const lines = ['Output Freq,Input Freq,Uplink Tone,Location,Lat,Long,Call,Mode,Note'];
  let length = lines[0]!.length;
  for (let i = 0; length < size; i++) {
    const out = 145 + (i % 80) * 0.0125;
    const line = `${out.toFixed(5)},${(out - 0.6).toFixed(5)},100.0,Town ${i},35.${i % 1000},-106.${i % 997},K${i % 10}ABC,Analog/analog,`;
    lines.push(line);
    length += line.length + 1;
  }
  return lines.join('\n') + '\n';
}

const RUNS = 9;

/** Median milliseconds of `a` and of `b`, timed turn about so a busy machine slows both alike. */
function timePair(a: () => unknown, b: () => unknown): [number, number] {
  a();
  b(); // warm up
  const ta: number[] = [];
  const tb: number[] = [];
  for (let i = 0; i < RUNS; i++) {
    for (const [fn, into] of [[a, ta], [b, tb]] as const) {
      const t = performance.now();
      fn();
      into.push(performance.now() - t);
    }
  }
  const median = (ms: number[]): number => ms.sort((x, y) => x - y)[ms.length >> 1] ?? 0;
  return [median(ta), median(tb)];
}

function compare(label: string, damaged: string, read: (text: string) => unknown, sound: string): void {
  const [bad, good] = timePair(() => read(damaged), () => read(sound));
  report(`${label} (${(damaged.length / 1000).toFixed(0)} KB)`, bad);
  report(`  a normal file of the same size (${(sound.length / 1000).toFixed(0)} KB)`, good);
  report('  damaged / normal (goal: at most 2)', bad / good, 'x');
}

// One field of one record: a quote run that does not open a quoted section.
const quotes = 'Name,Frequency\nx' + '"'.repeat(200_000) + '\n';
compare('parseCsv: a field of 200,000 quotes', quotes, parseCsv, normalCsv(quotes.length));

// A damaged export: every row carries quote runs inside its fields, quoted and not.
const rows: string[] = ['Name,Frequency,Comment'];
for (let i = 0, length = 0; length < 480_000; i++) {
  const row = `ch${i}${'"'.repeat(40)},146.52,"say ${'""'.repeat(30)}"`;
  rows.push(row);
  length += row.length + 1;
}
const damagedRows = rows.join('\n') + '\n';
compare('parseCsv: rows with quote runs in every field', damagedRows, parseCsv, normalCsv(damagedRows.length));

// A column name of 80,000 opening parentheses.
const parens = 'Output,Lat,Lon,Note (' + '('.repeat(80_000) + '\n146.52,35.1,-106.6,x\n';
compare('repeatersFrom: a column name of 80,000 "("', parens, repeatersFrom, normalDirectory(parens.length));
