// Every tab's page, for `start`. A tab never imports another tab: what one tab
// asks of another goes through the command registry of `ui`.
import type { PageMakers } from '../ui';
import { channelsPage } from './channels';
import { tgnamesPage } from './tgnames';
import { listsPage } from './lists';
import { contactsPage } from './contacts';
import { repeatersPage } from './repeaters';
import { satellitesPage } from './satellites';
import { settingsPage } from './settings';
import { studioPage } from './studio';
import { radioPage } from './radio';
import { backupPage } from './backup';

export const PAGES: PageMakers = {
  channels: channelsPage,
  tgnames: tgnamesPage,
  lists: listsPage,
  contacts: contactsPage,
  repeaters: repeatersPage,
  satellites: satellitesPage,
  settings: settingsPage,
  studio: studioPage,
  radio: radioPage,
  backup: backupPage,
};
