export { repeatersPage } from './page';
