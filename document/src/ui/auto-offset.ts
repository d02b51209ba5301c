// The File menu's Auto offset item: shows the setting and turns it over.
import type { MenuItem } from './menu';

/** The item; it works once the offset rules are in. */
export const autoOffsetItem: MenuItem = {
  label: 'Auto offset for repeater frequencies',
  tip: 'A repeater output typed into a simplex FM channel gets the usual offset (US band plan; Europe\'s from your position)',
  enabled: () => false,
  run: () => undefined,
};
