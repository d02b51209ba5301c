// Read and Write to radio switched on: the header's buttons, the Radio check tab's
// and the tabs' own open the dialogs, and a kept backup is put back from the
// write's Undo or from the Backup tab.
import { restoreBackup } from '../jobs';
import { provide } from '../ui';
import { pageJob } from './job-screens';
import { readDialog } from './read-dialog';
import { writeDialog } from './write-dialog';

export function startJobs(): void {
  provide('read', async (pre) => readDialog(pre));
  provide('write', async (pre) => writeDialog(pre));
  provide('restoreBackup', async (id) => {
    const ctx = pageJob();
    if (ctx) await restoreBackup(id, ctx);
  });
}
