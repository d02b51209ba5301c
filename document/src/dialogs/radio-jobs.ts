// Read and Write to radio switched on: the header's buttons, the Radio check tab's
// and the tabs' own open the dialogs, and a kept backup is put back from the
// write's Undo or from the Backup tab.
import { outside, restoreBackup } from '../jobs';
import { provide, setRadioBlock } from '../ui';
import { pageJob } from './job-screens';
import { readDialog } from './read-dialog';
import { writeDialog } from './write-dialog';

export function startJobs(): void {
  // The Settings and Studio tabs show the block the jobs last read or wrote as the radio's values.
  outside.listen(() => {
    if (outside.radioValues !== undefined) setRadioBlock(outside.radioValues);
  });
  provide('read', async (pre) => readDialog(pre));
  provide('write', async (pre) => writeDialog(pre));
  provide('restoreBackup', async (id) => {
    const ctx = pageJob();
    if (ctx) await restoreBackup(id, ctx);
  });
}
