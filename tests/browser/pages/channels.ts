// A test page: the whole editor, with the history on the window, so a test can
// put in what only the radio gives (its own zones) and read the state back.
import { start, commit, cur } from '../../../document/src/ui';
import { with_ } from '../../../document/src/core';
import { PAGES } from '../../../document/src/tabs';

start(document, PAGES);
Object.assign(window, { ui: { commit, cur, with_ } });
