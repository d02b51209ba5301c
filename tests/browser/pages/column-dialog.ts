// A test page: a small stand-in for the import, enough to drive the column matching dialog.
// `importText(name, text)` reads a CSV text; a layout matched before is read through its
// remembered columns at once, any other file that needs matching opens the dialog. What was
// read is written into #app as one line per channel, for the test to read. With `held` set, each
// reading of the dialog waits until the test lets it finish (`finish(k)`), in any order.
import { columnsDialog, el, fill } from '../../../document/src/ui';
import {
  MATCHABLE, channelsOf, colMapFor, detect, headerless, noHeader, parseCsv, type ChColMap, type CsvTable,
} from '../../../document/src/csv';
import { fmtFreq, toneText } from '../../../document/src/core';

const app = document.getElementById('app') ?? document.body;

function show(name: string, how: string, table: CsvTable, map?: ChColMap): void {
  const read = channelsOf(table, map ? 'mapped' : detect(table.header), {}, map);
  fill(app, el('p', { id: 'how' }, `${name}: ${how}, ${read.channels.length} channels`),
    el('ol', { id: 'channels' }, read.channels.map(({ rec }) =>
      el('li', [rec.name, fmtFreq(rec.rx), fmtFreq(rec.tx), toneText(rec.txTone ?? 0)].join(' | ')))));
}

const waiting: (() => void)[] = [];

function importText(name: string, text: string, held = false): void {
  let table = parseCsv(text);
  const kind = detect(table.header);
  const bare = kind === 'unknown' && noHeader(table.header);
  if (bare) table = headerless(table);
  const remembered = MATCHABLE.has(kind) && !bare ? colMapFor(table.header) : undefined;
  if (remembered) return show(name, 'read through your columns', table, remembered);
  if (kind !== 'unknown') return show(name, `read as ${kind}`, table);
  columnsDialog({ name, header: table.header, sample: table.rows.slice(0, 60), rows: table.rows.length }, {
    read: (map) => held
      ? new Promise((done) => { waiting.push(() => done(channelsOf(table, 'mapped', {}, map))); })
      : channelsOf(table, 'mapped', {}, map),
    use: (map) => show(name, 'read with the columns just matched', table, map),
    back: () => fill(app, el('p', { id: 'how' }, `${name}: back at the import`)),
    store: bare ? null : undefined,
  });
}

Object.assign(window, { importText, finish: (k: number) => waiting[k]?.(), readings: () => waiting.length });
