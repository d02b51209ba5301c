// The Channels tab as it stands before its table: the zones, the totals, the
// problems of the checks, and the Undo and Redo buttons.
import { counts, type EditorState } from '../../core';
import { problemPlace, type Problem } from '../../state';
import {
  type Page, changed, el, fill, grouped, plural, historyButtons, has, onProvide, problems, jumpTo, loadTheDemo, openFiles, removals, soon, card,
  commandTip, OPEN_TIP,
  type Removals,
} from '../../ui';

const HOLDS = 'Zones and channels: the zone list at the left, the channel table you edit like a spreadsheet, and the details of the selected channels under it.';

function openButton(own: Removals): HTMLButtonElement {
  const b = el('button', { class: 'btn ghost', type: 'button', onclick: openFiles }, 'Open project or files');
  const draw = (): void => {
    b.disabled = !has('importFiles');
    b.title = commandTip('importFiles', OPEN_TIP) + (has('importFiles') ? ' (Ctrl+O)' : '');
  };
  own.add(onProvide(draw));
  draw();
  return b;
}

export function channelsPage(): Page {
  const own = removals();
  const zones = el('ol', { class: 'zone-list' });
  const total = el('div', { class: 'work-sub' });
  const found = el('ul', { class: 'problem-list' });
  const [u, r] = historyButtons(own);
  const start = el('div', { class: 'start-here' },
    el('p', {}, 'No channels yet: load the demo to look around, or open a project or files of other tools.'),
    el('div', { class: 'row-btns' },
      el('button', { class: 'btn primary', type: 'button', onclick: loadTheDemo }, 'Load the demo channels'),
      openButton(own)));
  const page = el('section', { class: 'channels' },
    el('aside', { class: 'zones' }, el('h3', { class: 'side-title' }, 'Zones'), zones),
    el('div', { class: 'work' },
      el('div', { class: 'work-head' }, el('h2', { class: 'work-title' }, 'Channels'), total),
      el('div', { class: 'toolbar' }, u, r),
      el('div', { class: 'work-body' }, start, soon(HOLDS), card('Problems', found))));
  let shown: readonly Problem[] | null = null;

  const drawProblems = (st: EditorState): void => {
    const list = problems();
    shown = list;
    if (!list.length) fill(found, el('li', { class: 'none' }, 'No problems.'));
    else fill(found, list.slice(0, 200).map((p) => el('li', {},
      el('button', { class: `problem ${p.level}`, type: 'button', onclick: () => jumpTo(p) },
        el('span', { class: 'problem-place' }, problemPlace(st, p)), el('span', { class: 'problem-msg' }, p.msg)))));
  };

  return {
    el: page,
    always: true,
    soon: true,
    update(st, prev) {
      // The zone list and the totals come from the zones (the channels are the records they hold) and the memories.
      if (changed(st, prev, 'zones')) {
        fill(zones, st.zones.map((z) => el('li', { class: 'zone' },
          el('span', { class: 'zone-name' }, z.name || 'Zone'), el('span', { class: 'zone-count' }, grouped(z.members.length)))));
      }
      if (changed(st, prev, 'zones', 'mem')) {
        const c = counts(st);
        start.hidden = c.recs > 0;
        fill(total, `${plural(c.zones, 'zone')}, ${plural(c.recs, 'channel')}, ${plural(c.mem, 'memory', 'memories')}`);
      }
      // A problem names its zone: a renamed zone is a change of `zones`.
      if (prev === null || problems() !== shown || st.zones !== prev.zones) drawProblems(st);
    },
    destroy: () => own.removeAll(),
  };
}
