// The details panel under the table: every field of the selected channels in a
// form, one change going to all of them where the field applies, the notes on
// what their modes need elsewhere, and a single channel's problems. The form's
// fields are made once and filled in place, so a change never takes the focus
// from the field the user went on to.
import { messageOf, UserError } from '../../core';
import type { Choice } from '../../grid';
import { zonesOfRec } from '../../state';
import { type Removals, el, fill, toast, toneList } from '../../ui';
import type { Channels } from './channels';
import { titleOf } from './columns';
import { DETAIL_KEYS, type DetailField, detailFields, detailNotes } from './details-fields';
import { openPicker } from './picker';
import { rowProblems } from './view';

const DETAILS_KEY = 'quelta-dm32-channel-manager-details';
const MIXED = 'mixed';

function storedOpen(): boolean {
  try {
    return window.localStorage.getItem(DETAILS_KEY) !== '0';
  } catch {
    return true;
  }
}

function storeOpen(open: boolean): void {
  try {
    window.localStorage.setItem(DETAILS_KEY, open ? '1' : '0');
  } catch {
    // A storage that refuses keeps the panel as it is for this visit.
  }
}

/** One field of the form: its box, its control, and what it last showed. */
interface Control {
  readonly key: string;
  readonly box: HTMLElement;
  readonly label: HTMLElement;
  readonly input: HTMLInputElement | HTMLSelectElement;
  /** the text or choice shown when drawn; a change is a value other than this */
  shown: string;
  mixed: boolean;
  /** the field as last drawn, so an unchanged one is left alone */
  drawn?: DetailField | undefined;
  ro?: boolean;
}

export interface Details {
  readonly el: HTMLElement;
  draw(): void;
}

