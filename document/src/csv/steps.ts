// Long readings are generators that yield between parts of their work, so the page can
// draw and answer between them; `finish` (of the image module) runs one to its end at once.
export { finish } from '../image';
