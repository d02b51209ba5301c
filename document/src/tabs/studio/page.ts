// Studio tab: what it is for, and what the state holds for it, until its editor comes.
import { type Page, factsPage } from '../../ui';

const HOLDS = 'Theme, brightness, idle screen, start-up sound, the SK2 key and the start-up picture, fitted to the radio\'s 240 x 320 screen.';

export const studioPage = (): Page => factsPage('Studio', HOLDS, ['boot'], (st) =>
  [st.boot ? `Start-up picture: ${st.boot.name}` : 'No start-up picture']);
