import { describe, it, expect } from 'vitest';
import { exportRpt } from './export';
import { newRpt } from './record';

describe('exportRpt', () => {
  it('writes the header and one line per repeater, each ending with CR LF', () => {
    const text = exportRpt([
      newRpt({ name: 'Hill, "top"', rx: 146_940_000, tx: 146_340_000, tone: 885, lat: 51.477928, lon: -0.001476 }),
      newRpt({ name: 'Rx', rx: 446_006_250, tx: 0, tone: 0x8013, wide: false, mode: '' }),
    ]);
    expect(text).toBe(
      'Name,Output MHz,Input MHz,Tone,Latitude,Longitude,Wide,Mode\r\n' +
        '"Hill, ""top""",146.9400,146.3400,88.5,51.47793,-0.00148,W,FM\r\n' +
        'Rx,446.00625,,D023N,0.00000,0.00000,N,FM\r\n',
    );
  });

  it('writes only the header for an empty list', () => {
    expect(exportRpt([])).toBe('Name,Output MHz,Input MHz,Tone,Latitude,Longitude,Wide,Mode\r\n');
  });
});
