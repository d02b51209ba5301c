export { backupPage } from './page';
