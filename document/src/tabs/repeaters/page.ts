// Repeaters tab: what it is for, and what the state holds for it, until its editor comes.
import { type Page, factsPage, plural } from '../../ui';

const HOLDS = 'The repeater list of the radio\'s Repeaters zone and REPEAT app: import, filter by band, mode and distance, edit, and turn repeaters into a zone.';

export const repeatersPage = (): Page => factsPage('Repeaters', HOLDS, ['rpt'], (st) => [plural(st.rpt.length, 'repeater')]);