export function detailsPanel(tab: Channels, own: Removals): Details {
  let open = storedOpen();
  const heading = el('div', { class: 'details-title' });
  const toggle = el('button', { class: 'btn ghost icon-btn details-toggle', type: 'button' });
  const form = el('div', { class: 'details-form' });
  const notes = el('ul', { class: 'details-notes' });
  const found = el('ul', { class: 'details-problems' });
  const body = el('div', { class: 'details-body' }, form, notes, found);
  const panel = el('section', { class: 'details', 'aria-label': 'Details' }, el('div', { class: 'details-head' }, heading, toggle), body);
  const tones = el('datalist', { id: 'details-tones' });
  panel.append(tones);
  let tonesFilled = false;
  /** Set while the panel is redrawn or the typed text dropped, so no change is committed then. */
  let quiet = false;

  const controls = new Map<string, Control>();

  const commitField = (c: Control): void => {
    if (quiet) return;
    const check = c.input instanceof HTMLInputElement && c.input.type === 'checkbox';
    const v = check ? String((c.input as HTMLInputElement).checked) : c.input.value;
    if (v === c.shown) return;
    // A list still on "mixed", or a field that showed "mixed" and is still empty, changes nothing.
    if (c.mixed && (v === MIXED || v === '')) return;
    const rows = tab.selectedRows();
    const value = check ? v === 'true' : c.input instanceof HTMLSelectElement ? Number(v) : v;
    try {
      tab.edit(rows, c.key, value, titleOf(c.key));
      c.input.classList.remove('bad');
      drawNow();
      // The redraw left the typed text alone; the field shows the value as kept.
      if (c.input instanceof HTMLInputElement && c.input.type === 'text') c.input.value = c.shown;
    } catch (e) {
      c.input.classList.add('bad');
      toast(messageOf(e), 'bad');
      if (!(e instanceof UserError)) console.error(e);
    }
  };

  const make = (key: string): Control => {
    const isCheck = key === 'skip';
    const label = el('span', { class: 'df-label' });
    let input: HTMLInputElement | HTMLSelectElement;
    if (isCheck) input = el('input', { type: 'checkbox', class: 'df-check' });
    else if (['mode', 'wide', 'cc', 'ts', 'group', 'rxg', 'power', 'sq'].includes(key)) input = el('select', { class: 'df-input' });
    else input = el('input', { type: 'text', class: 'df-input', spellcheck: false, autocomplete: 'off' });
    const box = el('label', { class: isCheck ? 'df df-tick' : 'df' }, isCheck ? [input, label] : [label, input]);
    const c: Control = { key, box, label, input, shown: '', mixed: false };
    input.addEventListener('change', () => commitField(c));
    input.addEventListener('keydown', (e) => {
      const k = (e as KeyboardEvent).key;
      if (k === 'Enter') {
        e.preventDefault();
        commitField(c);
        // Leaving the field now is no second change.
        quiet = true;
        tab.focusTable();
        quiet = false;
      } else if (k === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        quiet = true;
        c.input.classList.remove('bad');
        drawNow();
        tab.focusTable();
        quiet = false;
      }
    });
    form.append(box);
    return c;
  };
  for (const k of DETAIL_KEYS) controls.set(k, make(k));

  const setOptions = (s: HTMLSelectElement, options: readonly Choice[], mixed: boolean): void => {
    const want = [...(mixed ? [{ v: MIXED, label: 'mixed' }] : []), ...options];
    const same = s.options.length === want.length && want.every((o, i) => s.options[i]?.value === String(o.v) && s.options[i]?.text === o.label);
    if (!same) fill(s, want.map((o) => el('option', { value: String(o.v) }, o.label)));
  };

  const sameField = (a: DetailField | undefined, b: DetailField): boolean => !!a && a.label === b.label && a.value === b.value
    && a.hint === b.hint && a.max === b.max && (a.options === b.options || (!!a.options && !!b.options && a.options.length === b.options.length
      && a.options.every((o, i) => o.v === b.options![i]!.v && o.label === b.options![i]!.label)));

  const drawField = (c: Control, f: DetailField | undefined, ro: boolean): void => {
    c.box.hidden = !f;
    if (!f) {
      c.drawn = undefined;
      return;
    }
    if (!quiet && c.ro === ro && sameField(c.drawn, f) && document.activeElement !== c.input) return;
    c.drawn = f;
    c.ro = ro;
    const mixed = f.value === null;
    c.mixed = mixed;
    fill(c.label, f.label, f.badge ? el('span', { class: 'badge' }, f.badge) : null);
    c.box.title = f.tip ?? '';
    c.input.disabled = ro;
    const focused = document.activeElement === c.input;
    if (c.input instanceof HTMLSelectElement) {
      setOptions(c.input, f.options ?? [], mixed);
      c.shown = mixed ? MIXED : String(f.value);
      c.input.value = c.shown;
    } else if (c.input.type === 'checkbox') {
      c.input.checked = f.value === true;
      c.shown = String(c.input.checked);
    } else {
      const text = mixed ? '' : String(f.value);
      c.input.placeholder = mixed ? 'mixed' : (f.hint ?? '');
      c.input.maxLength = f.max ?? 64;
      if (f.tones) {
        if (!tonesFilled && toneList.length) {
          fill(tones, toneList.map((t) => el('option', { value: t })));
          tonesFilled = true;
        }
        c.input.setAttribute('list', 'details-tones');
      }
      // The field being typed in keeps its text; the others show the rows as they are now.
      if (!focused || quiet) {
        c.input.value = text;
        c.input.classList.remove('bad');
      }
      c.shown = text;
    }
  };

  const chip = (text: string, tip: string, go: () => void, cls = 'chip-btn'): HTMLButtonElement =>
    el('button', { class: cls, type: 'button', title: tip, onclick: go }, text);

  function drawHeading(): void {
    const rows = tab.selectedRows();
    const v = tab.view;
    const one = rows.length === 1 ? rows[0] : undefined;
    if (!rows.length) {
      fill(heading, el('b', {}, 'Details'), el('span', { class: 'details-sub' }, 'Select a channel to see all its fields.'));
    } else if (one && v.kind === 'mem') {
      fill(heading, el('b', {}, one.rec.name || 'No name'), el('span', { class: 'details-sub' }, `Memory ${one.pos + 1}`));
    } else if (one) {
      const st = tab.st;
      const zones = v.kind === 'ro' ? [] : zonesOfRec(st, one.id);
      fill(heading, el('b', {}, one.rec.name || 'No name'),
        zones.map((zi) => chip(st.zones[zi]?.name || 'Zone', 'Go to the zone', () => {
          tab.show({ kind: 'zone', zi });
          const pos = tab.st.zones[zi]?.members.indexOf(one.id) ?? -1;
          if (pos >= 0) tab.selectPositions([pos]);
          tab.focusTable();
        }, v.kind === 'zone' && v.zi === zi ? 'chip-btn here' : 'chip-btn')),
        v.kind === 'ro'
          ? chip('+ copy to a zone', 'Copy this channel to a zone of yours', () => openPicker(tab, 'copy'), 'chip-btn add')
          : chip('+ zone', 'Put this same channel in another zone too (shared)', () => openPicker(tab, 'share'), 'chip-btn add'));
    } else {
      fill(heading, el('b', {}, `${rows.length.toLocaleString()} channels selected`),
        el('span', { class: 'details-sub' }, 'A change here goes to all of them where it applies.'));
    }
  }

  /** What the panel drew from: it draws again only when one of these is another object. */
  let last: { view: unknown; open: boolean; recs: readonly unknown[]; zones: unknown; rxg: unknown; problems: unknown } | null = null;

  /** Draws in the next frame: a run of cursor moves, or a selection and the change after it, draws once. */
  let frame = 0;
  function draw(): void {
    if (frame) return;
    frame = requestAnimationFrame(() => {
      frame = 0;
      drawNow();
    });
  }

  function drawNow(): void {
    const rows = tab.selectedRows();
    const st = tab.st;
    const key = { view: tab.view, open, recs: rows.map((r) => r.rec), zones: st.zones, rxg: st.rxg, problems: tab.ctx.ix };
    if (!quiet && last && last.view === key.view && last.open === key.open && last.zones === key.zones && last.rxg === key.rxg
      && last.problems === key.problems && last.recs.length === key.recs.length && last.recs.every((r, i) => r === key.recs[i])) return;
    last = key;
    toggle.title = `${open ? 'Hide' : 'Show'} the details`;
    toggle.setAttribute('aria-label', toggle.title);
    toggle.setAttribute('aria-expanded', String(open));
    toggle.textContent = open ? '\u25be' : '\u25b4';
    panel.classList.toggle('closed', !open);
    drawHeading();
    body.hidden = !open;
    if (!open) return;
    const fields = new Map(detailFields(tab.st, tab.view, rows).map((f) => [f.key, f]));
    const ro = tab.view.kind === 'ro';
    for (const c of controls.values()) drawField(c, fields.get(c.key), ro);
    fill(notes, detailNotes(tab.view, rows).map((n) => el('li', {}, n)));
    const one = rows.length === 1 ? rows[0] : undefined;
    const list = one ? rowProblems(tab.ctx.ix, tab.view, one) : [];
    fill(found, list.map((p) => el('li', { class: `details-problem ${p.level}` }, p.level === 'error' ? el('b', {}, 'Error: ') : 'Warning: ', p.msg)));
  }

  toggle.addEventListener('click', () => {
    open = !open;
    storeOpen(open);
    drawNow();
  });
  own.add(() => {
    if (frame) cancelAnimationFrame(frame);
    frame = 0;
    controls.clear();
  });
  return { el: panel, draw };
}
