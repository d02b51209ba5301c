// The zone list at the left of the Channels tab: the user's zones with the
// radio's own around them, the zone actions, All channels and the Memories,
// the meters of what the radio holds; keys while it has the focus, renaming in
// place, and dragging zones and table rows onto it.
import { LIM, counts } from '../../core';
import type { EditorState } from '../../core';
import { type Problem, zoneChm } from '../../state';
import { type Removals, el, fill, grouped, problems } from '../../ui';
import type { Channels } from './channels';
import { radioDescription, radioOrder, radioTag } from './radio-zones';
import { ROWS_DRAG } from './table';
import type { View } from './view';
import { deleteZoneAt, dropKind, dropRows, dropZone, duplicateZoneAt, moveZoneBy, newZone, renameTo } from './zone-actions';

const ZONE_DRAG = 'application/x-quelta-zone';

export interface ZoneList {
  readonly el: HTMLElement;
  draw(full: boolean): void;
  /** Starts renaming the zone on view in its entry. */
  rename(): void;
}

/** The worst level of the problems naming each zone, and whether a Memories problem is an error. */
function marks(list: readonly Problem[]): { zones: Map<number, 'error' | 'warn'>; memError: boolean } {
  const zones = new Map<number, 'error' | 'warn'>();
  let memError = false;
  for (const p of list) {
    if (p.mem && p.level === 'error') memError = true;
    if (p.zone === undefined) continue;
    if (p.level === 'error') zones.set(p.zone, 'error');
    else if (!zones.has(p.zone)) zones.set(p.zone, 'warn');
  }
  return { zones, memError };
}

function meter(label: string, count: number, max: number): HTMLElement {
  const fill = Math.min(1, count / max);
  return el('div', { class: count > max ? 'meter over' : 'meter' },
    el('div', { class: 'meter-line' }, el('span', { class: 'meter-label' }, label), el('span', { class: 'meter-count' }, `${grouped(count)} / ${grouped(max)}`)),
    el('div', { class: 'meter-bar' }, el('div', { class: 'meter-fill', style: `width: ${(fill * 100).toFixed(1)}%` })));
}

