// Removing the start-up picture from the radio: asked first, what the radio had
// kept on this computer when its firmware can send it back, then erased.
import { fail, messageOf } from '../../core';
import { ensureRadio, theRadio } from '../../link';
import { busyPill, dialog, el, keepBefore, log, run, toast } from '../../ui';

export const REMOVE_TITLE = 'Remove the start-up picture from the radio';
export const REMOVE_TEXT = "The radio's start-up picture is erased ('E': its first sector, with the header). The radio then starts with its own screen. The picture in this editor stays.";

/** Erases the radio's picture after keeping it; every outcome is told, and the radio is free again afterwards. */
export async function removeBootFromRadio(): Promise<void> {
  if (!(await ensureRadio())) return;
  const radio = theRadio();
  if (!radio) return;
  radio.busy = true;
  const done = busyPill('Removing...');
  try {
    const kept = await keepBefore(radio, 'boot');
    const h = await radio.eraseBoot();
    if (h.boot) fail('the radio still reports a picture');
    const text = 'Removed: the radio reports no start-up picture.' + (kept !== undefined ? ' The picture is kept on this computer.' : '');
    toast(text, 'ok', kept !== undefined ? { label: 'Undo', run: () => void run('restoreBackup', kept) } : undefined);
    run('backupsChanged');
  } catch (e) {
    const reason = messageOf(e);
    log('remove picture: ' + reason);
    toast('Not removed: ' + reason, 'bad');
  } finally {
    radio.busy = false;
    done();
  }
}

/** Asks first; the removal starts once the dialog is closed. */
export function removeBootDialog(): void {
  let go = false;
  dialog(REMOVE_TITLE, el('p', {}, REMOVE_TEXT), [
    { label: 'Cancel', look: 'ghost' },
    { label: 'Remove it', look: 'danger', action: () => { go = true; } },
  ], { onClose: () => { if (go) void removeBootFromRadio(); } });
}
