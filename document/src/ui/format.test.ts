import { describe, it, expect } from 'vitest';
import { clock, plural, safeName, stamp, whenText } from './format';

describe('plural', () => {
  const cases: [[number, string, string?], string][] = [
    [[1, 'memory', 'memories'], '1 memory'],
    [[3, 'memory', 'memories'], '3 memories'],
    [[1204, 'channel'], '1,204 channels'],
    [[0, 'zone'], '0 zones'],
    [[1, 'channel'], '1 channel'],
  ];
  it.each(cases)('%j gives %s', ([n, word, words], want) => {
    // The grouping sign is the locale's own.
    expect(plural(n, word, words)).toBe(want.replace(',', (1204).toLocaleString().charAt(1)));
  });
});

describe('safeName', () => {
  const cases: [string, string][] = [
    ['70cm / FM #1', '70cm-FM-1'],
    ['Fire/EMS: North', 'FireEMS-North'],
    ['', 'zone'],
    ['  ***  ', 'zone'],
    ['GMRS  RPT_20', 'GMRS-RPT_20'],
    ['Über-Zone: 2m', 'Über-Zone-2m'],
  ];
  it.each(cases)('%j gives %j', (text, want) => {
    expect(safeName(text)).toBe(want);
  });
});

/** Runs `fn` with the local time zone set to `zone`, so local and UTC days differ. */
function inZone<T>(zone: string, fn: () => T): T {
  const was = process.env.TZ;
  process.env.TZ = zone;
  try {
    return fn();
  } finally {
    if (was === undefined) delete process.env.TZ;
    else process.env.TZ = was;
  }
}

describe('dates and times', () => {
  const stamps: [zone: string, at: number, want: string][] = [
    ['Pacific/Kiritimati', Date.UTC(2024, 0, 5, 23, 59), '2024-01-05'], // locally the 6th
    ['Pacific/Honolulu', Date.UTC(2024, 11, 31, 0, 0), '2024-12-31'], // locally the 30th
  ];
  it.each(stamps)('stamps the UTC date, whatever the local day is (%s)', (zone, at, want) => {
    expect(inZone(zone, () => stamp(new Date(at)))).toBe(want);
  });
  it('gives the local clock as HH:MM:SS', () => {
    inZone('Asia/Kolkata', () => {
      expect(clock(new Date(2024, 2, 9, 7, 5, 3))).toBe('07:05:03');
      expect(clock(new Date(2024, 2, 9, 23, 59, 59))).toBe('23:59:59');
    });
  });
  it('writes a time as the short month and day, then hour and minute', () => {
    const at = new Date(2024, 2, 9, 7, 5);
    const day = at.toLocaleDateString(undefined, { month: 'short', day: 'numeric' });
    const hm = at.toLocaleTimeString(undefined, { hour: '2-digit', minute: '2-digit' });
    expect(whenText(at.getTime())).toBe(`${day}, ${hm}`);
    expect(whenText(at)).toMatch(/9, .*0?7.05/);
  });
});
