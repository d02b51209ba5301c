// Settings tab: the radio's identity, every settings row of the firmware version
// chosen in the radio's own groups, and the other values kept beside the rows.
import type { EditorState } from '../../core';
import { setVerOf } from '../../settings';
import { theRadio } from '../../link';
import { SET_VERSIONS, chooseVersion, discardSettings, rowGroups, rowsTable, settingsChanges } from '../../state';
import {
  type Page, type RowView, READ_TIP, actionButton, card, changed, commit, cur, el, fill, onPill, onRadioBlock, plural, radioBlock, removals, rowView,
  run, toast, undoAction,
} from '../../ui';
import { extrasCard } from './extras-card';
import { identityCard } from './identity-card';

export const INTRO = "The radio's Settings, in the groups and with the names the radio shows. Read them, change what you like, write: only what you change is put into a fresh copy of the radio's settings; then turn the radio off and on to start with them. A marked row is changed here.";

/** The info line under the toolbar. */
export function infoLine(st: EditorState, readVer: string | undefined, radioVer: string | undefined): string {
  let s = readVer !== undefined ? 'Read from the radio (Quelta ' + readVer + ')' : 'Not read from a radio: the defaults are shown';
  const n = settingsChanges(st);
  if (n > 0) s += '; ' + plural(n, 'change');
  if (radioVer !== undefined && radioVer !== st.setVer) s += '; the radio runs ' + radioVer + ': pick it above';
  return s;
}

/** The connected radio's rows version (its firmware's when it has no table). */
function radioVersion(): string | undefined {
  const v = theRadio()?.info?.version;
  return v ? (setVerOf(v) ?? v) : undefined;
}

export function settingsPage(): Page {
  const own = removals();
  const versions = el('select', { class: 'set-ver', 'aria-label': 'Firmware version' },
    SET_VERSIONS.map((v) => el('option', { value: v }, 'Quelta ' + v)));
  versions.addEventListener('change', () => {
    const st = cur();
    const r = chooseVersion(st, versions.value);
    if (r.next === st) return;
    commit(r.next, r.label);
    if (r.dropped > 0) toast(plural(r.dropped, 'change') + ' that Quelta ' + versions.value + " doesn't have left out.", 'bad', undoAction);
  });
  const discard = el('button', {
    class: 'btn', type: 'button',
    onclick: () => {
      const st = cur();
      const next = discardSettings(st);
      if (next === st) return;
      commit(next, 'Discard settings changes');
      toast('Settings changes discarded.', '', undoAction);
    },
  }, 'Discard changes');
  const info = el('span', { class: 'set-info hint' });
  const toolbar = el('div', { class: 'toolbar set-toolbar' },
    el('label', { class: 'set-for' }, 'For ', versions),
    actionButton('Read from radio', 'read', READ_TIP, '', own, () => run('read', { set: true })),
    actionButton('Write to radio', 'write', 'check the settings, show what changes, and write them to the radio', 'primary', own, () => run('write', { set: true })),
    discard, info);

  const ident = identityCard(own);
  const groups = el('div', { class: 'set-groups' });
  const extras = extrasCard(own);
  let rows: RowView[] = [];
  let rowsFor = '';

  const drawRows = (st: EditorState): void => {
    const t = rowsTable(st.setVer);
    if (rowsFor !== st.setVer) {
      rowsFor = st.setVer;
      rows = [];
      fill(groups, rowGroups(t).map((g) => {
        const views = g.rows.map((r) => rowView(r, radioBlock));
        rows.push(...views);
        return card(g.name, el('div', { class: 'set-rows' }, views.map((v) => v.el)));
      }));
    }
    const read = radioBlock();
    for (const v of rows) v.draw(st, read);
  };

  const drawInfo = (st: EditorState): void => {
    const read = radioBlock();
    info.textContent = infoLine(st, read?.ver, radioVersion());
    discard.disabled = settingsChanges(st) === 0;
    versions.value = rowsTable(st.setVer).label;
  };

  let last: EditorState | null = null;
  const draw = (st: EditorState, prev: EditorState | null): void => {
    last = st;
    if (changed(st, prev, 'setVer', 'setEdits', 'setExtra')) drawInfo(st);
    if (changed(st, prev, 'setVer', 'setEdits')) drawRows(st);
    if (changed(st, prev, 'ident')) ident.draw(st);
    if (changed(st, prev, 'setVer', 'setExtra')) extras.draw(st);
  };
  // A new read block or radio changes what every part shows.
  own.add(onRadioBlock(() => {
    if (last) draw(last, null);
  }));
  own.add(onPill(() => {
    if (last) drawInfo(last);
  }));

  const page = el('section', {}, el('div', { class: 'work-head' }, el('h2', { class: 'work-title' }, 'Settings')),
    el('p', { class: 'set-intro hint' }, INTRO), toolbar,
    el('div', { class: 'page-inner set-page' }, ident.el, groups, extras.el));
  return {
    el: page,
    update: draw,
    destroy: () => own.removeAll(),
  };
}
