// A test page: the whole editor, with what the Settings and Studio tests need on
// the window: the radio's block as a read would leave it, and the editor state.
import { start, setRadioBlock, showTab, cur, provide } from '../../../document/src/ui';
import { LEAVE, applySettings, setRowValue, setTable } from '../../../document/src/settings';
import { PAGES } from '../../../document/src/tabs';

start(document, PAGES);

/** A saved block of a radio of `ver` with every default, then `edits`. */
function radioWith(ver: string, edits: Record<string, number>): void {
  const b = new Uint8Array(2120);
  b[4] = 0xff;
  setRadioBlock({ block: applySettings(b, ver, { SET_MODE: 0, ...edits }, {}), ver });
}

/** Each row's value label after the editor's row edits are applied to a default block: what a radio would show. */
function writtenLabels(): Record<string, string> {
  const st = cur();
  const t = setTable(st.setVer);
  if (!t) return {};
  const b = new Uint8Array(2120);
  b[4] = 0xff;
  const edits = Object.fromEntries(Object.entries(st.setEdits).filter(([k]) => LEAVE[k] === undefined));
  const block = applySettings(b, st.setVer, edits, {});
  return Object.fromEntries(t.rows.filter((r) => r.n > 0).map((r) => [r.key, r.values[setRowValue(t, block, r.key) ?? -1] ?? '']));
}

const asked: unknown[] = [];
Object.assign(window, {
  t: {
    radioWith, showTab, asked, writtenLabels,
    state: () => cur(),
    fakeWrite: () => provide('write', async (pre) => { asked.push(pre); }),
  },
});
