// A benchmark page: the whole editor holding the largest state the radio takes,
// with a one-cell edit on the window that says what it cost and which pages it touched.
import { start, commit, cur, showTab, type Page, type PageMakers, type TabName } from '../../document/src/ui';
import { PAGES } from '../../document/src/tabs';
import { updateRecs } from '../../document/src/state';
import { largestState } from '../states';

let updated = 0;
// Every page as made, counting its updates.
const counted = Object.fromEntries(Object.entries(PAGES).map(([name, make]) => [name, (): Page => {
  const page = make();
  return { ...page, update: (st, prev) => { updated++; page.update(st, prev); } };
}])) as unknown as PageMakers;

start(document, counted);
commit(largestState(), 'The largest state');

/** What one edit cost: script from the commit to the end of the redraw, to the next painted frame, and the pages it touched. */
interface EditCost { script: number; painted: number; updated: number; redrawn: number; pages: number }

/**
 * Renames one channel with `tab` on view, as typing a name into its cell does;
 * every other name has a letter the radio cannot show, so the problems change each time.
 */
function edit(tab: TabName, n: number): Promise<EditCost> {
  showTab(tab);
  const pages = [...document.querySelectorAll('.page')];
  const touched = new Set<Element>();
  const note = (records: MutationRecord[]): void => {
    for (const r of records) {
      const at = r.target instanceof Element ? r.target : r.target.parentElement;
      const page = at?.closest('.page');
      if (page) touched.add(page);
    }
  };
  const watch = new MutationObserver(note);
  for (const p of pages) watch.observe(p, { subtree: true, childList: true, characterData: true, attributes: true });
  const st = cur();
  const id = st.zones[5]?.members[3] ?? '';
  const next = updateRecs(st, [id], () => ({ name: n % 2 ? `\u00c9DIT ${n}` : `EDIT ${n}` }));
  updated = 0;
  const t = performance.now();
  commit(next, 'Name');
  const script = performance.now() - t;
  const count = updated;
  return new Promise((done) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      note(watch.takeRecords());
      watch.disconnect();
      done({ script, painted: performance.now() - t, updated: count, redrawn: touched.size, pages: pages.length });
    };
    channel.port2.postMessage(0);
  }));
}

Object.assign(window, { edit });
