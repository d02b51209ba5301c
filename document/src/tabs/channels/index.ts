export { channelsPage } from './page';
