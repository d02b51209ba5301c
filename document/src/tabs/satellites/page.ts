// Satellites tab: what it is for, and what the state holds for it, until its editor comes.
import { type Page, factsPage, plural } from '../../ui';

const HOLDS = 'The list of the radio\'s SAT app: up to 10 satellites with their orbital elements, and the coming passes over your position.';

export const satellitesPage = (): Page => factsPage('Satellites', HOLDS, ['sats'], (st) => [plural(st.sats.length, 'satellite')]);
