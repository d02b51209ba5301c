// A test page: the whole editor, with the dialog services and the page host on
// the window so a test can open what the radio jobs will open and put pages in.
import {
  start, dialog, progressDialog, finishDialog, closeDialog, toast, el, log, useAutoOffset, setPage, showTab, loadTheDemo, runJob,
} from '../../../document/src/ui';
import { fail } from '../../../document/src/core';
import { PAGES } from '../../../document/src/tabs';

start(document, PAGES);
Object.assign(window, {
  ui: { dialog, progressDialog, finishDialog, closeDialog, toast, el, log, fail, useAutoOffset, setPage, showTab, loadTheDemo, runJob },
});
