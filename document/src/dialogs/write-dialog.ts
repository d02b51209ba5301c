// "Write to radio": six rows with their texts and error lines, the note for a
// radio not read yet, and the refusals; then the write job.
import { type WriteOptions, type WritePart, doWrite, outside, writeOffer, writeRefusal } from '../jobs';
import { theRadio } from '../link';
import { type Button, type WritePre, cur, dialog, el, toast } from '../ui';
import { pageJob } from './job-screens';
import { readDialog, tickRow } from './read-dialog';

/** Opens the write dialog; with `pre`, exactly the parts it names are ticked. */
export function writeDialog(pre: WritePre = {}): void {
  const offer = writeOffer(cur(), theRadio()?.info, outside, pre);
  const rows = offer.rows.map((r) => ({ key: r.key, ...tickRow(r.title, r.text, r.ticked, !r.greyed, r.error) }));
  const first = offer.notRead;
  const body = el('div', { class: 'job-ask' },
    first ? el('div', { class: 'start-here' }, el('p', {}, el('b', {}, first[0]), ' ', first[1])) : null,
    el('div', { class: 'job-ticks' }, rows.map((r) => r.row)));
  const buttons: Button[] = [
    ...(first ? [{ label: 'Read from radio first', action: () => readDialog() }] : []),
    { label: 'Cancel' },
    {
      label: 'Write', look: 'primary',
      action: () => {
        const o = Object.fromEntries(rows.map((r) => [r.key, r.box.checked && !r.box.disabled])) as Record<WritePart, boolean>;
        const why = writeRefusal(offer, o as WriteOptions);
        if (why) {
          toast(why, 'bad');
          return false;
        }
        const ctx = pageJob();
        if (ctx) void doWrite(o as WriteOptions, ctx);
        return undefined;
      },
    },
  ];
  dialog('Write to radio', body, buttons);
}
