import { describe, expect, it } from 'vitest';
import { readCapabilities, readGreeting, readHoldings, readStatus, versionIn } from './replies';

/** An 'I' payload: the name, settings size 2120, layout 5, a byte not read, flash id, cable. */
function greeting(name: string, length = 33): Uint8Array {
  const b = new Uint8Array(33);
  b.set(Uint8Array.from(name, (c) => c.charCodeAt(0)));
  b.set([0x48, 0x08, 5, 0xee, 0xef, 0x40, 0x18, 0x00, 4], 24);
  return b.slice(0, length);
}

describe('the greeting', () => {
  it('reads every field of a whole reply', () => {
    expect(readGreeting(greeting('QUELTA DM-32 v1.4.1'))).toEqual({
      name: 'QUELTA DM-32 v1.4.1', version: '1.4.1', settingsSize: 2120, layout: 5, flashId: 0x1840ef, cable: 4,
    });
  });

  it.each([
    [31, 0, 0],
    [32, 0x1840ef, 0],
    [33, 0x1840ef, 4],
  ])('a %i-byte reply gives flash id %i and cable %i', (length, flashId, cable) => {
    expect(readGreeting(greeting('QUELTA DM-32 1.2', length))).toMatchObject({ flashId, cable, settingsSize: 2120 });
  });

  it('reads missing bytes of a very short reply as 0', () => {
    expect(readGreeting(Uint8Array.from([0x51, 0x51]))).toEqual({ name: 'QQ', version: '', settingsSize: 0, layout: 0, flashId: 0, cable: 0 });
  });

  it('ends the name after 24 bytes when no zero byte ends it', () => {
    expect(readGreeting(greeting('QUELTA DM-32 1.6 ABCDEFGHIJ')).name).toBe('QUELTA DM-32 1.6 ABCDEFG');
  });

  it.each([
    ['QUELTA DM-32 v1.6', '1.6'],
    ['QUELTA DM-32 1.4.1 beta', '1.4.1'],
    ['QUELTA DM-32 v1.10.2.7', '1.10.2'],
    ['QUELTA DM-32', ''],
    ['QUELTA DM-32 v2', ''],
  ])('finds the version in %j: %j', (name, version) => {
    expect(versionIn(name)).toBe(version);
  });
});

describe('the holdings', () => {
  const n = Uint8Array.from([0x40, 0xe2, 0x01, 0, 0xff, 0xff, 0xff, 0xff, 9, 1, 1, 12, 1, 0b101]);

  it.each([
    [14, { channels: true, reads: true, zonesAll: false, hash: true }],
    [13, { channels: true, reads: false, zonesAll: false, hash: false }],
    [12, { channels: false, reads: false, zonesAll: false, hash: false }],
  ])('a %i-byte reply gives %j', (length, flags) => {
    expect(readCapabilities(n.slice(0, length))).toEqual({ ids: 123456, rpt: -1, zones: 12, ...flags });
  });

  it('reads what the radio holds', () => {
    expect(readHoldings(n)).toEqual({ ids: 123456, rpt: -1, sats: 9, satWeb: true, boot: true, zones: 12, channels: true });
    expect(readHoldings(Uint8Array.of(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2)).channels).toBe(false);
  });
});

describe('the status', () => {
  it('reads signed values and the flags', () => {
    const b = new Uint8Array(64);
    const v = new DataView(b.buffer);
    v.setUint32(0, 145_500_000, true);
    b[4] = 1;
    b[5] = 0b1011;
    b[6] = 11;
    v.setInt16(7, -73, true);
    v.setUint32(9, 3_100_001, true);
    v.setUint32(13, 91, true);
    b.set([0x4c, 0x4f, 0x43, 0x41, 0x4c], 17);
    b.set([0x4e, 0x30, 0x43, 0x41, 0x4c, 0x4c, 0x31], 33);
    v.setUint16(40, 7850, true);
    b[42] = 64;
    b[43] = 1;
    b[44] = 7;
    v.setInt32(45, -3_386_000, true);
    v.setInt32(49, 15_123_450, true);
    b[53] = 3;
    b[54] = 0;
    v.setUint32(55, 145_500_000, true);
    expect(readStatus(b)).toEqual({
      hz: 145_500_000, mode: 1, rx: true, tx: true, scan: false, am: true, level: 11, dbm: -73, src: 3_100_001, tg: 91,
      name: 'LOCAL', call: 'N0CALL1', mv: 7850, pct: 64, fix: true, sats: 7, lat: -33.86, lon: 151.2345, sq: 3, wide: false, txHz: 145_500_000,
    });
  });
});
