import { describe, it, expect } from 'vitest';
import { norm, colMap } from './columns';

describe('norm', () => {
  const cases: [string, string][] = [
    ['Offset_(MHz)', 'offset'],
    ['RX  MHz', 'rx mhz'],
    ['Duration (s)', 'duration'],
    ['RX Frequency (MHz)', 'rx frequency'],
    ['Power [W]', 'power'],
    ['Step ( kHz )', 'step'],
    ['  Channel_Name ', 'channel name'],
    ['Tone (Hz) x', 'tone x'],
    ['Width (wide)', 'width (wide)'],
  ];
  it.each(cases)('%j gives %j', (name, want) => expect(norm(name)).toBe(want));
});

describe('colMap', () => {
  const spec = {
    name: [/name|channel name/, /channel/],
    rx: [/rx|rx freq/, /frequency|freq/],
    tx: [/tx/],
    both: [/name/],
  };
  const cases: [string[], Record<string, number>][] = [
    [['Channel Name', 'Name', 'RX Freq (MHz)'], { name: 0, rx: 2, tx: -1, both: 1 }],
    [['Channel', 'Frequency', 'TX'], { name: 0, rx: 1, tx: 2, both: -1 }],
    // the first pattern decides even when a later one fits a column further left
    [['Channel', 'Freq', 'Name', 'RX'], { name: 2, rx: 3, tx: -1, both: 2 }],
    // whole names only: "rxtx" fits neither
    [['rxtx', 'Channel names'], { name: -1, rx: -1, tx: -1, both: -1 }],
    [[], { name: -1, rx: -1, tx: -1, both: -1 }],
  ];
  it.each(cases)('maps %j', (header, want) => {
    const m = colMap(header, spec);
    expect(m).toEqual(want);
    expect(Object.keys(m)).toEqual(Object.keys(spec));
  });
});
