// A benchmark page: the whole editor holding the largest state the radio takes,
// with the sheet of every zone put in the print block on the window, timed.
import { start, commit } from '../../document/src/ui';
import { PAGES } from '../../document/src/tabs';
import { fillSheet } from '../../document/src/dialogs';
import { largestState } from '../states';

start(document, PAGES);
const st = largestState();
commit(st, 'The largest state');
const all = st.zones.map((_, i) => i);

Object.assign(window, {
  /** Fills the sheet of all zones; gives the script time in ms. */
  fill: (): number => {
    const t = performance.now();
    fillSheet('DM-32 channels', all);
    return performance.now() - t;
  },
});
