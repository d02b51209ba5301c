// Repeaters tab: the list for the radio's Repeaters zone and REPEAT app, filtered, edited,
// imported, exported, turned into a zone, and the radio's own list asked and removed.
import { type EditorState, fmtFreq, fmtOffset, messageOf, toneText, with_ } from '../../core';
import { type Cell, type CellEditor, type Column, Grid } from '../../grid';
import { RMAX, bandOf, exportRpt, newRpt } from '../../rpt';
import { decodeText, isWorkbook, xlsxToCsv } from '../../csv';
import type { Problem } from '../../state';
import {
  type Page, changed, commandTip, commit, cur, dialog, download, el, fill, grouped, has, onProvide,
  positionBox, listProblems, removals, run, stamp, toast, toneList, undoAction,
} from '../../ui';
import { type RptFilter, type RptRow, type RptSortKey, NO_FILTER, bandsIn, rptRows, sortRpt } from './rows';
import { type RptField, editRpts, rptEditText } from './edit';
import { type RptMerged, type RptRead, ambiguousRxTx, importToast, mergeRpt, readRepeaters, swapIO } from './import';
import { toZoneDialog } from './zone-dialog';

const INTRO = "The list for the radio's Repeaters zone and REPEAT app: up to 6,016, each with its position; the radio lists the 250 nearest to its last GPS fix (in list order before it has one). Import a repeater CSV with latitude and longitude, or a CHIRP CSV (no positions: add them here), keep what you want, write it. Read from radio brings the radio's list back (Quelta 1.4.1 or newer); after a write it is checked by the radio's own count.";

export const RPT_COLS: readonly Column[] = [
  { key: 'num', title: '#', w: 58, type: 'ro', sticky: true },
  { key: 'name', title: 'Name', w: 150, type: 'text', sticky: true, tip: 'Up to 13 characters' },
  { key: 'rx', title: 'Output MHz', w: 100, type: 'text', align: 'r', tip: 'What the repeater sends: the radio listens here' },
  { key: 'tx', title: 'Input MHz', w: 100, type: 'text', align: 'r', tip: 'Where the radio sends. +0.6 / -5: an offset. Blank: the same as the output' },
  { key: 'off', title: 'Offset', w: 70, type: 'ro', align: 'r' },
  { key: 'tone', title: 'Tone', w: 74, type: 'text', tip: 'CTCSS (88.5) or DCS (D023N): the radio uses it both ways' },
  { key: 'wide', title: 'Width', w: 64, type: 'select' },
  { key: 'lat', title: 'Latitude', w: 92, type: 'text', align: 'r' },
  { key: 'lon', title: 'Longitude', w: 100, type: 'text', align: 'r' },
  { key: 'km', title: 'km', w: 72, type: 'ro', align: 'r', tip: 'From your position' },
  { key: 'band', title: 'Band', w: 70, type: 'ro' },
  { key: 'mode', title: 'Mode', w: 90, type: 'ro', tip: "From the imported list; the radio's Repeaters zone listens in FM" },
];

const HINTS: Readonly<Record<string, string>> = { rx: '146.940', tx: '-0.6', tone: '88.5', lat: '40.7128', lon: '-74.0060' };

const kmText = (d: number): string => (Number.isNaN(d) ? '' : d < 100 ? d.toFixed(1) : String(Math.round(d)));

function dot(list: readonly Problem[], n: number): HTMLElement {
  const level = list.some((p) => p.level === 'error') ? 'err' : list.length ? 'warn' : '';
  return el('span', { class: 'num-cell' }, el('span', { class: `pdot ${level}` }), String(n));
}

