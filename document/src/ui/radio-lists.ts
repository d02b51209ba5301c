// Taking the repeater list or the satellite list off the radio (the Repeaters and Satellites
// tabs ask first): what the radio had is kept on this computer, then removed, then checked.
import { messageOf } from '../core';
import { ensureRadio, theRadio } from '../link';
import { keepBefore } from './keep-before';
import { log } from './log';
import { busyPill } from './pill';
import { toast, type ToastAction } from './toast';
import { has, provide, run } from './command-registry';

type Kind = 'rpt' | 'sat';

/** The toast's Undo: the kept backup written back, once the restore is there. */
const undoOf = (id: number | undefined): ToastAction | undefined =>
  id !== undefined && has('restoreBackup') ? { label: 'Undo', run: () => void run('restoreBackup', id) } : undefined;

async function removeList(kind: Kind): Promise<void> {
  if (!(await ensureRadio())) return;
  const radio = theRadio();
  if (!radio) return;
  radio.busy = true;
  const pill = busyPill(kind === 'rpt' ? 'Removing...' : 'Clearing...');
  try {
    const kept = await keepBefore(radio, kind);
    const keptText = kept !== undefined ? ' Its list is kept on this computer.' : '';
    if (kind === 'rpt') {
      const h = await radio.resetRpt();
      if (h.rpt) throw new Error(`the radio still reports ${h.rpt} repeaters`);
      toast('Removed: the radio reports no repeater list.' + keptText, 'ok', undoOf(kept));
      if (kept !== undefined) run('backupsChanged');
    } else {
      const h = await radio.resetSats();
      if (h.satWeb) throw new Error('the radio still uses a list from the cable');
      toast(`Done: the radio uses its ${h.sats}.` + keptText, 'ok', undoOf(kept));
      if (kept !== undefined) run('backupsChanged');
    }
  } catch (e) {
    const why = messageOf(e);
    if (kind === 'rpt') {
      log(`remove repeaters: ${why}`);
      toast(`Not removed: ${why}. The radio's list is as it was, or without its header (then it reads as none).`, 'bad');
    } else {
      log(`satellites back: ${why}`);
      toast(`Not done: ${why}`, 'bad');
    }
  } finally {
    radio.busy = false;
    pill();
  }
}

/** Provides the two removals. */
export function useRadioLists(): void {
  provide('rptRemove', () => removeList('rpt'));
  provide('satClear', () => removeList('sat'));
}
