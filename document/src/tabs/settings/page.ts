// Settings tab: what it is for, and what the state holds for it, until its editor comes.
import { type Page, factsPage, plural } from '../../ui';

const HOLDS = 'The radio\'s identity (callsign and digital IDs) and every settings row of its firmware version.';

export const settingsPage = (): Page => factsPage('Settings', HOLDS, ['ident', 'setVer', 'setEdits'], (st) => [
  st.ident.call ? `Callsign ${st.ident.call}` : 'No callsign yet',
  `Settings rows for firmware ${st.setVer}`,
  plural(Object.keys(st.setEdits).length, 'settings row') + ' changed',
]);
