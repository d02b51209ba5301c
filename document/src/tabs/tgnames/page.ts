// Talk groups tab: what it is for, and what the state holds for it, until its editor comes.
import { type Page, factsPage, plural } from '../../ui';

const HOLDS = 'The names the radio shows for DMR, P25 and NXDN talk groups, in a table you edit like a spreadsheet.';

export const tgnamesPage = (): Page => factsPage('Talk groups', HOLDS, ['tgn'], (st) => [plural(st.tgn.length, 'talk group name')]);
