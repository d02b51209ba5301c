// The Channels tab: the zone list at the left; the header line, the toolbar,
// the channel table and the details panel to its right. It is updated after
// every change even while hidden, and each part redraws only what changed.
import { outside } from '../../jobs';
import { type Page, el, provide, removals, useOnShow } from '../../ui';
import { Channels } from './channels';
import { listenClipboard } from './clipboard';
import { detailsPanel } from './details';
import { channelTable } from './table';
import { workHead } from './work-head';
import { zoneList } from './zone-list';

export function channelsPage(): Page {
  const own = removals();
  const tab = new Channels();
  const grid = channelTable(tab);
  tab.grid = grid;
  const zones = zoneList(tab, own);
  const head = workHead(tab, own);
  const details = detailsPanel(tab, own);
  tab.parts = { zones: (full) => zones.draw(full), head: () => head.draw(), details: () => details.draw() };

  own.add(
    () => grid.destroy(),
    provide('firstZone', () => tab.show({ kind: 'zone', zi: 0 })),
    provide('showZone', (zi) => tab.show({ kind: 'zone', zi: Math.max(0, Math.min(zi, tab.st.zones.length - 1)) })),
    listenClipboard(document, {
      active: () => tab.tableActive(),
      copy: () => tab.copy(),
      cut: () => tab.cut(),
      paste: (text) => tab.paste(text),
    }),
  );
  // A RadioID list coming in names the private calls it knows.
  own.add(outside.listen(() => {
    if (!page.hidden) grid.refresh();
  }));
  useOnShow(() => tab.onShow());
  own.add(() => useOnShow(() => undefined));

  const page = el('section', { class: 'channels' }, zones.el,
    el('div', { class: 'work' }, head.head, head.toolbar, el('div', { class: 'table-box' }, grid.el), details.el));

  return {
    el: page,
    always: true,
    update(st, prev) {
      if (prev !== null && st === prev) return;
      // Hidden, the tab only follows the state; showing it draws it afresh.
      if (page.hidden) tab.follow(st);
      else tab.update(st, prev === null);
    },
    search() {
      head.search();
      return true;
    },
    jump: (p) => tab.jump(p),
    destroy: () => own.removeAll(),
  };
}
