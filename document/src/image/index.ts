export { u16, u32, p16, p32, hex, unhex, txt, putTxt } from './bytes';
export type { Bytes } from './bytes';
