// Files picked or dropped on the window, on screen: read (workbooks turned into CSV text),
// previewed in steps with progress so a long list never freezes the page, shown in the
// "Import" dialog, and put into the editor as one undo step when the user confirms.
import { TGN_KINDS, fmtFreq, isAnalog, messageOf, modeLabel, newRec, toneText, type Rec } from '../core';
import { blankMap, colMapFor, type ChColMap } from '../csv';
import type { RadioIdRow } from '../image';
import { outside } from '../jobs';
import {
  applyImport, importMessage, matchable, namesNote, previewInputs, previewSteps, rememberedMaps,
  type FileEntry, type ImportDest, type ImportInput, type ImportOptions, type Preview, type PreviewOptions,
} from '../state';
import {
  type Child, type DialogHandle, type MatchRead, columnsDialog, commit, cur, dialog, el, log, plural, provide, run, showTab, toast, undoAction,
} from '../ui';

/** Work done between two redraws, and how long a reading runs before its progress shows. */
const SLICE_MS = 40;
const SHOW_AFTER_MS = 200;
const SHOWN_ROWS = 300;
const SHOWN_SKIPS = 200;
const MATCH_HINT = 'Say which column holds the frequency, the name, the tones and the rest';

// ---- What lives beside the editor state

/** The RadioID list the ID database is built from, and the file it came from; not part of undo or of project files. */
export function loadedRadioId(): { readonly list: readonly RadioIdRow[]; readonly file: string } | null {
  const ids = outside.radioIds;
  return ids.rows.length || ids.name ? { list: ids.rows, file: ids.name } : null;
}

let zoneShown: () => number | undefined = () => undefined;

/** The Channels tab says which zone it shows, for "Add to" and "Replace". */
export function useImportZone(get: () => number | undefined): void {
  zoneShown = get;
}

// ---- Reading in slices

/** Where a reading shows how far it is (0 to 1), once it has run for a while. */
type Shown = (fraction: number) => void;

const pause = (): Promise<void> => new Promise((resolve) => setTimeout(resolve, 0));

/**
 * Builds the preview in slices of about 40 ms with a pause for the page between them; `still`
 * answering false stops it (a newer reading or Cancel), giving null.
 */
async function readSliced(inputs: readonly ImportInput[], opt: PreviewOptions, still: () => boolean, shown: Shown): Promise<Preview | null> {
  const steps = previewSteps(inputs, opt);
  const start = performance.now();
  let last = start;
  for (;;) {
    const r = steps.next();
    if (r.done) return r.value;
    const now = performance.now();
    if (now - last < SLICE_MS) continue;
    if (now - start >= SHOW_AFTER_MS) shown(r.value);
    await pause();
    if (!still()) return null;
    last = performance.now();
  }
}

/** Each reading takes a number; only the newest may open its preview. */
let seq = 0;
/** The status line of the preview dialog on view, where a reading again shows its progress. */
let statusLine: HTMLElement | null = null;

const percent = (f: number): string => `${Math.round(Math.max(0, Math.min(1, f)) * 100)}%`;

/** Shows the progress of the first reading in a dialog of its own, opened only when the reading takes a while. */
function readingDialog(names: readonly string[], cancel: () => void): { shown: Shown; stop: () => void } {
  let bar: HTMLElement | null = null;
  let pct: HTMLElement | null = null;
  let done = false;
  let tried = false;
  const open = (): void => {
    // Tried once: while a radio job's dialog is up, the dialog is refused and the reading goes on unseen.
    if (tried || done) return;
    tried = true;
    bar = el('div', { class: 'bar-fill' });
    pct = el('span', { class: 'bar-pct' }, '0%');
    const what = names.length === 1 ? `"${names[0]}"` : plural(names.length, 'file');
    dialog('Import', el('div', { class: 'progress' },
      el('p', `Reading ${what}...`),
      el('div', { class: 'bar', role: 'progressbar', 'aria-valuemin': 0, 'aria-valuemax': 100 }, bar), pct),
    [{ label: 'Cancel', action: cancel }], { onClose: () => { if (!done) cancel(); } });
  };
  const timer = setTimeout(open, SHOW_AFTER_MS);
  return {
    shown(f) {
      open();
      if (bar) bar.style.width = percent(f);
      if (pct) pct.textContent = percent(f);
    },
    stop() {
      done = true;
      clearTimeout(timer);
    },
  };
}

