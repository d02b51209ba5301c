// The person's side of the radio jobs on the page: a job's progress runs under
// the shell's locked progress dialog and ends in its closing dialog, and each
// text the job gives is drawn as text (its bold words in bold). Also the page's
// context for a job: the application's radio, the kept backups, the history.
import { backupStore } from '../backups';
import { type ChangeBox, type Finish, type JobButton, type JobContext, type Person, type Words, outside } from '../jobs';
import { ensureRadio, theRadio } from '../link';
import { type Button, type Child, commit, cur, dialog, el, has, run, runJob, toast, whenText } from '../ui';

/** Words as children: text as text, bold words in <b>. */
export const words = (w: Words): Child[] => w.map((p) => (typeof p === 'string' ? p : el('b', {}, p.b)));

function changeBox(b: ChangeBox): HTMLElement {
  return el('section', { class: 'change-box' },
    el('h3', { class: 'change-title' }, b.title),
    b.items.length ? el('ul', { class: 'change-items' }, b.items.map((i) => el('li', {}, words(i)))) : null,
    b.note ? el('p', { class: 'change-note' }, b.note) : null);
}

/** A job's dialog body. */
export function finishBody(f: Finish): HTMLElement {
  return el('div', { class: 'job-end' },
    f.ok ? el('p', { class: 'job-ok' }, words(f.ok)) : null,
    f.error ? el('p', { class: 'dlg-error' }, words(f.error)) : null,
    (f.lines ?? []).map((l) => el('p', {}, words(l))),
    f.notes?.length ? el('ul', { class: 'job-notes' }, f.notes.map((n) => el('li', {}, n))) : null,
    f.boxes?.length ? el('div', { class: 'change-boxes' }, f.boxes.map(changeBox)) : null);
}

const button = (b: JobButton): Button => ({ label: b.label, look: b.look ?? 'ghost', ...(b.run ? { action: b.run } : {}) });
const buttonsOf = (f: Finish): Button[] => (f.buttons?.length ? f.buttons.map(button) : [{ label: 'Close', look: 'primary' }]);

export const pagePerson: Person = {
  run: (job, work) => runJob(job, async (p) => {
    const f = await work(p);
    return { title: f.title, body: finishBody(f), buttons: buttonsOf(f), ...(f.wide ? { wide: true } : {}) };
  }),
  show: (f) => {
    dialog(f.title, finishBody(f), buttonsOf(f), f.wide ? { wide: true } : {});
  },
  toast: (text, look) => {
    toast(text, look ?? '');
  },
};

/** The page's context for a job; none before the radio link has started. */
export function pageJob(): JobContext | undefined {
  const radio = theRadio();
  if (!radio) return undefined;
  return {
    radio,
    store: backupStore,
    person: pagePerson,
    outside,
    ensure: () => ensureRadio(),
    cur,
    commit: (next, label) => {
      commit(next, label);
    },
    when: (at) => whenText(new Date(at)),
    firstZone: () => run('firstZone'),
    ...(has('saveBackup') ? { saveBackup: (id: number) => run('saveBackup', id) } : {}),
    keptChanged: () => run('backupsChanged'),
  };
}
