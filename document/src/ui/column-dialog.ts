// The column matching dialog: for a file whose columns the import cannot read on its own, the
// user says which column holds what, sees the first channels read that way, and the matching
// is remembered for the next file with the same columns.
import { fmtFreq, isAnalog, modeLabel, toneText } from '../core';
import {
  CH_ROLES, blankMap, giveRole, guessColumns, keepColMap, swapRxTx,
  type ChColMap, type ChRole, type ChannelRec, type CsvRecord, type KeyStore, type Skipped,
} from '../csv';
import { dialog, type DialogHandle } from './dialog';
import { el, fill } from './el';
import { plural } from './format';
import { toast } from './toast';

/** The file whose columns are matched: its header, its first 60 rows and how many rows it has in all. */
export interface MatchFile {
  readonly name: string;
  readonly header: readonly string[];
  readonly sample: readonly CsvRecord[];
  readonly rows: number;
}

/** The file read through a map, as the import reads it. */
export interface MatchRead {
  readonly channels: readonly { readonly rec: ChannelRec }[];
  readonly skipped: readonly Skipped[];
}

export interface MatchOptions {
  /** The map given for this file earlier in the same import; else the first guess. */
  readonly start?: ChColMap | undefined;
  /** Reads the whole file through a map (as a file of the user's columns); may fail with a sentence. */
  readonly read: (map: ChColMap) => MatchRead | Promise<MatchRead>;
  /** After "Use these columns" kept the map: read the import again with it and show its preview. */
  readonly use: (map: ChColMap) => unknown;
  /** "Back": the import preview as it was. */
  readonly back: () => unknown;
  /** Where the matching is remembered (the browser's local storage when not given); null remembers nothing. */
  readonly store?: KeyStore | null;
}

const PREVIEW_ROWS = 6;
const EXAMPLE_MAX = 22;
const NO_RX = 'Choose the column with the receive frequency (RX frequency).';

/** A column's first three different values, each cut to fit. */
function examples(sample: readonly CsvRecord[], col: number): string {
  const seen: string[] = [];
  for (const r of sample) {
    const v = (r.fields[col] ?? '').trim();
    if (v && !seen.includes(v)) seen.push(v);
    if (seen.length === 3) break;
  }
  return seen.map((v) => (v.length > EXAMPLE_MAX ? v.slice(0, EXAMPLE_MAX - 1) + '\u2026' : v)).join('  \u00b7  ');
}

/** The offered role a column holds, '' for none. */
const roleOf = (map: ChColMap, col: number): ChRole | '' =>
  (CH_ROLES.find((r) => r.role && map[r.role] === col)?.role ?? '') as ChRole | '';

function tonesText(r: ChannelRec): string {
  return [toneText(r.rxTone ?? 0), toneText(r.txTone ?? 0)].filter((t) => t && t !== 'None' && t !== 'Off').join(' / ');
}

function channelTable(read: MatchRead): HTMLElement {
  return el('table', { class: 'data-table' },
    el('thead', el('tr', el('th', 'Name'), el('th', { class: 'num' }, 'RX MHz'), el('th', { class: 'num' }, 'TX MHz'),
      el('th', 'Mode'), el('th', 'Tones'))),
    el('tbody', read.channels.slice(0, PREVIEW_ROWS).map(({ rec }) => el('tr',
      el('td', rec.name),
      el('td', { class: 'num' }, fmtFreq(rec.rx)),
      el('td', { class: 'num' }, rec.tx ? fmtFreq(rec.tx) : 'RX only'),
      el('td', modeLabel(rec.mode) + (isAnalog(rec.mode) && !rec.wide ? ' N' : '')),
      el('td', tonesText(rec))))));
}

/**
 * Opens "Match the columns" for one file. Each change of a role reads the file again; only the
 * newest reading fills the preview. Null when a radio job's dialog is up.
 */
export function columnsDialog(file: MatchFile, options: MatchOptions): DialogHandle | null {
  let map: ChColMap = options.start ? { ...blankMap(), ...options.start } : guessColumns(file.header, file.sample);
  let seq = 0;

  const selects = file.header.map((h, col) => {
    const s = el('select', { class: 'match-role', 'aria-label': `What "${h || '(no name)'}" holds` },
      CH_ROLES.map((r) => el('option', { value: r.role }, r.label)));
    s.addEventListener('change', () => {
      map = giveRole(map, col, s.value as ChRole | '');
      refresh();
    });
    return s;
  });
  const swap = el('button', { class: 'btn ghost', type: 'button', onclick: () => { map = swapRxTx(map); refresh(); } },
    'Swap RX and TX');
  const result = el('div', { class: 'match-result', 'aria-live': 'polite' });

  const body = el('div', { class: 'match' },
    el('p', `"${file.name}" has ${plural(file.rows, 'row')}. Say what each column holds: only the receive frequency is needed, `
      + 'and columns left as "Not used" are skipped. Offsets read as in the editor: +600, -5, 0.6.'),
    el('table', { class: 'data-table match-cols' },
      el('thead', el('tr', el('th', 'Column'), el('th', 'Holds'), el('th', 'For example'))),
      el('tbody', file.header.map((h, col) => el('tr',
        el('td', h || '(no name)'),
        el('td', selects[col]),
        el('td', { class: 'match-ex' }, examples(file.sample, col)))))),
    el('p', { class: 'match-swap' }, swap,
      el('span', { class: 'hint' }, ' Repeater lists often give the repeater\'s own TX and RX: its TX is what you receive.')),
    result);

  const keep = async (): Promise<unknown> => {
    if (map.rx < 0) {
      toast(NO_RX, 'bad');
      return false;
    }
    if (options.store !== null) keepColMap(file.header, map, options.store);
    try {
      return await options.use(map);
    } catch (e) {
      toast("Couldn't read: " + (e instanceof Error ? e.message : String(e)), 'bad');
      return false;
    }
  };
  const handle = dialog('Match the columns', body, [
    { label: 'Back', action: options.back },
    { label: 'Use these columns', look: 'primary', action: keep, disabled: true },
  ], { wide: true });
  if (!handle) return null;
  const useButton = [...handle.foot.querySelectorAll('button')].find((b) => b.textContent === 'Use these columns');

  const enable = (on: boolean): void => {
    if (useButton) useButton.disabled = !on;
  };

  function show(read: MatchRead): void {
    const skipped = read.skipped[0];
    fill(result,
      el('p', el('strong', 'Read this way: '), plural(read.channels.length, 'channel'),
        skipped ? `; ${plural(read.skipped.length, 'row')} skipped, the first on line ${skipped.line}: ${skipped.reason}` : '', '.'),
      read.channels.length ? channelTable(read) : null);
    enable(read.channels.length > 0);
  }

  function refresh(): void {
    selects.forEach((s, col) => { s.value = roleOf(map, col); });
    swap.disabled = map.rx < 0 || map.tx < 0;
    const mine = ++seq;
    if (map.rx < 0) {
      fill(result, el('p', { class: 'warn-line' }, NO_RX));
      enable(false);
      return;
    }
    enable(false);
    fill(result, el('p', { class: 'hint' }, 'Reading...'));
    const current = map;
    void Promise.resolve()
      .then(() => options.read(current))
      .then((read) => { if (mine === seq) show(read); },
        (e: unknown) => {
          if (mine !== seq) return;
          fill(result, el('p', { class: 'warn-line' }, e instanceof Error ? e.message : String(e)));
          enable(false);
        });
  }

  refresh();
  return handle;
}