export function zoneList(tab: Channels, own: Removals): ZoneList {
  const count = el('span', { class: 'zones-count' });
  const plus = el('button', { class: 'btn ghost icon-btn zones-add', type: 'button', title: 'New zone', 'aria-label': 'New zone' }, '+');
  const list = el('ol', { class: 'zone-list', tabIndex: 0, role: 'listbox', 'aria-label': 'Zones' });
  const fixed = el('ul', { class: 'zone-fixed' });
  const meters = el('div', { class: 'meters' });
  const btn = (icon: string, tip: string, go: () => void): HTMLButtonElement =>
    el('button', { class: 'btn ghost icon-btn', type: 'button', title: tip, 'aria-label': tip, onclick: go }, icon);
  const zi = (): number | null => (tab.view.kind === 'zone' ? tab.view.zi : null);
  let renaming: number | null = null;
  let draggingZone: number | null = null;
  let drawn: { zones: EditorState['zones']; mem: EditorState['mem']; roz: EditorState['roz']; problems: readonly Problem[]; view: View } | null = null;

  const showZone = (i: number): void => tab.show({ kind: 'zone', zi: i });
  const afterZoneStep = (): void => {
    draw(true);
    list.focus();
  };

  const startRename = (i: number): void => {
    if (!tab.st.zones[i]) return;
    if (zi() !== i) showZone(i);
    renaming = i;
    draw(true);
  };

  const rows = el('div', { class: 'zone-btns' },
    btn('\u270e', 'Rename (F2)', () => { const i = zi(); if (i !== null) startRename(i); }),
    btn('\u2750', 'Duplicate the zone', () => { const i = zi(); if (i !== null) tab.run(duplicateZoneAt(tab.st, i)); }),
    btn('\u2191', 'Move up (Alt+Up)', () => { const i = zi(); if (i !== null) tab.run(moveZoneBy(tab.st, i, -1)); }),
    btn('\u2193', 'Move down (Alt+Down)', () => { const i = zi(); if (i !== null) tab.run(moveZoneBy(tab.st, i, 1)); }),
    btn('\u2715', 'Delete the zone (Delete)', () => { const i = zi(); if (i !== null) tab.run(deleteZoneAt(tab.st, i)); }));

  plus.addEventListener('click', () => {
    if (tab.run(newZone(tab.st, tab.view))) {
      const i = zi();
      if (i !== null) startRename(i);
    }
  });

  /** The user's zone entry, or its rename box. */
  function zoneItem(st: EditorState, i: number, mark: 'error' | 'warn' | undefined): HTMLElement {
    const z = st.zones[i]!;
    const on = zi() === i;
    const li = el('li', { class: on ? 'zone on' : 'zone', role: 'option', 'aria-selected': String(on), 'data-zi': i, title: z.name || 'Zone', draggable: renaming !== i });
    if (renaming === i) {
      const box = el('input', { class: 'zone-rename', type: 'text', maxLength: LIM.zoneName, value: z.name, spellcheck: false, autocomplete: 'off', 'aria-label': 'Zone name' });
      let done = false;
      const end = (keep: boolean): void => {
        if (done) return;
        done = true;
        renaming = null;
        const step = keep ? renameTo(tab.st, i, box.value) : null;
        if (step) tab.run(step);
        draw(true);
        list.focus();
      };
      box.addEventListener('keydown', (e) => {
        e.stopPropagation();
        if (e.key === 'Enter') {
          e.preventDefault();
          end(true);
        } else if (e.key === 'Escape') {
          e.preventDefault();
          end(false);
        }
      });
      box.addEventListener('blur', () => end(true));
      li.append(box);
      queueMicrotask(() => {
        box.focus();
        box.select();
      });
      return li;
    }
    li.append(
      el('span', { class: mark ? `zone-mark ${mark}` : 'zone-mark', 'aria-hidden': 'true' }),
      el('span', { class: 'zone-name' }, z.name || 'Zone'));
    if (zoneChm(z)) li.append(el('span', { class: 'zone-chm', title: 'In channel mode' }, 'CH'));
    li.append(el('span', { class: 'zone-count' }, grouped(z.members.length)));
    return li;
  }

  function radioItem(st: EditorState, ri: number): HTMLElement {
    const z = st.roz[ri]!;
    const on = tab.view.kind === 'ro' && tab.view.ri === ri;
    const name = z.name || 'Zone';
    return el('li', {
      class: on ? 'zone ro on' : 'zone ro', role: 'option', 'aria-selected': String(on), 'data-ri': ri,
      title: `${name}: ${radioDescription(z)}. Read only; copy its channels to a zone of yours.`,
    }, el('span', { class: 'zone-lock', 'aria-hidden': 'true' }), el('span', { class: 'zone-name ro-name' }, name),
    el('span', { class: 'zone-tag' }, `${radioTag(z)} \u00b7 ${grouped(z.chans.length)}`));
  }

  /** Each zone's entry as last drawn, by the zone object: an unchanged zone keeps its element. */
  let items = new Map<object, { li: HTMLElement; i: number; mark: string | undefined; on: boolean }>();
  let sideKey = '';
  let radioLis = new Map<number, HTMLElement>();

  function draw(full: boolean): void {
    const st = tab.st;
    const list0 = problems();
    const v = tab.view;
    if (!full && drawn && drawn.zones === st.zones && drawn.mem === st.mem && drawn.roz === st.roz && drawn.problems === list0 && drawn.view === v) return;
    const viewChanged = !drawn || drawn.view !== v;
    const rebuild = full || !drawn || drawn.roz !== st.roz || renaming !== null;
    drawn = { zones: st.zones, mem: st.mem, roz: st.roz, problems: list0, view: v };
    const m = marks(list0);
    const order = radioOrder(st.roz);
    const had = list.contains(document.activeElement) && !(document.activeElement instanceof HTMLInputElement);
    const next = new Map<object, { li: HTMLElement; i: number; mark: string | undefined; on: boolean }>();
    const zoneLis = st.zones.map((z, i) => {
      const mark = m.zones.get(i);
      const on = zi() === i;
      const was = rebuild ? undefined : items.get(z);
      const item = was && was.i === i && was.mark === mark && was.on === on ? was : { li: zoneItem(st, i, mark), i, mark, on };
      next.set(z, item);
      return item.li;
    });
    items = next;
    if (rebuild || viewChanged) radioLis = new Map(st.roz.map((_, ri) => [ri, radioItem(st, ri)]));
    const radio = (ri: number): HTMLElement => radioLis.get(ri)!;
    const wanted = [...order.before.map(radio), ...zoneLis, ...order.after.map(radio)];
    const now = list.children;
    if (rebuild || wanted.length !== now.length || wanted.some((li, k) => now[k] !== li)) list.replaceChildren(...wanted);
    if (had && document.activeElement !== list) list.focus();
    count.textContent = `${grouped(st.zones.length)} / ${LIM.zones}`;
    const c = counts(st);
    const key = [v.kind, c.recs, c.mem, c.members, c.zones, m.memError].join();
    if (key !== sideKey) {
      sideKey = key;
      fill(fixed,
        el('li', { class: v.kind === 'all' ? 'fixed on' : 'fixed', 'data-fixed': 'all' },
          el('span', { class: 'zone-mark', 'aria-hidden': 'true' }), el('span', { class: 'fixed-name' }, 'All channels'), el('span', { class: 'fixed-count' }, grouped(c.recs))),
        el('li', { class: v.kind === 'mem' ? 'fixed on' : 'fixed', 'data-fixed': 'mem', title: 'The radio\'s 64 FM Memories (kept in its settings)' },
          el('span', { class: m.memError ? 'zone-mark error' : 'zone-mark', 'aria-hidden': 'true' }),
          el('span', { class: 'fixed-name' }, 'Memories'), el('span', { class: 'fixed-count' }, `${grouped(c.mem)} / ${LIM.memN}`)));
      fill(meters, meter('Channels', c.recs, LIM.recs), meter('Zone entries', c.members, LIM.members), meter('Zones', c.zones, LIM.zones));
    }
    const none = zi() === null;
    for (const b of rows.querySelectorAll('button')) b.disabled = none;
    if (viewChanged) list.querySelector('.zone.on')?.scrollIntoView({ block: 'nearest' });
  }

  // ---- choosing a view ----
  const itemOf = (t: EventTarget | null): HTMLElement | null => (t instanceof Element ? t.closest<HTMLElement>('li.zone, li.fixed') : null);
  list.addEventListener('click', (e) => {
    const li = itemOf(e.target);
    if (!li || e.target instanceof HTMLInputElement) return;
    if (li.dataset.zi !== undefined) {
      const i = Number(li.dataset.zi);
      if (zi() !== i) showZone(i);
    } else if (li.dataset.ri !== undefined) {
      tab.show({ kind: 'ro', ri: Number(li.dataset.ri) });
    }
    list.focus();
  });
  list.addEventListener('dblclick', (e) => {
    const li = itemOf(e.target);
    if (li?.dataset.zi !== undefined) startRename(Number(li.dataset.zi));
  });
  fixed.addEventListener('click', (e) => {
    const li = itemOf(e.target);
    if (li?.dataset.fixed === 'all') tab.show({ kind: 'all' });
    else if (li?.dataset.fixed === 'mem') tab.show({ kind: 'mem' });
  });

  // ---- keys ----
  list.addEventListener('keydown', (e) => {
    if (e.target !== list) return;
    const n = tab.st.zones.length;
    const i = zi();
    const done = (): void => {
      e.preventDefault();
      e.stopPropagation();
    };
    if ((e.key === 'ArrowDown' || e.key === 'ArrowUp') && e.altKey && !e.ctrlKey) {
      done();
      if (i !== null && tab.run(moveZoneBy(tab.st, i, e.key === 'ArrowUp' ? -1 : 1))) afterZoneStep();
    } else if ((e.key === 'ArrowDown' || e.key === 'ArrowUp') && !e.altKey && !e.ctrlKey && !e.metaKey) {
      done();
      const next = i === null ? 0 : Math.max(0, Math.min(n - 1, i + (e.key === 'ArrowDown' ? 1 : -1)));
      if (next !== i) showZone(next);
    } else if (e.key === 'F2') {
      done();
      if (i !== null) startRename(i);
    } else if (e.key === 'Delete') {
      done();
      if (i !== null && tab.run(deleteZoneAt(tab.st, i))) afterZoneStep();
    } else if (e.key === 'Enter' || e.key === 'ArrowRight') {
      done();
      tab.focusTable();
    }
  });

  // ---- dragging zones within the list, and rows onto zones ----
  const clearMarks = (): void => {
    for (const li of list.querySelectorAll('.drop-before, .drop-on')) li.classList.remove('drop-before', 'drop-on');
  };
  const target = (e: DragEvent): HTMLElement | null => {
    const li = itemOf(e.target);
    return li && li.dataset.zi !== undefined ? li : null;
  };
  list.addEventListener('dragstart', (e) => {
    const li = itemOf(e.target);
    if (li?.dataset.zi === undefined || !e.dataTransfer) return;
    draggingZone = Number(li.dataset.zi);
    e.dataTransfer.setData(ZONE_DRAG, li.dataset.zi);
    e.dataTransfer.effectAllowed = 'move';
  });
  list.addEventListener('dragend', () => {
    draggingZone = null;
    clearMarks();
  });
  list.addEventListener('dragover', (e) => {
    const li = target(e);
    const types = [...(e.dataTransfer?.types ?? [])];
    if (!li || !e.dataTransfer) return;
    if (draggingZone !== null && types.includes(ZONE_DRAG)) {
      e.preventDefault();
      e.dataTransfer.dropEffect = 'move';
      clearMarks();
      if (Number(li.dataset.zi) !== draggingZone) li.classList.add('drop-before');
    } else if (tab.dragged && types.includes(ROWS_DRAG)) {
      e.preventDefault();
      const kind = dropKind(tab.dragged.view, e.ctrlKey || e.metaKey, e.altKey);
      e.dataTransfer.dropEffect = kind === 'copy' ? 'copy' : kind === 'share' ? 'link' : 'move';
      clearMarks();
      li.classList.add('drop-on');
    }
  });
  list.addEventListener('dragleave', (e) => {
    const li = target(e);
    if (li && !(e.relatedTarget instanceof Node && li.contains(e.relatedTarget))) li.classList.remove('drop-before', 'drop-on');
  });
  list.addEventListener('drop', (e) => {
    const li = target(e);
    clearMarks();
    if (!li) return;
    e.preventDefault();
    const to = Number(li.dataset.zi);
    if (draggingZone !== null) {
      const from = draggingZone;
      draggingZone = null;
      const onView = zi();
      const step = dropZone(tab.st, from, to);
      if (!step) return;
      // A zone on view stays on view: the dragged one at its new place, another where it went.
      const viewed = onView === null ? null : tab.st.zones[onView]?.id;
      tab.run({ ...step, show: undefined });
      if (viewed !== null) {
        const at = tab.st.zones.findIndex((z) => z.id === viewed);
        if (at >= 0 && at !== onView) tab.show({ kind: 'zone', zi: at });
      }
      draw(true);
      return;
    }
    const dragged = tab.dragged;
    tab.dragged = null;
    if (!dragged) return;
    tab.run(dropRows(tab.st, dragged.view, dragged.rows, to, dropKind(dragged.view, e.ctrlKey || e.metaKey, e.altKey)));
  });

  const side = el('aside', { class: 'zones' },
    el('div', { class: 'zones-head' }, el('h3', { class: 'side-title' }, 'Zones'), count, plus),
    list, rows, fixed, meters);
  own.add(() => {
    renaming = null;
  });
  return {
    el: side,
    draw,
    rename() {
      const i = zi();
      if (i !== null) startRename(i);
    },
  };
}
