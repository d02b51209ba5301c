// RX lists tab: what it is for, and what the state holds for it, until its editor comes.
import { type Page, factsPage, plural } from '../../ui';

const HOLDS = 'The 16 receive talk group lists that DMR channels listen with.';

export const listsPage = (): Page => factsPage('RX lists', HOLDS, ['rxg'], (st) => [plural(st.rxg.filter((l) => l.name || l.tgs.length).length, 'receive list') + ' in use of 16']);
