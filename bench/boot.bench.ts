// The start-up picture converted both ways, and cut into the link's parts.
import { bootFromPixels, bootParts, pixelsFromBoot } from '../document/src/boot';
import { report, time } from './timing';

const px = new Uint8ClampedArray(240 * 320 * 4);
for (let i = 0; i < px.length; i++) px[i] = (i * 2654435761) >>> 24;
const bytes = bootFromPixels(px);

report('screen pixels to picture bytes (240 x 320)', time(() => bootFromPixels(px), 21));
report('picture bytes to screen pixels (240 x 320)', time(() => pixelsFromBoot(bytes), 21));
report('picture bytes to 152 parts of 1024 bytes', time(() => bootParts(bytes), 21));
