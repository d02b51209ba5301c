// A test page: the whole editor, with the dialog services on the window so a
// test can open what the radio jobs will open.
import { start, dialog, progressDialog, finishDialog, closeDialog, toast, el, log, useAutoOffset, setPage } from '../../../document/src/ui';
import { fail } from '../../../document/src/core';

start(document);
Object.assign(window, { ui: { dialog, progressDialog, finishDialog, closeDialog, toast, el, log, fail, useAutoOffset, setPage } });
