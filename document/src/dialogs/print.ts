// Tools > Print or save as PDF: a title and the zones to print; the browser's
// print window then offers the printers and "Save as PDF".
import { SHEET_TITLE_MAX, sheetTitle, sheetTitlePreset } from '../ease';
import { cur, dialog, el, plural, toast, zoneOnShow, type DialogHandle } from '../ui';
import { printZones } from './print-sheet';

export const NO_ZONES = 'No zones to print yet.';
export const PRINT_INTRO = 'A sheet per zone: number, name, RX, offset, mode, tones and DMR settings.';
export const PRINT_HOW = 'In the print window, pick a printer or "Save as PDF".';
/** With more zones than this and one on show, only that one is ticked at first. */
const ALL_TICKED_UP_TO = 12;

/** Opens "Print or save as PDF", or says there is nothing to print; null when no dialog opened. */
export function printDialog(): DialogHandle | null {
  const st = cur();
  if (!st.zones.length) {
    toast(NO_ZONES);
    return null;
  }
  const shown = zoneOnShow(st);
  const only = st.zones.length > ALL_TICKED_UP_TO && typeof shown === 'number' ? shown : undefined;
  const title = el('input', { class: 'print-title', type: 'text', id: 'print-title', maxLength: SHEET_TITLE_MAX, value: sheetTitlePreset(st.ident) });
  const boxes = st.zones.map((_, zi) => el('input', { type: 'checkbox', checked: only === undefined || only === zi, onchange: () => refresh() }));
  const every = (on: boolean) => (): void => {
    for (const b of boxes) b.checked = on;
    refresh();
  };
  const body = el('div', { class: 'print' },
    el('p', PRINT_INTRO, ' ', PRINT_HOW),
    el('p', { class: 'field' }, el('label', { for: 'print-title' }, 'Title'), title),
    el('div', { class: 'pick-bar' }, el('strong', 'Zones'),
      el('button', { class: 'btn ghost small', type: 'button', onclick: every(true) }, 'All'),
      el('button', { class: 'btn ghost small', type: 'button', onclick: every(false) }, 'None')),
    el('ul', { class: 'pick-list print-zones' }, st.zones.map((z, zi) => el('li', {},
      el('label', { class: 'pick' }, boxes[zi],
        el('span', { class: 'pick-text' }, el('span', { class: 'pick-head' }, z.name || 'Zone',
          el('span', { class: 'pick-count' }, plural(z.members.length, 'channel')))))))));

  const go = (): boolean => {
    const chosen = boxes.flatMap((b, zi) => (b.checked ? [zi] : []));
    const text = sheetTitle(title.value);
    handle?.close();
    printZones(text, chosen);
    return true;
  };
  const handle = dialog('Print or save as PDF', body, [
    { label: 'Cancel' },
    { label: 'Print...', look: 'primary', action: go },
  ]);
  if (!handle) return null;
  const button = handle.foot.querySelector<HTMLButtonElement>('.btn.primary');

  function refresh(): void {
    if (button) button.disabled = !boxes.some((b) => b.checked);
  }
  refresh();
  return handle;
}