/** A re-reading shows its progress on the status line of the preview dialog, which stays up meanwhile. */
const onStatusLine: Shown = (f) => {
  if (statusLine?.isConnected) statusLine.textContent = `Reading again... ${percent(f)}`;
};

const failure = (e: unknown): string => (e instanceof Error ? e.message : String(e));

/**
 * Reads the files and opens their preview. The first reading also looks up the remembered
 * matchings of the files' column layouts and, when any is found, reads again with them (the
 * first preview stands when that fails). False when nothing was shown.
 */
async function readAndShow(inputs: readonly ImportInput[], options: PreviewOptions, shown: Shown, first: boolean): Promise<boolean> {
  const mine = ++seq;
  const still = (): boolean => mine === seq;
  let opt = options;
  let p: Preview | null;
  try {
    p = await readSliced(inputs, opt, still, shown);
  } catch (e) {
    if (still()) toast("Couldn't read: " + failure(e), 'bad');
    return false;
  }
  if (!p || !still()) return false;
  if (first) {
    const maps = rememberedMaps(p, opt, (header) => colMapFor(header));
    if (maps) {
      try {
        const again = await readSliced(inputs, { ...opt, maps }, still, shown);
        if (again) {
          p = again;
          opt = { ...opt, maps };
        }
      } catch {
        // The first preview stands.
      }
    }
  }
  if (!still()) return false;
  return previewDialog(p, inputs, opt) !== null;
}

/** Reads chosen or dropped files and opens their preview; a file that cannot be read ends the import. */
export async function importFiles(files: readonly File[], options: PreviewOptions = {}): Promise<void> {
  if (!files.length) return;
  const cancel = (): void => void ++seq;
  const reading = readingDialog(files.map((f) => f.name), cancel);
  const started = seq;
  try {
    const named: { name: string; bytes: Uint8Array }[] = [];
    for (const f of files) named.push({ name: f.name, bytes: new Uint8Array(await f.arrayBuffer()) });
    const inputs = await previewInputs(named);
    if (seq !== started) return;
    await readAndShow(inputs, options, reading.shown, true);
  } catch (e) {
    toast("Couldn't read: " + failure(e), 'bad');
  } finally {
    reading.stop();
  }
}

// ---- The preview dialog

const th = (text: string, num = false): HTMLElement => el('th', num ? { class: 'num' } : {}, text);
const td = (text: Child, num = false): HTMLElement => el('td', num ? { class: 'num' } : {}, text);
const skippedOf = (f: FileEntry): number => f.skipped.length + f.unlisted;

const tonesText = (r: Rec): string => [toneText(r.rxTone), toneText(r.txTone)].filter(Boolean).join(' / ');

function dmrText(r: Rec): string {
  if (r.mode === 1) return `CC${r.cc} TS${r.ts} TG${r.tg || '-'}${r.group ? '' : ' P'}`;
  if (r.mode === 6 && r.tg) return `DG-ID ${r.tg}`;
  return '';
}

/** The files: what each is, what was understood and skipped, and a way to match its columns. */
function filesTable(p: Preview, match: (f: FileEntry) => void): HTMLElement {
  const any = p.files.some(matchable);
  return el('table', { class: 'data-table import-files' },
    el('thead', el('tr', th('File'), th('What it is'), th('Understood', true), th('Skipped', true), any ? th('') : null)),
    el('tbody', p.files.map((f) => {
      let button: HTMLElement | null = null;
      if (matchable(f)) {
        const strong = f.kind === 'unknown' || (f.count === 0 && skippedOf(f) > 0);
        button = el('button', { class: `btn ${strong ? 'primary' : 'ghost'}`, type: 'button', title: MATCH_HINT, onclick: () => match(f) },
          f.kind === 'mapped' ? 'Columns...' : 'Match the columns');
      }
      return el('tr', td(f.name), td(f.label), td(f.count.toLocaleString(), true), td(skippedOf(f).toLocaleString(), true),
        any ? td(button) : null);
    })));
}

