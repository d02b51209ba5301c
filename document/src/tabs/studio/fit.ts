// Where a picture goes on the radio's 240 x 320 screen: scaled to fit inside it
// (black bars) or to cover it (the overflow cropped), centred either way.
import { BOOT } from '../../boot';

export type FitMode = 'crop' | 'whole';

export interface Placed {
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
}

/** The rectangle a `width` x `height` picture is drawn in; edges outside the screen are cropped. */
export function fitRect(width: number, height: number, mode: FitMode): Placed {
  const sx = BOOT.W / width;
  const sy = BOOT.H / height;
  const s = mode === 'whole' ? Math.min(sx, sy) : Math.max(sx, sy);
  const w = width * s;
  const h = height * s;
  return { x: (BOOT.W - w) / 2, y: (BOOT.H - h) / 2, w, h };
}

/** The info line under the preview. */
export function bootInfo(name: string | undefined, bytes: number): string {
  if (name === undefined) return 'No picture in the editor.';
  return name + ": 240 x 320 in the radio's 65,536 colours, " + Math.round(bytes / 1024) + ' KB, ' + Math.ceil(bytes / 4096) + ' flash sectors.';
}
