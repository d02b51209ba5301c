export { listsPage } from './page';
