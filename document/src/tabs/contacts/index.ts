export { contactsPage } from './page';