/** The tab's page. */
export function repeatersPage(): Page {
  const own = removals();
  let filter: RptFilter = NO_FILTER;
  let lastSort: { key: string; desc: boolean } | null = null;
  let st: EditorState = cur();
  const listed = listProblems('rpt', (p) => p.rpt);

  const pos = positionBox(own);
  const search = el('input', { class: 'inp', type: 'search', placeholder: 'Search', 'aria-label': 'Search', oninput: () => setFilter({ q: search.value }) });
  const band = el('select', { class: 'inp', 'aria-label': 'Band', onchange: () => setFilter({ band: band.value }) });
  const mode = el('select', { class: 'inp', 'aria-label': 'Mode', onchange: () => setFilter({ mode: mode.value as RptFilter['mode'] }) },
    el('option', { value: '' }, 'All modes'), el('option', { value: 'fm' }, 'FM'), el('option', { value: 'other' }, 'Not FM'));
  const within = el('input', { class: 'inp num-inp', type: 'text', inputMode: 'numeric', placeholder: 'any', 'aria-label': 'Within km',
    oninput: () => setFilter({ within: Math.max(0, Number(within.value.replace(',', '.')) || 0) }) });
  const info = el('span', { class: 'info-line' });
  const btn = (label: string, action: () => void, tip?: string, look = ''): HTMLButtonElement =>
    el('button', { class: `btn ${look}`, type: 'button', title: tip, onclick: action }, label);
  const radioBtn = (label: string, name: 'rptHeld' | 'rptRemove', what: string, action: () => void): HTMLButtonElement => {
    const b = btn(label, action);
    const draw = (): void => {
      b.disabled = !has(name);
      b.title = commandTip(name, what);
    };
    own.add(onProvide(draw));
    draw();
    return b;
  };

  const grid: Grid<RptRow> = new Grid<RptRow>({
    rows: () => rptRows(st.rpt, st.where, filter),
    cell: (row, col) => cellOf(row, col),
    editor: (row, col) => editorOf(row, col),
    commit: (rows, col, value) => {
      const ids = new Set(rows.map((i) => grid.rows[i]?.r.id).filter((x): x is string => !!x));
      const next = editRpts(st.rpt, ids, col.key as RptField, value);
      commit(with_(st, { rpt: next }), ids.size > 1 ? 'Edit repeaters' : 'Edit repeater');
    },
    why: (col) => {
      if (col.key === 'km' || col.key === 'off' || col.key === 'band' || col.key === 'mode') toast(`${col.title} is worked out, not typed.`);
    },
    error: (m) => toast(m, 'bad'),
    onKey: (e) => {
      if (e.key === 'Delete') {
        remove();
        return true;
      }
      if (e.key === 'Insert') {
        add();
        return true;
      }
      return false;
    },
    onSort: (col) => sortBy(col),
    empty: () => st.rpt.length
      ? el('div', {}, el('strong', {}, 'None shown'), el('p', {}, 'The filters above hide every repeater.'))
      : el('div', {}, el('strong', {}, 'No repeaters'), el('p', {}, 'Import a repeater list (CSV with latitude and longitude, or a CHIRP CSV), or add them one by one.')),
  }, RPT_COLS);

  function problemsOf(i: number): readonly Problem[] {
    return listed.of(i);
  }

  function fieldLook(row: RptRow, key: string): { cls?: string; tip?: string } {
    const ps = problemsOf(row.i).filter((p) => p.field === key);
    if (!ps.length) return {};
    return { cls: ps.some((p) => p.level === 'error') ? 'err' : 'warn', tip: ps.map((p) => p.msg).join('\n') };
  }

  function cellOf(row: RptRow, col: Column): Cell {
    const r = row.r;
    const look = fieldLook(row, col.key);
    switch (col.key) {
      case 'num': {
        const ps = problemsOf(row.i);
        return { rich: dot(ps, row.i + 1), tip: ps.map((p) => p.msg).join('\n') || undefined };
      }
      case 'name': return { t: r.name, ...look };
      case 'rx': return { t: fmtFreq(r.rx), ...look };
      case 'tx': return r.tx ? { t: fmtFreq(r.tx), ...look } : { t: 'RX only', cls: look.cls ?? 'dim', tip: look.tip };
      case 'off': return { t: r.tx ? fmtOffset(r.rx, r.tx) : '', cls: 'dim' };
      case 'tone': return { t: toneText(r.tone), ...look };
      case 'wide': return { t: r.wide ? 'Wide' : 'Narrow' };
      case 'lat': return r.lat || r.lon ? { t: r.lat.toFixed(5), ...look } : { t: '', cls: look.cls ?? 'dim', tip: look.tip };
      case 'lon': return r.lat || r.lon ? { t: r.lon.toFixed(5), ...look } : { t: '', cls: 'dim' };
      case 'km': return { t: kmText(row.d), cls: 'dim' };
      case 'band': return { t: bandOf(r.rx), cls: 'dim' };
      case 'mode': {
        const m = r.mode || 'FM';
        return { t: m, cls: m.toUpperCase() === 'FM' ? 'dim' : 'warn' };
      }
    }
    return {};
  }

  function editorOf(row: RptRow, col: Column): CellEditor | null {
    const r = row.r;
    switch (col.key) {
      case 'name': return { value: r.name, max: 13 };
      case 'wide': return { value: r.wide ? 1 : 0, options: [{ v: 1, label: 'Wide' }, { v: 0, label: 'Narrow' }] };
      case 'tone': return { value: rptEditText(r, 'tone'), list: toneList, hint: HINTS.tone };
      case 'rx': case 'tx': case 'lat': case 'lon':
        return { value: rptEditText(r, col.key), hint: HINTS[col.key] };
    }
    return null;
  }

  function setFilter(p: Partial<RptFilter>): void {
    filter = { ...filter, ...p };
    grid.refresh();
    drawInfo();
  }

  function clearFilter(): void {
    filter = NO_FILTER;
    search.value = '';
    band.value = '';
    mode.value = '';
    within.value = '';
  }

  function sortBy(col: Column): void {
    if (col.key === 'num') return;
    const desc = lastSort?.key === col.key && !lastSort.desc;
    lastSort = { key: col.key, desc };
    const next = sortRpt(st.rpt, col.key as RptSortKey, desc, st.where);
    if (next.some((r, i) => r !== st.rpt[i])) commit(with_(st, { rpt: next }), 'Sort repeaters');
  }

  function add(): void {
    if (st.rpt.length >= RMAX) {
      toast(`The radio holds ${RMAX} repeaters.`, 'bad');
      return;
    }
    clearFilter();
    const r = newRpt({ name: 'NEW RPT', rx: 146940000, tx: 146340000, lat: st.where?.lat ?? 0, lon: st.where?.lon ?? 0 });
    commit(with_(st, { rpt: [r, ...st.rpt] }), 'Add repeater');
    grid.refresh();
    grid.moveTo(0, 2);
    grid.focus();
    grid.edit('');
  }

  function remove(): void {
    const ids = new Set(grid.selected().map((i) => grid.rows[i]?.r.id));
    const next = st.rpt.filter((r) => !ids.has(r.id));
    const n = st.rpt.length - next.length;
    if (!n) return;
    commit(with_(st, { rpt: next }), `Remove ${n === 1 ? '1 repeater' : `${grouped(n)} repeaters`}`);
    toast(`Removed ${grouped(n)}.`, '', undoAction);
  }

  function keepShown(): void {
    const shown = rptRows(st.rpt, st.where, filter);
    if (shown.length === st.rpt.length) {
      toast('The filters hide nothing.');
      return;
    }
    const n = st.rpt.length - shown.length;
    clearFilter();
    commit(with_(st, { rpt: shown.map((x) => x.r) }), 'Keep the shown repeaters');
    toast(`${grouped(n)} removed.`, '', undoAction);
  }

  function exportCsv(): void {
    if (!st.rpt.length) {
      toast('No repeaters yet.');
      return;
    }
    download(`quelta-dm32-repeaters-${stamp()}.csv`, exportRpt(st.rpt), 'text/csv');
  }

  const picker = el('input', { type: 'file', accept: '.csv,.txt,.tsv,.xlsx,text/csv,text/plain', hidden: true,
    onchange: () => {
      const f = picker.files?.[0];
      picker.value = '';
      if (f) void importFile(f);
    } });

  async function importFile(f: File): Promise<void> {
    let read: RptRead;
    let rxCol: string | null = null;
    try {
      const bytes = new Uint8Array(await f.arrayBuffer());
      const text = isWorkbook(f.name, bytes) ? await xlsxToCsv(bytes) : decodeText(bytes);
      read = readRepeaters(f.name, isWorkbook(f.name, bytes) ? new TextEncoder().encode(text) : bytes, text);
      rxCol = ambiguousRxTx(text);
    } catch (e) {
      toast(`Couldn't read ${f.name}: ${messageOf(e)}`, 'bad');
      return;
    }
    importDialog(f.name, read, rxCol);
  }

  function importDialog(name: string, read: RptRead, rxCol: string | null): void {
    if ('error' in read) {
      dialog('Import repeaters', el('div', {}, el('p', {}, 'Not a repeater list.'), el('p', { class: 'muted' }, read.error)), [{ label: 'Close' }]);
      return;
    }
    const { skipped, notes } = read;
    let list = read.list;
    let swapped = false;
    const empty = st.rpt.length === 0;
    let addTo = false;
    const room = RMAX - st.rpt.length;
    const radio = (label: string, sub: string, on: boolean, disabled: boolean, pick: () => void): HTMLElement =>
      el('label', { class: 'choice' }, el('input', { type: 'radio', name: 'rpt-import', checked: on, disabled, onchange: pick }),
        el('span', {}, label), el('span', { class: 'muted' }, ' ' + sub));
    const fold = el('details', { open: list.length === 0 }, el('summary', {}, 'Notes and skipped rows'),
      el('ul', {}, notes.map((n) => el('li', {}, n)), skipped.slice(0, 200).map((s) => el('li', {}, `Line ${s.line}: ${s.reason}`))));
    const rowsBox = el('tbody');
    const drawRows = (): void => fill(rowsBox, list.slice(0, 200).map((r) => el('tr', {},
      el('td', {}, r.name), el('td', {}, fmtFreq(r.rx)), el('td', {}, r.tx ? fmtFreq(r.tx) : 'RX only'), el('td', {}, toneText(r.tone)),
      el('td', {}, r.lat || r.lon ? `${r.lat.toFixed(4)}, ${r.lon.toFixed(4)}` : 'none'), el('td', {}, r.mode || 'FM'))));
    drawRows();
    const preview = el('table', { class: 'mini' },
      el('thead', {}, el('tr', {}, ['Name', 'Output', 'Input', 'Tone', 'Position', 'Mode'].map((h) => el('th', {}, h)))), rowsBox);
    // A list naming its columns only RX and TX may give them from the repeater's side.
    const sideNote = el('span');
    const drawSide = (): void => fill(sideNote, swapped
      ? `"${rxCol}" is now read as the input: output and input are swapped for the whole import.`
      : `"${rxCol}" was read as the output (what the repeater sends, where the radio listens). Many European lists give RX and TX from the repeater's side: check the first rows below.`);
    drawSide();
    const side = rxCol && list.length ? el('p', { class: 'side-note' }, sideNote, ' ', el('button', { class: 'btn', type: 'button', onclick: () => {
      list = swapIO(list);
      swapped = !swapped;
      drawRows();
      drawSide();
    } }, 'Swap output and input')) : null;
    const head = `${grouped(list.length)} understood in ${name}` + (skipped.length ? `, ${grouped(skipped.length)} skipped` : '');
    const body = el('div', { class: 'import-rpt' }, el('p', {}, head), side, (notes.length || skipped.length) ? fold : null,
      list.length ? el('div', { class: 'mini-wrap' }, preview) : null,
      list.length ? el('div', { class: 'choices' },
        radio('Replace the list', empty ? 'the list is empty' : `${grouped(st.rpt.length)} out`, true, false, () => { addTo = false; }),
        radio('Add to the list', 'the same output, input and name only once' + (list.length > room ? `; room for ${grouped(room)}` : ''),
          false, empty, () => { addTo = true; })) : null);
    const buttons = [{ label: 'Cancel', look: 'ghost' as const }];
    dialog('Import repeaters', body, list.length ? [...buttons, {
      label: `Import ${grouped(list.length)}`, look: 'primary' as const,
      action: () => {
        const m: RptMerged = mergeRpt(st.rpt, list, addTo);
        commit(with_(st, { rpt: m.list }), 'Import repeaters');
        toast(importToast(m, grouped), m.cut ? 'bad' : 'ok', undoAction);
      },
    }] : buttons, { wide: true });
  }


  function drawInfo(): void {
    const shown = grid.rows.length;
    let s = `${grouped(st.rpt.length)} of ${grouped(RMAX)}`;
    if (shown !== st.rpt.length) s += `, ${grouped(shown)} shown`;
    if (listed.errors()) s += `, ${listed.errors() === 1 ? '1 error' : `${grouped(listed.errors())} errors`}`;
    info.textContent = s;
    info.classList.toggle('bad', listed.errors() > 0);
  }

  function drawBands(): void {
    const have = bandsIn(st.rpt);
    const chosen = filter.band;
    const names = chosen && !have.includes(chosen) ? [...have, chosen] : have;
    fill(band, el('option', { value: '' }, 'All bands'), names.map((n) => el('option', { value: n }, n)));
    band.value = chosen;
  }

  async function askRadio(): Promise<void> {
    try {
      const n = await run('rptHeld');
      if (n === undefined) return;
      toast(n > 0 ? `The radio has a list of ${grouped(n)} repeaters written over the cable.`
        : 'The radio has no repeater list from the cable (its built-in list, empty in the public build).', 'ok');
    } catch (e) {
      toast(messageOf(e), 'bad');
    }
  }

  function removeFromRadio(): void {
    dialog('Remove the repeater list from the radio',
      el('p', {}, "The radio's repeater list from the cable is removed: its header is cleared ('J'), and the Repeaters zone goes back to Quelta's built-in list (empty in the public build). The list in this editor stays."),
      [{ label: 'Cancel', look: 'ghost' }, { label: 'Remove it', look: 'danger', action: () => void run('rptRemove') }]);
  }

  function toZone(): void {
    if (!st.rpt.length) {
      toast('No repeaters yet: import a list first.');
      return;
    }
    toZoneDialog(st, grid.rows, grid.selected().length > 1 ? grid.selected().map((i) => grid.rows[i]).filter((x): x is RptRow => !!x) : [], grid.rows.length !== st.rpt.length);
  }

  const writeBtn = el('button', { class: 'btn primary', type: 'button', onclick: () => void run('write', { rpt: true }) }, 'Write repeaters');
  const drawWrite = (): void => {
    writeBtn.disabled = !has('write');
    writeBtn.title = commandTip('write', 'check the repeater list, show what changes, and write it to the radio');
  };
  own.add(onProvide(drawWrite));
  drawWrite();

  const removeBtn = btn('\u2212', remove, 'Remove (Delete)');
  removeBtn.setAttribute('aria-label', 'Remove');
  const withinBox = el('label', { class: 'within' }, 'Within', within, 'km');
  const toolbar = el('div', { class: 'toolbar wrap' },
    btn('Import', () => picker.click(), 'Open a repeater CSV, a CHIRP CSV or a workbook'), btn('Add', add, 'Add a repeater (Insert)'), removeBtn,
    search, band, mode, withinBox,
    btn('Keep only these', keepShown, 'Remove every repeater the filters hide'), info,
    btn('To a zone...', toZone, 'Make channels of the nearest, the selected or the shown repeaters, in a zone'),
    btn('Export CSV', exportCsv, 'Save the repeater list as a CSV file'),
    radioBtn('Ask the radio', 'rptHeld', 'ask the radio how many repeaters it holds from the cable', () => void askRadio()),
    radioBtn('Remove the list from the radio', 'rptRemove', "remove the radio's repeater list", removeFromRadio),
    writeBtn, picker);

  const page = el('section', { class: 'list-page' },
    el('div', { class: 'list-head' }, el('h2', { class: 'list-title' }, 'Repeaters'), el('p', { class: 'intro' }, INTRO)),
    el('div', { class: 'pos-row' }, pos.el), toolbar, el('div', { class: 'grid-wrap' }, grid.el));
  own.add(() => grid.destroy());

  return {
    el: page,
    update(next, prev) {
      st = next;
      const marks = listed.refresh();
      if (!marks && !changed(next, prev, 'rpt', 'where')) return;
      if (changed(next, prev, 'where')) {
        pos.update(next);
        within.disabled = !next.where;
        within.title = next.where ? '' : 'Fill in your position first';
      }
      if (changed(next, prev, 'rpt')) drawBands();
      grid.refresh();
      drawInfo();
    },
    search() {
      search.focus();
      return true;
    },
    jump(p) {
      clearFilter();
      grid.refresh();
      drawInfo();
      const at = grid.rows.findIndex((x) => x.i === p.rpt);
      if (at >= 0) {
        const col = Math.max(1, RPT_COLS.findIndex((c) => c.key === p.field));
        grid.moveTo(at, col);
      }
      grid.focus();
    },
    destroy() {
      own.removeAll();
    },
  };
}
