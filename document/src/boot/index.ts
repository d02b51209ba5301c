export { BOOT, bootFromPixels, pixelsFromBoot } from './picture';
export type { ScreenPixels } from './picture';
export { bootParts } from './parts';
export type { BootPart } from './parts';
