// "To a zone...": the nearest, the selected or the shown repeaters as channels of a new zone
// or at the end of one there is.
import { type EditorState, LIM, ascii } from '../../core';
import { addZone, insertRecs, uniqueZoneName } from '../../state';
import { commit, dialog, el, grouped, run, showTab, toast, undoAction, zoneOnShow } from '../../ui';
import { type RptRow, type Which, pickRows } from './rows';
import { rptRecs } from './to-zone';

export function toZoneDialog(st: EditorState, shown: readonly RptRow[], selected: readonly RptRow[], hidden: boolean): void {
  const where = !!st.where;
  let which: Which = selected.length > 1 ? 'sel' : where ? 'near' : 'all';
  let into: 'new' | 'add' = 'new';
  const radio = (group: string, on: boolean, disabled: boolean, pick: () => void): HTMLInputElement =>
    el('input', { type: 'radio', name: group, checked: on, disabled, onchange: pick });
  const nBox = el('input', { class: 'inp num-inp', type: 'text', value: '16', inputMode: 'numeric', 'aria-label': 'How many', disabled: !where });
  const nameBox = el('input', { class: 'inp', type: 'text', value: 'REPEATERS', maxLength: 16, 'aria-label': 'Zone name' });
  const zoneList = el('select', { class: 'inp', 'aria-label': 'Zone' },
    st.zones.map((z, i) => el('option', { value: String(i) }, `${z.name || 'Zone'} (${z.members.length})`)));
  const onView = zoneOnShow(st);
  zoneList.value = String(typeof onView === 'number' ? onView : 0);
  const rSel = radio('which', which === 'sel', false, () => { which = 'sel'; });
  const rNear = radio('which', which === 'near', !where, () => { which = 'near'; });
  const rAll = radio('which', which === 'all', false, () => { which = 'all'; });
  const rNew = radio('into', true, false, () => { into = 'new'; });
  const rAdd = radio('into', false, false, () => { into = 'add'; });
  nBox.addEventListener('focus', () => { if (where) { which = 'near'; rNear.checked = true; } });
  nameBox.addEventListener('focus', () => { into = 'new'; rNew.checked = true; });
  zoneList.addEventListener('focus', () => { into = 'add'; rAdd.checked = true; });
  const line = (...c: (Node | string | null)[]): HTMLElement => el('label', { class: 'choice' }, ...c);
  const muted = (t: string): HTMLElement => el('span', { class: 'muted' }, ' ' + t);
  const shownText = hidden ? `The ${grouped(shown.length)} ${shown.length === 1 ? 'one' : 'ones'} shown` : `All ${grouped(shown.length)}`;
  const body = el('div', { class: 'to-zone' },
    el('p', {}, 'Each repeater becomes a channel: its output as RX, its input as TX, its tone as the TX tone, in its own mode (FM, DMR, D-STAR...). One with no input listed becomes receive only. The list for the Repeaters zone stays as it is.'),
    el('fieldset', { class: 'choices' }, el('legend', {}, 'Which'),
      selected.length > 1 ? line(rSel, `The ${grouped(selected.length)} selected ${selected.length === 1 ? 'one' : 'ones'}`, muted('picked in the table')) : null,
      line(rNear, 'The nearest ', nBox, muted(where ? 'to your position' + (hidden ? ', among the shown ones' : '') : 'fill in your position first (above the table)')),
      line(rAll, shownText, muted((hidden ? 'what the filters above show' : 'the whole list') + (where ? ', nearest first' : '')))),
    el('fieldset', { class: 'choices' }, el('legend', {}, 'Into'),
      line(rNew, 'A new zone ', nameBox, muted('at the end of your zones')),
      st.zones.length ? line(rAdd, 'Add to ', zoneList, muted('at the end of that zone')) : null));

  const make = (): boolean => {
    let n = 0;
    if (which === 'near') {
      const t = nBox.value.trim();
      n = /^\d+$/.test(t) ? Number(t) : NaN;
      if (!(n >= 1 && n <= 1000)) {
        toast('The nearest how many? 1 to 1,000.', 'bad');
        return false;
      }
    }
    const { recs, out } = rptRecs(pickRows(which, shown, selected, n, where).map((x) => x.r));
    if (!recs.length) {
      toast('None of those is in a mode the radio has.', 'bad');
      return false;
    }
    if (Object.keys(st.recs).length + recs.length > LIM.recs) {
      toast(`That makes more than ${grouped(LIM.recs)} channels: choose fewer.`, 'bad');
      return false;
    }
    let next = st;
    let zi = Number(zoneList.value) || 0;
    if (into === 'new' || !st.zones.length) {
      if (st.zones.length >= LIM.zones) {
        toast(`The radio holds ${LIM.zones} zones.`, 'bad');
        return false;
      }
      const name = uniqueZoneName(st.zones.map((z) => z.name), ascii(nameBox.value.trim(), LIM.zoneName) || 'REPEATERS');
      next = addZone(st, name);
      zi = next.zones.length - 1;
    }
    next = insertRecs(next, zi, undefined, recs).state;
    const zone = next.zones[zi];
    commit(next, `Repeaters to ${zone?.name || 'a zone'}`);
    showTab('channels');
    run('showZone', zi);
    let msg = `${grouped(recs.length)} in ${zone?.name || 'the zone'}`;
    if (out) msg += `; ${grouped(out)} in a mode the radio doesn't have left out`;
    if (recs.some((r) => r.mode === 1)) msg += '. DMR ones need their color code and talk group';
    toast(msg + '.', 'ok', undoAction);
    return true;
  };
  dialog('Repeaters to a zone', body, [{ label: 'Cancel', look: 'ghost' }, { label: 'Make the channels', look: 'primary', action: make }], { wide: true });
}
