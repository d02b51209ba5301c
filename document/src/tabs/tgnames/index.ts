export { tgnamesPage } from './page';
