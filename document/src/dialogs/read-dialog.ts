// "Read from radio": the six ticks the connected radio allows, then the read job.
import { type ReadOptions, type ReadPart, doRead, readOffer } from '../jobs';
import { theRadio } from '../link';
import { type ReadPre, dialog, el } from '../ui';
import { pageJob } from './job-screens';

/** One tick row: its box, title and text; greyed when not offered. */
export function tickRow(title: string, text: string, on: boolean, offered: boolean, error = ''): { row: HTMLElement; box: HTMLInputElement } {
  const box = el('input', { type: 'checkbox', checked: on, disabled: !offered });
  const row = el('label', { class: offered ? 'job-tick' : 'job-tick off' }, box,
    el('span', { class: 'job-tick-words' },
      el('span', { class: 'job-tick-title' }, title),
      el('span', { class: 'hint' }, text),
      error ? el('span', { class: 'dlg-error job-tick-error' }, error) : null));
  return { row, box };
}

/** Opens the read dialog; `pre.set` starts it with only the settings ticked. */
export function readDialog(pre: ReadPre = {}): void {
  const offer = readOffer(theRadio()?.info, pre);
  const rows = offer.ticks.map((t) => ({ key: t.key, ...tickRow(t.title, t.text, t.ticked, t.offered) }));
  const body = el('div', { class: 'job-ask' },
    el('p', {}, offer.intro),
    offer.why ? el('p', { class: 'warn-line' }, offer.why) : null,
    el('div', { class: 'job-ticks' }, rows.map((r) => r.row)));
  dialog('Read from radio', body, [
    { label: 'Cancel' },
    {
      label: 'Read', look: 'primary',
      action: () => {
        const o = Object.fromEntries(rows.map((r) => [r.key, r.box.checked && !r.box.disabled])) as Record<ReadPart, boolean>;
        if (!Object.values(o).some(Boolean)) return false;
        const ctx = pageJob();
        if (ctx) void doRead(o as ReadOptions, ctx);
        return undefined;
      },
    },
  ]);
}
