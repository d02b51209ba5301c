// A test page: the kept backups store alone, on the window, so a test can
// store, list and fetch records in the browser's own IndexedDB (or without it).
import { KEEP, backupStore } from '../../../document/src/backups';
import { X } from '../../../document/src/settings';

Object.assign(window, { backups: { store: backupStore, KEEP, X } });
document.body.dataset['ready'] = 'yes';
