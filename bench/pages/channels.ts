// A benchmark page: the whole editor holding 4,000 channels in one zone, the
// radio's most, with the Channels tab on view, and the edits a user makes on
// the window: each says what its script cost from the key that commits it to
// the end of the redraw, and to the next painted frame.
import { LIM, newRec, newState, with_ } from '../../document/src/core';
import type { Rec } from '../../document/src/core';
import { start, commit } from '../../document/src/ui';
import { PAGES } from '../../document/src/tabs';

start(document, PAGES);
const recs: Record<string, Rec> = {};
const members: string[] = [];
for (let i = 0; i < LIM.recs; i++) {
  const dmr = i % 3 === 0;
  const r = newRec({
    name: `CH ${i}`, rx: 144000000 + i * 12500, tx: 144600000 + i * 12500, mode: dmr ? 1 : 0,
    rxTone: dmr ? 0 : 885, txTone: dmr ? 0 : 885, tg: dmr ? 91 + i : 0, rxg: dmr ? 1 + (i % 16) : 0,
  });
  recs[r.id] = r;
  members.push(r.id);
}
commit(with_(newState(), { zones: [{ id: 'z0', name: 'Everything', members }], recs }), 'The largest zone');

const scroller = (): HTMLElement => document.querySelector<HTMLElement>('.channels .g-scroll')!;
const key = (target: EventTarget, k: string, more: KeyboardEventInit = {}): void => {
  target.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true, ...more }));
};
/** The column index of a key in the table's header. */
const colOf = (title: string): number => [...document.querySelectorAll('.channels .g-hc')].findIndex((h) => h.textContent === title);

interface Cost { script: number; painted: number }

function painted(t: number, script: number): Promise<Cost> {
  return new Promise((done) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => done({ script, painted: performance.now() - t });
    channel.port2.postMessage(0);
  }));
}

/** Types a new name into row `row`'s Name cell; the time runs from the Enter that commits it. */
function editName(row: number, n: number): Promise<Cost> {
  const s = scroller();
  s.focus();
  const cell = document.querySelector<HTMLElement>(`.channels .g-row[data-i="${row}"] > .g-cell:nth-child(${colOf('Name') + 1})`);
  cell?.dispatchEvent(new MouseEvent('mousedown', { bubbles: true, button: 0 }));
  key(s, 'F2');
  const input = document.querySelector<HTMLInputElement>('.channels .g-editor input')!;
  // Every other name has a letter the radio cannot show, so the problems change each time.
  input.value = n % 2 ? `\u00c9DIT ${n}` : `EDIT ${n}`;
  const t = performance.now();
  key(input, 'Enter');
  return painted(t, performance.now() - t);
}

/** Ctrl+A, then a power typed into the Power column of every row at once; the time runs from Ctrl+A. */
function powerAll(n: number): Promise<Cost> {
  const s = scroller();
  s.focus();
  const t = performance.now();
  key(s, 'a', { ctrlKey: true });
  const grid = s;
  const col = colOf('Power');
  const cell = document.querySelector<HTMLElement>(`.channels .g-row[data-i="3"] > .g-cell:nth-child(${col + 1})`);
  cell?.dispatchEvent(new MouseEvent('mousedown', { bubbles: true, button: 0, ctrlKey: true }));
  cell?.dispatchEvent(new MouseEvent('mousedown', { bubbles: true, button: 0, ctrlKey: true }));
  key(grid, n % 2 ? 'h' : 'l');
  key(document.querySelector('.channels .g-editor select')!, 'Enter');
  return painted(t, performance.now() - t);
}

/** The selected rows, to check that a select-all edit covered them all. */
const selected = (): number => document.querySelectorAll('.channels .g-row.sel').length;

Object.assign(window, { editName, powerAll, selected });
