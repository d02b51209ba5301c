// Backup tab: a backup file opened, shown and put back in chosen parts or into
// the editor, and the kept backups of each write listed, put back, saved or
// deleted. Everything a file brings reaches the page as text only.
import {
  type BackupContent, backupStore, checkBackupFile, keptBackupFile, keptFileName, keptLine, keptNote, KEEP,
} from '../../backups';
import { VERSION, messageOf } from '../../core';
import { decodeText } from '../../csv';
import { pageJob } from '../../dialogs';
import {
  backupIntoEditor, backupRows, doBackup, editorLists, editorListsLine, fileRestoreJob, listsChoice, openedMessage, radioFacts, runWrite, settingsFit, trackPoints,
} from '../../jobs';
import { theRadio } from '../../link';
import {
  type Page, card, changed, commit, cur, dialog, download, el, fill, onPill, provide, removals, run, setRadioBlock, stamp, toast, undoAction, whenText,
} from '../../ui';

export const INTRO = "One file with everything Quelta's cable link can read back: the channel area (all 48 sectors: zones, channels, receive talk group lists, talk group names, and the bytes this tool doesn't know, as they are), the settings block (Memories, identity, every Settings row), the GPS track and, with Quelta 1.4.1 or newer, the repeater list, the satellite list and the start-up picture as they are on the radio.";
export const NOT_IN_IT = "The DMR ID database (it comes from RadioID; Read from radio can bring it back with Quelta 1.4.1). Before Quelta 1.4.1 the radio can't send back its repeaters, satellites or start-up picture either: tick the box to add this editor's own instead. The privacy keys and the power-on PIN are left out, and a restore keeps the radio's own, and its cable setting. Not a factory backup: the stock codeplug and calibration are not reachable over Quelta's link.";
export const RESTORE_INTRO = 'Open a backup file: you see what is in it and pick what goes back to the radio or into this editor. Everything written is read back and compared, as a normal write. Settings go back only to a radio on the same Quelta version.';
const TOOL = `Quelta Channel Manager ${VERSION}`;

/** The backup opened on this tab; lasts while the page is open. */
let opened: { readonly content: BackupContent; readonly name: string } | null = null;

interface Choice {
  readonly box: HTMLInputElement;
  readonly el: HTMLElement;
}

function choice(label: string, text: string, on: boolean, ticked: boolean): Choice {
  const box = el('input', { type: 'checkbox', checked: on && ticked, disabled: !on });
  return { box, el: el('label', { class: 'check-line' }, box, ' ', el('b', {}, label), el('span', { class: 'hint' }, ' ' + text)) };
}

async function saveKept(id: number): Promise<void> {
  const k = await backupStore.get(id).catch(() => undefined);
  if (!k) {
    toast("That backup isn't kept any more.", 'bad');
    return;
  }
  const { text, contains } = keptBackupFile(k, TOOL);
  download(keptFileName(k.at), text, 'application/json');
  toast(`Saved: ${contains.join(', ')}.`, 'ok');
}

