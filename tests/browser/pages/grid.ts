// A test page: the grid alone over 300,000 generated rows, with text, list,
// tick-box and read-only columns. Each change is applied to a fresh copy of the
// row, as the editor's own tables do, and recorded for the test to read.
import { Grid, tickBox, type Column, type EditValue, type GridOwner } from '../../../document/src/grid';
import { fail } from '../../../document/src/core';

interface Row {
  readonly n: number;
  readonly name: string;
  readonly rx: number;
  readonly wide: boolean;
  readonly skip: boolean;
  readonly tone: string;
  readonly note: string;
}

const N = Number(new URLSearchParams(location.search).get('rows') ?? 300_000);
// One row carries markup, which must show as the text it is.
export const MARKUP = '<b>bold</b><img src=x onerror="window.pwned=1">';
let rows: Row[] = Array.from({ length: N }, (_, i) => ({
  n: i + 1,
  name: i === 7 ? MARKUP : `CH ${i + 1}`,
  rx: 144_000_000 + (i % 4000) * 12_500,
  wide: i % 3 !== 0,
  skip: i % 5 === 0,
  tone: i % 2 ? '88.5' : '',
  note: `generated row ${i + 1}`,
}));

const COLS: Column[] = [
  { key: 'num', title: '#', w: 64, type: 'ro', align: 'r', sticky: true },
  { key: 'name', title: 'Name', w: 140, type: 'text', sticky: true },
  { key: 'rx', title: 'RX MHz', w: 100, type: 'text', align: 'r' },
  { key: 'wide', title: 'Width', w: 130, type: 'select' },
  { key: 'skip', title: 'Skip', w: 60, type: 'check', align: 'cn' },
  { key: 'tone', title: 'Tone', w: 90, type: 'text', align: 'r' },
  { key: 'note', title: 'Note', w: 260, type: 'ro' },
  { key: 'extra', title: 'Extra', w: 400, type: 'text' },
];

const WIDTHS = [{ v: 'w', label: 'Wide (25 kHz)' }, { v: 'n', label: 'Narrow (12.5 kHz)' }];
const log: { rows: number[]; key: string; value: EditValue }[] = [];
const told: string[] = [];

const owner: GridOwner<Row> = {
  rows: () => rows,
  cell: (r, c) => {
    switch (c.key) {
      case 'num': return { t: String(r.n), cls: 'dim' };
      case 'name': return { t: r.name };
      case 'rx': return { t: (r.rx / 1e6).toFixed(5) };
      case 'wide': return { t: r.wide ? 'Wide' : 'Narrow' };
      case 'skip': return { rich: tickBox(document, r.skip) };
      case 'tone': return { t: r.tone, sub: r.tone ? 'Hz' : '' };
      case 'note': return { t: r.note, cls: 'dim' };
      default: return { na: r.n % 2 === 0 };
    }
  },
  editor: (r, c) => {
    switch (c.key) {
      case 'name': return { value: r.name, max: 14, hint: 'Name' };
      case 'rx': return { value: (r.rx / 1e6).toFixed(5) };
      case 'wide': return { value: r.wide ? 'w' : 'n', options: WIDTHS };
      case 'skip': return { value: r.skip };
      case 'tone': return { value: r.tone, list: ['67.0', '88.5', '100.0', 'D023N'] };
      default: return null;
    }
  },
  commit: (at, c, value) => {
    const change = (r: Row): Row => {
      switch (c.key) {
        case 'name': return { ...r, name: String(value) };
        case 'rx': {
          const mhz = Number(value);
          if (!Number.isFinite(mhz) || mhz <= 0) fail('Type a frequency in MHz.');
          return { ...r, rx: Math.round(mhz * 1e6) };
        }
        case 'wide': return { ...r, wide: value === 'w' };
        case 'skip': return { ...r, skip: value === true };
        // A fault of the owner's own, as a bug would be: not a refusal.
        case 'tone': if (value === 'BUG') throw new TypeError('tones is undefined'); return { ...r, tone: String(value) };
        default: return r;
      }
    };
    const next = rows.slice();
    for (const i of at) {
      const r = next[i];
      if (r) next[i] = change(r);
    }
    rows = next;
    log.push({ rows: [...at], key: c.key, value });
    grid.refresh();
  },
  why: (c) => { told.push(`${c.title} can't be changed here.`); },
  error: (m) => { told.push(m); },
  onSort: () => {},
  empty: () => document.createTextNode('No rows.'),
};

// Keys that reach the page past the grid, as the shell's window keys see them.
const pageKeys: string[] = [];
document.addEventListener('keydown', (e) => {
  pageKeys.push((e.ctrlKey ? 'Ctrl+' : '') + e.key);
  if (e.ctrlKey && e.key === 's') e.preventDefault();
});

const box = document.getElementById('app');
if (box) box.className = 'test-page';
const grid = new Grid(owner, COLS);
box?.append(grid.el);
grid.refresh();

Object.assign(window, {
  grid, gridLog: log, gridTold: told, pageKeys,
  rowsNow: () => rows,
  setRows: (n: number) => { rows = rows.slice(0, n); grid.refresh(); },
});
