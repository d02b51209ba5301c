export { radioPage } from './page';
