import { describe, expect, it } from 'vitest';
import { readPosition } from './position-box';

describe('reading the position boxes', () => {
  it.each([
    ['40.7128', '-74.0060', { at: { lat: 40.7128, lon: -74.006 } }],
    ['51,123456', '-0,0000049', { at: { lat: 51.12346, lon: 0 } }],
    ['-90', '180', { at: { lat: -90, lon: 180 } }],
    ['90.1', '10', { bad: 'range' }],
    ['north', '10', { bad: 'range' }],
    ['45', '', { bad: 'empty' }],
    ['', '', { bad: 'empty' }],
  ])('%j, %j', (lat, lon, want) => {
    expect(readPosition(lat, lon)).toEqual(want);
  });
});