export function backupPage(): Page {
  const own = removals();
  const keptNoteEl = el('p', { class: 'hint' });
  const keptList = el('ul', { class: 'kept-list' });
  const panel = el('div', { class: 'restore-panel' });
  const file = el('input', { type: 'file', accept: '.json,application/json', hidden: true, 'aria-label': 'Backup file' });

  const addEditor = el('input', { type: 'checkbox' });
  const addLine = el('p', { class: 'hint' });
  const savedLine = el('p', { class: 'hint' });
  const drawAdd = (): void => {
    const has = !!editorLists(cur());
    addLine.textContent = editorListsLine(cur());
    addEditor.disabled = !has;
    if (!has) addEditor.checked = false;
  };
  const backUp = async (): Promise<void> => {
    const ctx = pageJob();
    if (!ctx) return;
    const contains = await doBackup(ctx, addEditor.checked, TOOL, (text) => download(`quelta-dm32-backup-${stamp()}.json`, text, 'application/json'));
    if (contains) savedLine.textContent = `Saved ${new Date().toLocaleString()}: ${contains.join(', ')}.`;
  };

  const drawKept = async (): Promise<void> => {
    let list;
    let where;
    try {
      [list, where] = await Promise.all([backupStore.list(), backupStore.where()]);
    } catch (e) {
      keptNoteEl.textContent = messageOf(e);
      fill(keptList);
      return;
    }
    keptNoteEl.textContent = keptNote(list.length, where, KEEP);
    fill(keptList, list.map((k) => {
      const line = keptLine(k);
      return el('li', { class: 'kept-item' },
        el('span', { class: 'kept-when' }, whenText(new Date(k.at))), ' ',
        el('span', { class: 'kept-line' }, line),
        el('span', { class: 'row-btns' },
          el('button', { class: 'btn ghost', type: 'button', title: 'Write this back to the radio (you see what changes first)', onclick: () => void run('restoreBackup', k.id) }, 'Put back'),
          el('button', { class: 'btn ghost', type: 'button', title: 'As a backup file (opens with Restore)', onclick: () => void saveKept(k.id) }, 'Save'),
          el('button', {
            class: 'btn ghost', type: 'button', title: 'Delete', 'aria-label': 'Delete',
            onclick: () => {
              dialog('Delete this backup?',
                el('p', {}, `The copy of what the radio had (${line}) is deleted from this computer. Save it as a file first to keep it.`),
                [{ label: 'Cancel', look: 'ghost' }, {
                  label: 'Delete', look: 'danger',
                  action: async () => {
                    await backupStore.del(k.id).catch((e: unknown) => toast(messageOf(e), 'bad'));
                    await drawKept();
                  },
                }]);
            },
          }, '\u00d7')));
    }));
  };

  const drawPanel = (): void => {
    if (!opened) {
      fill(panel);
      return;
    }
    const { content: c, name } = opened;
    const facts = radioFacts(theRadio());
    const fit = settingsFit(c, facts);
    const chOn = !!c.channelArea && (!facts.connected || facts.channels);
    const ch = choice('Zones and channels', "The radio's zones and channels as in the backup. You see what changes first; what the radio has now is kept (Undo), and only what differs is written and checked.", chOn, true);
    const set = choice('Settings block', fit.ok
      ? 'Memories, identity and every Settings row as they were; the radio keeps its privacy keys, PIN and cable setting. It is saved, then the block is read back (turn the radio off and on after).'
      : fit.reason, fit.ok, true);
    const ident = choice("Keep this radio's callsign and IDs", 'For a backup of another radio: its callsign, APRS SSID, DMR and NXDN IDs are not copied.', fit.ok, false);
    const listsText = listsChoice(c);
    const lists = listsText === undefined ? undefined : choice("The radio's lists", listsText, true, false);
    const restore = el('button', {
      class: 'btn primary', type: 'button',
      onclick: () => void toRadio(c, name, { ch: ch.box.checked, set: set.box.checked, keepIdent: ident.box.checked, lists: !!lists?.box.checked }),
    }, 'Restore to the radio');
    const editor = el('button', { class: 'btn ghost', type: 'button', onclick: () => intoEditor(c) }, 'Open in the editor instead');
    fill(panel,
      el('p', { class: 'hint' }, name),
      el('dl', { class: 'facts' }, backupRows(c, trackPoints).flatMap(([k, v]) => [el('dt', {}, k), el('dd', {}, v)])),
      el('h4', {}, 'To the radio'),
      el('div', { class: 'choices' }, ch.el, set.el, ident.el, lists?.el ?? null),
      el('div', { class: 'row-btns' }, restore, editor));
  };

  const toRadio = async (c: BackupContent, name: string, ticks: { ch: boolean; set: boolean; keepIdent: boolean; lists: boolean }): Promise<void> => {
    if (!ticks.ch && !ticks.set && !ticks.lists) {
      toast('Tick what goes back to the radio.', 'bad');
      return;
    }
    const ctx = pageJob();
    if (!ctx || !(await ctx.ensure())) return;
    drawPanel();
    const job = fileRestoreJob(c, ticks, name, radioFacts(ctx.radio));
    if (typeof job === 'string') {
      toast(job, 'bad');
      return;
    }
    await runWrite(job, ctx);
    void drawKept();
  };

  const intoEditor = (c: BackupContent): void => {
    const { state, notes, block } = backupIntoEditor(cur(), c);
    commit(state, 'Open backup in the editor');
    if (block) setRadioBlock(block);
    run('firstZone');
    toast(openedMessage(notes), 'ok', undoAction);
  };

  const openFile = async (f: File): Promise<void> => {
    let r;
    try {
      r = checkBackupFile(decodeText(new Uint8Array(await f.arrayBuffer())));
    } catch (e) {
      r = { ok: false as const, reason: messageOf(e) };
    }
    if (!r.ok) {
      opened = null;
      drawPanel();
      toast(`Couldn't open ${f.name}: ${r.reason}`, 'bad');
      return;
    }
    opened = { content: r.content, name: f.name };
    drawPanel();
  };
  file.addEventListener('change', () => {
    const f = file.files?.[0];
    file.value = '';
    if (f) void openFile(f);
  });

  own.add(
    provide('saveBackup', (id) => void saveKept(id)),
    provide('backupsChanged', () => void drawKept()),
    onPill(drawPanel),
  );

  const page = el('section', {},
    el('div', { class: 'work-head' }, el('h2', { class: 'work-title' }, 'Backup')),
    el('p', { class: 'set-intro hint' }, INTRO),
    el('p', { class: 'set-intro hint' }, el('b', {}, 'What is not in it. '), NOT_IN_IT),
    el('div', { class: 'page-inner' },
      card('Back up the radio', el('label', { class: 'check-line' }, addEditor, " Add this editor's lists"), addLine,
        el('div', { class: 'row-btns' }, el('button', { class: 'btn primary', type: 'button', onclick: () => void backUp() }, 'Back up now')), savedLine),
      card('Restore', el('p', { class: 'hint' }, RESTORE_INTRO),
        el('div', { class: 'row-btns' }, el('button', { class: 'btn', type: 'button', onclick: () => file.click() }, 'Open a backup'), file), panel),
      card('Before each write', keptNoteEl, keptList)));
  return {
    el: page,
    update(st, prev) {
      if (changed(st, prev, 'rpt', 'sats', 'boot')) drawAdd();
      if (prev === null) {
        drawPanel();
        void drawKept();
      }
    },
    destroy: () => own.removeAll(),
  };
}
