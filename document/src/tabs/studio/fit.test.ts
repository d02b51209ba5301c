import { describe, expect, it } from 'vitest';
import { BOOT } from '../../boot';
import { bootInfo, fitRect } from './fit';

describe('fitting a picture to 240 x 320', () => {
  it.each([
    [480, 640, 'whole', { x: 0, y: 0, w: 240, h: 320 }],
    [480, 640, 'crop', { x: 0, y: 0, w: 240, h: 320 }],
    // bars at top and bottom: 240 x 180 drawn 70 pixels down
    [320, 240, 'whole', { x: 0, y: 70, w: 240, h: 180 }],
    // the sides lost: 426.7 wide, as much cut on each side
    [320, 240, 'crop', { x: -(320 * 4 / 3 - 240) / 2, y: 0, w: 320 * 4 / 3, h: 320 }],
    [100, 1000, 'whole', { x: 104, y: 0, w: 32, h: 320 }],
  ] as const)('%d x %d (%s)', (w, h, mode, want) => {
    const r = fitRect(w, h, mode);
    for (const k of ['x', 'y', 'w', 'h'] as const) expect(r[k]).toBeCloseTo(want[k], 6);
  });

  it('says the size and sectors of the radio\'s picture', () => {
    expect(bootInfo('cat.png', BOOT.SIZE)).toBe("cat.png: 240 x 320 in the radio's 65,536 colours, 150 KB, 38 flash sectors.");
    expect(bootInfo(undefined, 0)).toBe('No picture in the editor.');
  });
});
