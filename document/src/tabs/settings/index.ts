export { settingsPage } from './page';
