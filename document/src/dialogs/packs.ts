// Tools > Channel packs: ready zones to start from, the packs of the user's
// region first, each into a new zone of its own or all at the end of a zone.
import type { EditorState } from '../core';
import { type PacksInto, addPacks, packsInOrder } from '../ease';
import { commit, cur, dialog, el, plural, run, showTab, tabBuilt, toast, undoAction, zoneOnShow, type DialogHandle } from '../ui';

export const PACKS_INTRO = 'Ready zones to start from, each a click away.';
export const RX_ONLY_NOTE = 'The marine, air band and PMR446 channels and the satellite and APRS downlinks are receive only: '
  + 'the DM-32 isn\'t approved to transmit there.';
export const OWN_REPEATERS = 'Your own repeaters come from the Repeaters tab ("To a zone").';

/** A zone's name in the choice of where the packs go. */
const zoneLabel = (st: EditorState, zi: number, shown: number | undefined): string =>
  st.zones[zi]?.name || (zi === shown ? 'this zone' : 'Zone');

/** Adds the ticked packs; a failure keeps the dialog open (false), its sentence in a red toast. */
function go(ids: readonly string[], into: 'new' | string): boolean {
  const st = cur();
  const target: PacksInto = into === 'new' ? 'new' : st.zones.findIndex((z) => z.id === into);
  const out = addPacks(st, ids, target);
  if (out.state === st) {
    toast(out.message);
    return true;
  }
  commit(out.state, out.label);
  run('showZone', out.first);
  showTab('channels');
  toast(out.message, 'ok', undoAction);
  return true;
}

/** Opens "Channel packs"; null when a radio job's dialog is up. */
export function packsDialog(): DialogHandle | null {
  const st = cur();
  const packs = packsInOrder(st.where);
  const shown = zoneOnShow(st);
  const onShow = typeof shown === 'number' ? shown : undefined;

  const boxes = packs.map((p) => el('input', { type: 'checkbox', value: p.id, onchange: () => refresh() }));
  const list = el('ul', { class: 'pick-list' }, packs.map((p, i) => el('li', {},
    el('label', { class: 'pick' }, boxes[i],
      el('span', { class: 'pick-text' },
        el('span', { class: 'pick-head' }, el('strong', p.title), el('span', { class: 'pick-count' }, plural(p.chans.length, 'channel'))),
        el('span', { class: 'pick-more' }, p.text))))));

  const asNew = el('input', { type: 'radio', name: 'packs-into', value: 'new', checked: true });
  const toZone = el('input', { type: 'radio', name: 'packs-into', value: 'zone' });
  const zone = el('select', { class: 'pick-zone', 'aria-label': 'The zone to add to', onchange: () => { toZone.checked = true; } },
    st.zones.map((z, zi) => el('option', { value: z.id, selected: zi === (onShow ?? 0) }, zoneLabel(st, zi, onShow))));
  const into = el('fieldset', { class: 'pick-into' }, el('legend', 'Into'),
    el('label', { class: 'pick-line' }, asNew, 'A new zone for each', el('span', { class: 'hint' }, ' named as the pack (NOAA WX, MARINE...)')),
    el('label', { class: 'pick-line' }, toZone, 'Add to ', zone, el('span', { class: 'hint' }, ' at the end; channels it already has are left out')));

  const body = el('div', { class: 'packs' },
    // The Repeaters tab is named only once it is there to go to.
    el('p', PACKS_INTRO, ' ', RX_ONLY_NOTE, tabBuilt('repeaters') ? ` ${OWN_REPEATERS}` : ''),
    list, into);
  const ticked = (): string[] => boxes.filter((b) => b.checked).map((b) => b.value);
  const handle = dialog('Channel packs', body, [
    { label: 'Cancel' },
    { label: 'Add', look: 'primary', disabled: true, action: () => go(ticked(), toZone.checked ? zone.value : 'new') },
  ], { wide: true });
  if (!handle) return null;
  const add = handle.foot.querySelector<HTMLButtonElement>('.btn.primary');

  function refresh(): void {
    const n = ticked().length;
    if (!add) return;
    add.disabled = n === 0;
    add.textContent = n ? `Add ${plural(n, 'pack')}` : 'Add';
  }
  return handle;
}