/** For each file with skipped rows or notes, a section that folds out. */
function fileDetails(p: Preview): HTMLElement[] {
  return p.files.filter((f) => skippedOf(f) || f.notes.length).map((f) => {
    const more = skippedOf(f) - Math.min(f.skipped.length, SHOWN_SKIPS);
    return el('details', { class: 'import-details', open: f.kind === 'unknown' },
      el('summary', `${f.name}: ${plural(skippedOf(f), 'skipped row')}, ${plural(f.notes.length, 'note')}`),
      f.notes.length ? el('ul', { class: 'import-notes' }, f.notes.map((n) => el('li', n))) : null,
      f.skipped.length ? el('ul', { class: 'import-skips' }, f.skipped.slice(0, SHOWN_SKIPS).map((s) => el('li', `Line ${s.line}: ${s.reason}`))) : null,
      more > 0 ? el('p', { class: 'hint' }, `and ${more.toLocaleString()} more`) : null);
  });
}

/** The first 300 channels as they will be, the defaults of a new channel filled in. */
function channelsTable(p: Preview): Child[] {
  // A channel of a zone file stands in every zone that names it.
  const zoneOf = new Map<number, string[]>();
  for (const z of p.fileZones) {
    for (const m of new Set(z.members)) {
      const names = zoneOf.get(m);
      if (names) names.push(z.name || 'Imported');
      else zoneOf.set(m, [z.name || 'Imported']);
    }
  }
  const rows = p.channels.slice(0, SHOWN_ROWS).map((c, i) => {
    const r = newRec({ ...c.rec, id: 'preview' });
    return el('tr',
      p.hasZones ? td(p.fileZones.length ? (zoneOf.get(i) ?? []).join(', ') : c.zone) : null,
      td(r.name), td(fmtFreq(r.rx), true), td(r.tx ? fmtFreq(r.tx) : 'RX only', true),
      td(modeLabel(r.mode) + (isAnalog(r.mode) && !r.wide ? ' N' : '')), td(tonesText(r)), td(dmrText(r)), td(c.notes.join('; ')));
  });
  const more = p.channels.length - rows.length;
  return [
    el('div', { class: 'import-scroll' }, el('table', { class: 'data-table import-channels' },
      el('thead', el('tr', p.hasZones ? th('Zone') : null, th('Name'), th('RX MHz', true), th('TX MHz', true), th('Mode'), th('Tones'),
        th('DMR'), th('Notes'))),
      el('tbody', rows))),
    more > 0 ? el('p', { class: 'hint' }, `and ${more.toLocaleString()} more`) : null,
  ];
}

/** "Put them": the destinations offered, the first chosen; gives how to read the choice. */
function destinations(p: Preview): { el: HTMLElement; chosen: () => { dest: ImportDest; per: number } } {
  const at = zoneShown();
  const zone = at !== undefined ? cur().zones[at] : undefined;
  const zoneName = zone ? zone.name || 'Zone' : '';
  const per = el('select', { class: 'match-role', 'aria-label': 'Channels in each new zone' },
    [50, 100, 250].map((n) => el('option', { value: String(n), selected: n === 100 }, String(n))));
  const offers: [ImportDest, string, Child][] = [];
  if (p.hasZones) {
    offers.push(['zones', 'Into the zones the file names', p.fileZones.length ? `${plural(p.fileZones.length, 'zone')} from the zone file` : 'by its Zone column']);
  }
  offers.push(['new', 'A new zone per file', 'named after the file']);
  if (zone) {
    offers.push(['add', `Add to ${zoneName}`, 'at the end']);
    offers.push(['replace', `Replace ${zoneName}`, 'its channels out, these in']);
  }
  offers.push(['split', 'New zones of', [per, ' channels']]);
  offers.push(['mem', 'Memories', 'FM only, up to 64']);
  const radios = offers.map(([value], i) => el('input', { type: 'radio', name: 'import-dest', value, checked: i === 0 }));
  const box = el('fieldset', { class: 'import-dest' }, el('legend', 'Put them'),
    offers.map(([, words, detail], i) => el('label', { class: 'import-choice' }, radios[i], el('span', words), el('span', { class: 'hint' }, detail))));
  per.addEventListener('change', () => {
    const split = radios.find((r) => r.value === 'split');
    if (split) split.checked = true;
  });
  return {
    el: box,
    chosen: () => ({ dest: (radios.find((r) => r.checked)?.value ?? 'new') as ImportDest, per: Number(per.value) || 100 }),
  };
}

function ticked(label: string, detail: string): { el: HTMLElement; box: HTMLInputElement } {
  const box = el('input', { type: 'checkbox', checked: true });
  return { el: el('label', { class: 'import-choice' }, box, el('span', label), el('span', { class: 'hint' }, detail)), box };
}

