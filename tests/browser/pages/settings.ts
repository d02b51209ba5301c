// A test page: the whole editor, with what the Settings and Studio tests need on
// the window: the radio's block as a read would leave it, and the editor state.
import { start, setRadioBlock, showTab, cur, commit, provide } from '../../../document/src/ui';
import { LEAVE, applySettings, setRowValue, setTable } from '../../../document/src/settings';
import { PAGES } from '../../../document/src/tabs';
import { backupStore } from '../../../document/src/backups';

/** Puts a `w` x `h` picture of one colour (alpha included) in the Studio tab's file box, as if chosen. */
async function choosePicture(w: number, h: number, rgba: string, name: string): Promise<void> {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  const g = c.getContext('2d')!;
  g.fillStyle = rgba;
  g.fillRect(0, 0, w, h);
  const blob = await new Promise<Blob>((ok) => c.toBlob((b) => ok(b!), 'image/png'));
  const dt = new DataTransfer();
  dt.items.add(new File([blob], name, { type: 'image/png' }));
  const input = document.querySelector<HTMLInputElement>('input[type="file"][aria-label="Picture file"]')!;
  input.files = dt.files;
  input.dispatchEvent(new Event('change'));
}

/** The preview's pixel at (x, y) as [r, g, b]. */
function previewAt(x: number, y: number): number[] {
  const c = document.querySelector<HTMLCanvasElement>('canvas.boot-preview')!;
  return [...c.getContext('2d')!.getImageData(x, y, 1, 1).data.slice(0, 3)];
}

/** Puts a file of `text` in the Studio tab's file box, as if chosen. */
function chooseText(text: string, name: string): void {
  const dt = new DataTransfer();
  dt.items.add(new File([text], name, { type: 'image/png' }));
  const input = document.querySelector<HTMLInputElement>('input[type="file"][aria-label="Picture file"]')!;
  input.files = dt.files;
  input.dispatchEvent(new Event('change'));
}

/** The identity as a radio whose P25 values are not yet in effect leaves it. */
const p25Off = (): void => {
  const st = cur();
  commit({ ...st, ident: { ...st.ident, known: true, p25Off: true } }, 'Read');
};

const kept = async (): Promise<unknown[]> => (await backupStore.list()).map((b) => ({ what: b.what, label: b.label, boot: b.parts.boot?.length }));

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
    radioWith, showTab, asked, writtenLabels, choosePicture, chooseText, p25Off, previewAt, kept,
    state: () => cur(),
    fakeWrite: () => provide('write', async (pre) => { asked.push(pre); }),
  },
});
