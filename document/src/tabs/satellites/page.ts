// Satellites tab: the SAT app's list with its element sets, the coming passes over the
// user's position, and the radio's own list asked and cleared.
import { type EditorState, type Satellite, fmtFreq, messageOf, toneText, with_ } from '../../core';
import { type Cell, type CellEditor, type Column, Grid } from '../../grid';
import { SAT, tleEpoch, type FoundTle } from '../../sat';
import { decodeText } from '../../csv';
import type { Problem } from '../../state';
import {
  type Page, card, changed, commandTip, commit, cur, dialog, el, fill, has, onProvide, positionBox, listProblems, removals, run, toast, undoAction,
} from '../../ui';
import { type SatPass, ageOf, compass, passCache, passText } from './passes';
import { type SatField, editSats } from './edit';
import { addUsual, bestSets, setAction, tickedAtFirst, usedToast, useSets } from './pick';

const INTRO = "The list the radio's SAT app uses: up to 10 satellites, each with its two-line orbital elements, downlink, uplink and tone. This tool works offline and fetches nothing: save a current element file with your browser (for example CelesTrak's amateur list or AMSAT's nasabare.txt), then open or paste it here. Read from radio brings the radio's list back (Quelta 1.4.1 or newer).";

export const SAT_COLS: readonly Column[] = [
  { key: 'num', title: '#', w: 44, type: 'ro', sticky: true },
  { key: 'name', title: 'Name', w: 130, type: 'text', sticky: true, tip: 'Up to 15 characters' },
  { key: 'norad', title: 'NORAD', w: 70, type: 'ro', align: 'r' },
  { key: 'down', title: 'Down MHz', w: 96, type: 'text', align: 'r', tip: 'What the satellite sends: the radio listens here (Doppler corrected)' },
  { key: 'up', title: 'Up MHz', w: 96, type: 'text', align: 'r', tip: "Where the radio sends; blank: listen only. Whether it may transmit there is the radio's business" },
  { key: 'tone', title: 'Tone', w: 66, type: 'text', tip: 'CTCSS sent on the uplink (67.0); blank: none' },
  { key: 'note', title: 'Note', w: 110, type: 'text', tip: 'Up to 10 characters' },
  { key: 'age', title: 'Elements', w: 150, type: 'ro', tip: 'The epoch of the orbital elements: passes drift as they age' },
  { key: 'next', title: 'Next pass', w: 160, type: 'ro', tip: 'Above 10 degrees, from your position, in the next 24 hours' },
];

const HINTS: Readonly<Record<string, string>> = { down: '145.800', up: 'blank: listen only', tone: '67.0' };
const ELEMENT_FIELDS = new Set(['l1', 'l2', 'age', 'tle', 'elements']);

interface SatRow {
  readonly s: Satellite;
  readonly i: number;
}

