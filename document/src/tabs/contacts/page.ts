// Contacts tab: what it is for, and what the state holds for it, until its editor comes.
import { type Page, factsPage, plural } from '../../ui';

const HOLDS = 'Your own contacts and the RadioID list, which together make the radio\'s DMR ID database.';

export const contactsPage = (): Page => factsPage('Contacts', HOLDS, ['own'], (st) => [plural(st.own.length, 'contact') + ' of your own']);
