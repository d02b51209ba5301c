export { studioPage } from './page';
