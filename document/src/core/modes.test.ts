import { describe, it, expect } from 'vitest';
import { MODES, applies, isAnalog, isModeValue, isRxOnlyMode, modeInfo, modeLabel } from './modes';

describe('modes', () => {
  it('knows which values are modes: the radio\'s 0-8, AM, SSB, and a mode byte 9-255 it does not know', () => {
    const cases: [number, boolean][] = [
      [0, true], [8, true], [9, false], [-1, false], [1.5, false], [99, false], [100, true], [101, true], [102, false],
      [1000, false], [1008, false], [1009, true], [1255, true], [1256, false], [NaN, false],
    ];
    expect(cases.map(([v]) => isModeValue(v))).toEqual(cases.map(([, ok]) => ok));
    for (const m of MODES) expect(isModeValue(m.v)).toBe(true);
  });

  it('lists the modes in menu order', () => {
    expect(MODES.map((m) => m.v)).toEqual([0, 100, 101, 1, 3, 2, 4, 5, 6, 7, 8]);
    expect(MODES.map((m) => m.label)).toEqual(['FM', 'AM', 'SSB', 'DMR', 'P25', 'NXDN', 'NXDN 9600', 'dPMR', 'YSF', 'M17', 'D-STAR']);
  });

  it('describes each mode', () => {
    const cases: [number, string, string, boolean, boolean, boolean][] = [
      // value, label, csv, receive only, analog, other
      [0, 'FM', 'FM', false, true, false],
      [100, 'AM', 'AM', true, true, false],
      [101, 'SSB', 'SSB', true, true, false],
      [1, 'DMR', 'DMR', false, false, false],
      [5, 'dPMR', 'dPMR', true, false, false],
      [1009, 'Other (9)', 'Other 9', false, true, true],
    ];
    for (const [v, label, csv, rxOnly, analog, other] of cases) {
      expect([v, modeLabel(v), modeInfo(v).csv, isRxOnlyMode(v), isAnalog(v), modeInfo(v).other])
        .toEqual([v, label, csv, rxOnly, analog, other]);
    }
  });

  it('tells which fields apply', () => {
    const cases: [string, number, string | undefined, boolean][] = [
      ['name', 100, undefined, true], ['sq', 5, undefined, true], ['skip', 1, undefined, true],
      ['tx', 0, undefined, true], ['tx', 100, undefined, false], ['power', 5, undefined, false], ['offset', 101, undefined, false],
      ['wide', 0, undefined, true], ['wide', 100, undefined, true], ['wide', 1, undefined, false], ['wide', 1009, undefined, true],
      ['rxTone', 0, undefined, true], ['txTone', 1009, undefined, true], ['rxTone', 100, undefined, false], ['rxTone', 1, undefined, false],
      ['cc', 1, undefined, true], ['cc', 0, undefined, false], ['rxg', 1, undefined, true], ['group', 6, undefined, false],
      ['tg', 1, undefined, true], ['tg', 6, undefined, true], ['tg', 3, undefined, false], ['id', 0, undefined, false],
      ['wide', 1, 'mem', true], ['offset', 1, 'mem', true], ['rxTone', 100, 'mem', true], ['sq', 0, 'mem', false], ['mode', 0, 'mem', false],
    ];
    for (const [key, mode, kind, yes] of cases) expect([key, mode, kind, applies(key, mode, kind)]).toEqual([key, mode, kind, yes]);
  });
});
