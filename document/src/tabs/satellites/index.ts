export { satellitesPage } from './page';
