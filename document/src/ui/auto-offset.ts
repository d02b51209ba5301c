// The File menu's Auto offset item: shows the setting and turns it over. The
// setting itself (kept in the browser's storage) belongs to the offset rules,
// which hand their getter and setter over at start.
import type { MenuItem } from './menu';
import { toast } from './toast';
import { notYet } from './not-yet';

export const AUTO_ON = 'Auto offset on: a repeater output typed into a simplex channel gets the usual offset.';
export const AUTO_OFF = 'Auto offset off: a frequency typed into a simplex channel stays simplex.';

let setting: { get: () => boolean; set: (on: boolean) => void } | null = null;

/** Hands the menu item the setting's getter and setter. */
export function useAutoOffset(get: () => boolean, set: (on: boolean) => void): void {
  setting = { get, set };
}

export const autoOffsetItem: MenuItem = {
  label: 'Auto offset for repeater frequencies',
  tip: () => (setting ? 'A repeater output typed into a simplex FM channel gets the usual offset (US band plan; Europe\'s from your position)'
    : notYet('give a repeater output typed into a simplex FM channel the usual offset')),
  key: () => (setting ? (setting.get() ? 'on' : 'off') : ''),
  enabled: () => setting !== null,
  run: () => {
    if (!setting) return;
    const on = !setting.get();
    setting.set(on);
    toast(on ? AUTO_ON : AUTO_OFF, 'ok');
  },
};