/** The talk group names: what they do to the editor's, the kind of untyped rows, and the first 300. */
function namesPart(p: Preview, kindChanged: (kind: number) => void): HTMLElement {
  const kind = el('select', { class: 'match-role', 'aria-label': 'Rows without a type are' },
    TGN_KINDS.map((k) => el('option', { value: String(k.v), selected: k.v === p.tgKind }, k.label)));
  kind.addEventListener('change', () => kindChanged(Number(kind.value)));
  const label = (k: number): string => TGN_KINDS.find((t) => t.v === k)?.label ?? String(k);
  const more = p.tgnames.length - SHOWN_ROWS;
  return el('section', { class: 'import-part' },
    el('p', el('strong', 'Talk group names (Quelta 1.3). '), namesNote(cur().tgn, p.tgnames)),
    el('p', el('label', 'Rows without a type are ', kind)),
    el('div', { class: 'import-scroll' }, el('table', { class: 'data-table' },
      el('thead', el('tr', th('Type'), th('Number', true), th('Name'))),
      el('tbody', p.tgnames.slice(0, SHOWN_ROWS).map((t) => el('tr', td(label(t.kind)), td(String(t.num), true), td(t.name)))))),
    more > 0 ? el('p', { class: 'hint' }, `and ${more.toLocaleString()} more`) : null);
}

const lengthOf = (v: unknown): number => (Array.isArray(v) ? v.length : 0);

/**
 * The "Import" dialog for a preview. Nothing changes in the editor until its confirming button;
 * matching columns, the kind of untyped names and remembered layouts read the files again.
 */
function previewDialog(p: Preview, inputs: readonly ImportInput[], opt: PreviewOptions): DialogHandle | null {
  const again = (next: PreviewOptions): Promise<boolean> => readAndShow(inputs, next, onStatusLine, false);
  const match = (f: FileEntry): void => matchDialog(f, p, inputs, opt, again);
  const status = el('p', { class: 'hint import-status', 'aria-live': 'polite' });
  const body: Child[] = [status, filesTable(p, match), fileDetails(p)];
  let confirm = '';
  let collect: () => ImportOptions = () => ({ dest: 'new' });

  if (p.project) {
    const v = p.project;
    body.push(el('p', { class: 'import-part' }, el('strong', 'Open project. '),
      'It replaces the zones, channels, lists, Memories, identity and contacts in the editor (Ctrl+Z brings them back): '
      + `${plural(lengthOf(v.zones), 'zone')}, ${plural(lengthOf(v.records), 'channel')}, `
      + `${plural(lengthOf(v.memories), 'memory', 'memories')}, ${plural(lengthOf(v.contacts), 'contact')}.`));
    confirm = 'Open';
  } else if (p.image) {
    if (p.image.found) {
      body.push(el('p', { class: 'import-part' }, el('strong', 'Radio image. '),
        'It replaces the zones, channels and receive lists in the editor (Ctrl+Z brings them back): '
        + `${plural(p.image.zones.length, 'zone')}, ${plural(Object.keys(p.image.recs).length, 'channel')}.`));
      confirm = 'Open';
    } else {
      body.push(el('p', { class: 'warn-line import-part' }, 'No zones in that image.'));
    }
  } else {
    let chosen: (() => { dest: ImportDest; per: number }) | undefined;
    let lists: HTMLInputElement | undefined;
    let contacts: HTMLInputElement | undefined;
    if (p.channels.length) {
      const d = destinations(p);
      chosen = d.chosen;
      body.push(el('section', { class: 'import-part' }, channelsTable(p), d.el));
      confirm = `Import ${plural(p.channels.length, 'channel')}`;
    }
    if (p.lists.length) {
      const t = ticked('Receive talk group lists',
        `the file's lists replace lists 1 to ${p.lists.length}: ${p.lists.map((l) => l.name).join(', ')}`);
      lists = t.box;
      body.push(el('p', { class: 'import-part' }, t.el));
    }
    if (p.contacts.length) {
      const t = ticked('Contacts', `Add ${p.contacts.length.toLocaleString()} (DMR ID, callsign, name) to yours`);
      contacts = t.box;
      body.push(el('p', { class: 'import-part' }, t.el));
    }
    if (p.tgnames.length) {
      body.push(namesPart(p, (tgKind) => void again({ ...opt, tgKind })));
      if (!confirm) confirm = `Import ${plural(p.tgnames.length, 'name')}`;
    }
    if (p.radioid) {
      body.push(el('p', { class: 'import-part' }, el('strong', 'RadioID list. '),
        `${plural(p.radioid.length, 'ID')} for the radio's ID database (Contacts tab). `
        + 'It replaces any RadioID list loaded before and isn\'t kept in project files.'));
    }
    if (!p.channels.length && !p.lists.length && !p.contacts.length && !p.radioid && !p.tgnames.length) {
      body.push(el('p', { class: 'import-part' }, el('span', { class: 'warn-line' }, 'Nothing to import. '),
        p.files.some(matchable)
          ? 'No column with the receive frequency was found: "Match the columns" above says which column holds what.'
          : 'A channel file needs a receive frequency column (Frequency, RX, RX MHz, Output, Receive Frequency); '
            + 'a contact file an ID column with a name or callsign.'));
    } else if (!confirm) confirm = 'Import';
    collect = () => {
      const c = chosen?.() ?? { dest: 'new' as ImportDest, per: 100 };
      return { dest: c.dest, per: c.per, zone: zoneShown(), lists: lists?.checked ?? false, contacts: contacts?.checked ?? false };
    };
  }

  const buttons = [{ label: 'Cancel' }];
  const handle = dialog('Import', el('div', { class: 'import' }, body),
    confirm ? [...buttons, { label: confirm, look: 'primary' as const, action: () => doImport(p, collect()) }] : buttons,
    { wide: true, onClose: () => { if (statusLine === status) statusLine = null; } });
  if (handle) statusLine = status;
  return handle;
}

