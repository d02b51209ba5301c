// The Radio check tab: the Radio card, the link log and the keys.
import {
  type Page, el, fill, card, soon, removals, logBox, saveLog, clearLog,
  actionButton, connectButton, onPill, pillState, pillText, CONNECT_TIP, READ_TIP, WRITE_TIP,
} from '../../ui';
import { keyList } from './keyboard';

const HOLDS = 'What is known of the radio on the cable, a read-only check with a report to send with a fault report, and the GPS track as a GPX file.';

export function radioPage(): Page {
  const own = removals();
  const state = el('div', { class: 'radio-state' });
  const connect = connectButton(actionButton('Connect', 'connect', CONNECT_TIP, 'ghost', own), own);
  const read = actionButton('Read from radio', 'read', READ_TIP, 'ghost', own);
  const write = actionButton('Write to radio', 'write', WRITE_TIP, 'ghost', own);
  const drawRadio = (): void => fill(state, el('span', { class: `pill ${pillState().kind}` },
    el('span', { class: 'dot', 'aria-hidden': 'true' }), el('span', { class: 'pill-text' }, pillText(pillState()))));
  own.add(onPill(drawRadio));
  drawRadio();
  const page = el('section', {}, el('div', { class: 'page-inner cols' },
    el('div', { class: 'col' },
      card('Radio', soon(HOLDS), el('div', { class: 'radio-row' }, state, connect, read, write)),
      card('Link log', logBox(own), el('div', { class: 'row-btns' },
        el('button', { class: 'btn ghost', type: 'button', onclick: saveLog }, 'Save log'),
        el('button', { class: 'btn ghost', type: 'button', onclick: clearLog }, 'Clear')))),
    el('div', { class: 'col narrow' }, card('Keyboard', keyList()))));
  return {
    el: page,
    // Nothing here comes from the editor state; the Radio card follows the pill.
    update(_st, prev) {
      if (prev === null) drawRadio();
    },
    destroy: () => own.removeAll(),
  };
}