/** The tab's page. */
export function satellitesPage(): Page {
  const own = removals();
  let st: EditorState = cur();
  const listed = listProblems('sat', (p) => p.sat);
  let list: readonly SatPass[] = [];
  const passesFor = passCache();

  const pos = positionBox(own);
  const info = el('span', { class: 'info-line' });
  const passNote = el('span', { class: 'card-note' });
  const passList = el('div', { class: 'pass-list' });
  const btn = (label: string, action: () => void, tip?: string, look = ''): HTMLButtonElement =>
    el('button', { class: `btn ${look}`, type: 'button', title: tip, onclick: action }, label);
  const commandBtn = (label: string, name: 'satHeld' | 'satClear' | 'write', what: string, action: () => void, look = ''): HTMLButtonElement => {
    const b = btn(label, action, undefined, look);
    const draw = (): void => {
      b.disabled = !has(name);
      b.title = commandTip(name, what);
    };
    own.add(onProvide(draw));
    draw();
    return b;
  };

  const grid: Grid<SatRow> = new Grid<SatRow>({
    rows: () => st.sats.map((s, i) => ({ s, i })),
    cell: (row, col) => cellOf(row, col),
    editor: (row, col) => editorOf(row, col),
    commit: (rows, col, value) => {
      const next = editSats(st.sats, new Set(rows), col.key as SatField, String(value));
      commit(with_(st, { sats: next }), rows.length > 1 ? 'Edit satellites' : 'Edit satellite');
    },
    why: () => undefined,
    error: (m) => toast(m, 'bad'),
    onKey: (e) => {
      if (e.key !== 'Delete') return false;
      remove();
      return true;
    },
    empty: () => el('div', {}, el('strong', {}, 'No satellites'),
      el('p', {}, 'The radio then keeps its own built-in list. Open an element file (TLE), paste elements, or add the usual FM satellites.')),
  }, SAT_COLS);

  const problemsOf = (i: number): readonly Problem[] => listed.of(i);

  function look(i: number, keys: (k: string | undefined) => boolean): { cls?: string; tip?: string } {
    const ps = problemsOf(i).filter((p) => keys(p.field));
    if (!ps.length) return {};
    return { cls: ps.some((p) => p.level === 'error') ? 'err' : 'warn', tip: ps.map((p) => p.msg).join('\n') };
  }

  function cellOf({ s, i }: SatRow, col: Column): Cell {
    const mark = look(i, (k) => k === col.key);
    switch (col.key) {
      case 'num': {
        const ps = problemsOf(i);
        const level = ps.some((p) => p.level === 'error') ? 'err' : ps.length ? 'warn' : '';
        return { rich: el('span', { class: 'num-cell' }, el('span', { class: `pdot ${level}` }), String(i + 1)), tip: ps.map((p) => p.msg).join('\n') || undefined };
      }
      case 'name': return { t: s.name, ...mark };
      case 'norad': return { t: s.num ? String(s.num) : '', cls: 'dim' };
      case 'down': return { t: s.down ? fmtFreq(s.down) : '', ...mark };
      case 'up': return { t: s.up ? fmtFreq(s.up) : '', ...mark };
      case 'tone': return { t: s.tone ? toneText(s.tone) : '', ...mark };
      case 'note': return { t: s.note, cls: mark.cls ?? 'dim', tip: mark.tip };
      case 'age': {
        const el_ = look(i, (k) => k !== undefined && ELEMENT_FIELDS.has(k));
        if (!s.l1) return { t: 'none: import elements', cls: 'err', tip: el_.tip };
        const a = ageOf(s.l1, Date.now());
        return { t: a.text, cls: el_.cls ?? (a.old ? 'warn' : 'dim'), tip: el_.tip };
      }
      case 'next': {
        const p = list.find((x) => x.sat === i);
        if (p) return { t: passText(p) };
        if (!st.where) return { t: 'set your position', cls: 'dim' };
        return { t: s.l1 ? 'none above 10° in 24 h' : '', cls: 'dim' };
      }
    }
    return {};
  }

  function editorOf({ s }: SatRow, col: Column): CellEditor | null {
    switch (col.key) {
      case 'name': return { value: s.name, max: 15 };
      case 'note': return { value: s.note, max: 10 };
      case 'down': return { value: s.down ? fmtFreq(s.down) : '', hint: HINTS.down };
      case 'up': return { value: s.up ? fmtFreq(s.up) : '', hint: HINTS.up };
      case 'tone': return { value: s.tone ? toneText(s.tone) : '', hint: HINTS.tone };
    }
    return null;
  }

  function remove(): void {
    const rows = new Set(grid.selected());
    if (!rows.size) return;
    const next = st.sats.filter((_, i) => !rows.has(i));
    commit(with_(st, { sats: next }), `Remove ${rows.size === 1 ? '1 satellite' : `${rows.size} satellites`}`);
    toast(`Removed ${rows.size}.`, '', undoAction);
  }

  function pick(text: string, from: string): void {
    const sets = bestSets(text);
    if (!sets.length) {
      toast(`No two-line element sets in ${from}.`, 'bad');
      return;
    }
    const ticks = sets.map((t) => el('input', { type: 'checkbox', checked: tickedAtFirst(t, st.sats), disabled: !!t.err, 'aria-label': t.name || String(t.num) }));
    const rows = sets.map((t: FoundTle, k) => el('tr', {},
      el('td', {}, ticks[k]), el('td', {}, t.name || '(no name)'), el('td', {}, String(t.num)),
      el('td', {}, t.err ? '' : new Date(tleEpoch(t.l1)).toISOString().slice(0, 10)),
      el('td', { class: t.err ? 'bad-text' : '' }, setAction(t, st.sats))));
    const body = el('div', {},
      el('p', {}, `${sets.length === 1 ? '1 element set' : `${sets.length} element sets`} in ${from}. Ticked: the satellites already in the list, and the usual FM satellites.`),
      el('div', { class: 'mini-wrap' }, el('table', { class: 'mini' },
        el('thead', {}, el('tr', {}, ['', 'Name', 'NORAD', 'Epoch', 'What it does'].map((h) => el('th', {}, h)))), el('tbody', {}, rows))));
    dialog('Orbital elements', body, [{ label: 'Cancel', look: 'ghost' }, {
      label: 'Use the ticked ones', look: 'primary', action: () => {
        const chosen = sets.filter((_, k) => ticks[k]?.checked);
        const u = useSets(st.sats, chosen);
        if (!u.renewed && !u.added) {
          toast(u.notAdded ? `The radio holds ${SAT.MAXSATS} satellites: remove some first.` : 'Nothing ticked.', u.notAdded ? 'bad' : '');
          return;
        }
        commit(with_(st, { sats: u.sats }), 'Satellite elements');
        toast(usedToast(u), u.notAdded ? 'bad' : 'ok', undoAction);
      },
    }], { wide: true });
  }

  const picker = el('input', { type: 'file', accept: '.txt,.tle,.3le,.2le,text/plain', hidden: true,
    onchange: () => {
      const f = picker.files?.[0];
      picker.value = '';
      if (f) void openFile(f);
    } });

  async function openFile(f: File): Promise<void> {
    let text: string;
    try {
      text = decodeText(new Uint8Array(await f.arrayBuffer()));
    } catch (e) {
      toast(`Couldn't read ${f.name}: ${messageOf(e)}`, 'bad');
      return;
    }
    pick(text, f.name);
  }

  function paste(): void {
    const area = el('textarea', { class: 'paste', rows: 12, 'aria-label': 'Element sets', spellcheck: false });
    dialog('Paste orbital elements', el('div', {},
      el('p', {}, 'Two-line element sets (TLE), with or without a name line above each, as CelesTrak or AMSAT give them.'), area),
    [{ label: 'Cancel', look: 'ghost' }, { label: 'Next', look: 'primary', action: () => setTimeout(() => pick(area.value, 'the pasted text')) }], { wide: true });
    area.focus();
  }

  function usual(): void {
    const r = addUsual(st.sats);
    if (!r.added) {
      toast(r.full ? `The list is full (${SAT.MAXSATS}).` : 'They are all in the list already.');
      return;
    }
    commit(with_(st, { sats: r.sats }), 'Add the usual FM satellites');
    toast(`${r.added} added with the firmware's own elements of December 2026: open a fresh element file to renew them.`, 'ok', undoAction);
  }

  async function askRadio(): Promise<void> {
    try {
      const h = await run('satHeld');
      if (!h) return;
      toast(h.cable ? `The radio uses ${h.count} from a list written over the cable.` : `The radio uses ${h.count}, its built-in list.`, 'ok');
    } catch (e) {
      toast(messageOf(e), 'bad');
    }
  }

  function backToBuiltIn(): void {
    dialog('Back to the built-in satellites',
      el('p', {}, "The radio's satellite list from the cable is cleared ('V'); its SAT app goes back to the satellites built into the firmware. The list in this editor stays."),
      [{ label: 'Cancel', look: 'ghost' }, { label: 'Clear it', look: 'danger', action: () => void run('satClear') }]);
  }


  function drawPasses(): void {
    passNote.textContent = st.where ? 'next 24 hours, above 10°, your local time; the radio works them out itself from the same elements' : '';
    if (!st.sats.length) return fill(passList, el('p', { class: 'muted' }, 'No satellites in the list.'));
    if (!st.where) return fill(passList, el('p', { class: 'muted' }, 'Fill in your position above to see the passes.'));
    if (!list.length) return fill(passList, el('p', { class: 'muted' }, 'No pass above 10° in the next 24 hours.'));
    fill(passList, el('table', { class: 'mini passes-table' },
      el('thead', {}, el('tr', {}, ['Rises', 'Satellite', 'Highest', 'Minutes', 'From', 'To'].map((h) => el('th', {}, h)))),
      el('tbody', {}, list.slice(0, 24).map((p) => el('tr', {},
        el('td', {}, passText(p)), el('td', {}, p.name), el('td', {}, `${Math.round(p.maxEl)}°`),
        el('td', {}, String(Math.round((p.set - p.rise) / 60000))), el('td', {}, compass(p.riseAz)), el('td', {}, compass(p.setAz)))))));
  }

  function drawInfo(): void {
    info.textContent = `${st.sats.length} of ${SAT.MAXSATS}` + (listed.errors() ? `, ${listed.errors() === 1 ? '1 error' : `${listed.errors()} errors`}` : '');
    info.classList.toggle('bad', listed.errors() > 0);
  }

  const removeBtn = btn('\u2212', remove, 'Remove (Delete)');
  removeBtn.setAttribute('aria-label', 'Remove');
  const toolbar = el('div', { class: 'toolbar wrap' },
    btn('Import TLE file', () => picker.click(), 'Open a saved element file'), btn('Paste elements', paste, 'Paste element sets'),
    btn('Add the usual FM satellites', usual, 'Add the built-in satellites with the elements that came with them'), removeBtn, info,
    commandBtn('Ask the radio', 'satHeld', 'ask the radio which satellite list it uses', () => void askRadio()),
    commandBtn('Back to the built-in list', 'satClear', "clear the radio's satellite list from the cable", backToBuiltIn),
    commandBtn('Write satellites', 'write', 'check the satellite list, show what changes, and write it to the radio', () => void run('write', { sat: true }), 'primary'),
    picker);
  const passCard = card('Passes', pos.el, passList);
  passCard.classList.add('passes');
  passCard.querySelector('.card-title')?.append(passNote);

  const page = el('section', { class: 'list-page sat-page' },
    el('div', { class: 'list-head' }, el('h2', { class: 'list-title' }, 'Satellites'), el('p', { class: 'intro' }, INTRO)),
    toolbar, el('div', { class: 'grid-wrap sat-grid' }, grid.el), passCard);
  own.add(() => grid.destroy());

  return {
    el: page,
    update(next, prev) {
      st = next;
      const marks = listed.refresh();
      const was = list;
      list = passesFor(st.sats, st.where, Date.now());
      if (!marks && list === was && !changed(next, prev, 'sats', 'where')) return;
      if (changed(next, prev, 'where')) pos.update(next);
      grid.refresh();
      drawInfo();
      drawPasses();
    },
    jump(p) {
      grid.refresh();
      if (p.sat !== undefined && p.sat >= 0) {
        const key = p.field && ELEMENT_FIELDS.has(p.field) ? 'age' : p.field;
        grid.moveTo(p.sat, Math.max(1, SAT_COLS.findIndex((c) => c.key === key)));
      }
      grid.focus();
    },
    destroy() {
      own.removeAll();
    },
  };
}