/** The matching dialog for one file: each change reads that file alone; "Use these columns" reads the whole import again. */
function matchDialog(f: FileEntry, p: Preview, inputs: readonly ImportInput[], opt: PreviewOptions,
  again: (next: PreviewOptions) => Promise<boolean>): void {
  const input = inputs.find((i) => i.name === f.name);
  if (!input || !f.header || !f.sample) return;
  const given = opt.maps?.get(f.name);
  let reading = 0;
  columnsDialog({ name: f.name, header: f.header, sample: f.sample, rows: f.rows ?? 0 }, {
    start: given ? { ...blankMap(), ...given } : undefined,
    read: async (map: ChColMap): Promise<MatchRead> => {
      const mine = ++reading;
      const one = await readSliced([input], { ...opt, maps: new Map([[f.name, map]]) }, () => mine === reading, () => undefined);
      return { channels: one?.channels ?? [], skipped: one?.files[0]?.skipped ?? [] };
    },
    use: (map: ChColMap) => again({ ...opt, maps: new Map([...(opt.maps ?? []), [f.name, map]]) }),
    back: () => previewDialog(p, inputs, opt),
  });
}

/** The confirmed import as one undo step, the view moved to what came in, and what happened said. */
function doImport(p: Preview, opt: ImportOptions): void {
  const st = cur();
  const r = applyImport(st, p, opt);
  if (p.radioid) {
    outside.setRadioIds({ rows: p.radioid, name: p.radioidFile, keep: outside.radioIds.keep });
  }
  const label = p.project ? 'Open project' : p.image ? 'Open radio image' : 'Import';
  const changed = r.state !== st && commit(r.state, label);
  if (r.whole) {
    run('firstZone');
    showTab('channels');
  } else if (p.channels.length) {
    if (opt.dest !== 'add' && opt.dest !== 'replace' && opt.dest !== 'mem') run('firstZone');
    showTab('channels');
  }
  if (p.radioid || (opt.contacts && p.contacts.length && !p.channels.length)) showTab('contacts');
  else if (p.tgnames.length && !p.channels.length) showTab('tgnames');
  const m = importMessage(p, opt, r);
  toast(m.text, m.bad ? 'bad' : 'ok', changed ? undoAction : undefined);
  if (p.project) for (const n of r.notes.slice(0, 10)) log('project: ' + n);
}

/** Switches on File > Import and the files dropped on the window. */
export function startImports(): void {
  provide('importFiles', (files: readonly File[], options?: PreviewOptions) => {
    importFiles(files, options).catch((e: unknown) => toast(messageOf(e), 'bad'));
  });
}
