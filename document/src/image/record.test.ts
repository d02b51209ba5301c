import { describe, it, expect } from 'vitest';
import { newRec } from '../core';
import type { Rec } from '../core';
import { decodeRec, encodeRec } from './record';
import { hex, unhex } from './bytes';

const bytesOf = (r: Rec): Uint8Array => {
  const b = new Uint8Array(40).fill(0xee);
  encodeRec(b, 0, r);
  return b;
};
const spaced = (s: string): string => s.replace(/\s+/g, '').toLowerCase();
const fields = ({ id: _id, ...rest }: Rec): Omit<Rec, 'id'> => rest;

describe('channel record bytes', () => {
  const worked: [string, Partial<Rec>, string][] = [
    [
      'WORLDWIDE',
      { name: 'WORLDWIDE', rx: 441_000_000, tx: 446_000_000, mode: 1, wide: true, group: true, cc: 1, ts: 1, tg: 91, rxg: 1 },
      '57 4F 52 4C 44 57 49 44 45 00 00 00 00 00 40 20 49 1A 80 6B 95 1A 00 00 00 00 03 01 01 00 5B 00 00 00 01 00 00 00 00 00',
    ],
    [
      'AIR GUARD',
      { name: 'AIR GUARD', rx: 121_500_000, tx: 0, mode: 100 },
      '41 49 52 20 47 55 41 52 44 00 00 00 00 00 60 F1 3D 07 00 00 00 00 00 00 00 00 07 00 01 00 00 00 00 00 00 00 00 00 00 00',
    ],
  ];
  it.each(worked)('writes %s byte for byte and reads it back', (_n, p, want) => {
    const r = newRec(p);
    const b = bytesOf(r);
    expect(hex(b)).toBe(spaced(want));
    expect(fields(decodeRec(b))).toEqual(fields(r));
  });

  it('writes the preserved bits and reads them back', () => {
    const r = newRec({ rx: 145_500_000, cc: 3, x: { f26: 0x80, f28: 0xa0, s35: [1, 2, 3, 4, 5] } });
    const b = bytesOf(r);
    expect(b[26]! & 0x80).toBe(0x80);
    expect(b[28]).toBe(0xa3);
    expect([...b.subarray(35)]).toEqual([1, 2, 3, 4, 5]);
    expect(decodeRec(b).x).toEqual({ f26: 0x80, f28: 0xa0, s35: [1, 2, 3, 4, 5] });
    // Only the preserved bits are taken from them.
    const spill = bytesOf(newRec({ cc: 3, wide: false, group: false, x: { f26: 0xff, f28: 0xff, s35: [0, 0, 0, 0, 0] } }));
    expect([spill[26], spill[28]]).toEqual([0x80, 0xe3]);
  });

  it('cleans and cuts the name, masks power and colour code, caps squelch and list', () => {
    const b = bytesOf(newRec({ name: 'Caf\u00e9 de la Gare!!', power: 7, cc: 0x1f, sq: 12, rxg: 40, ts: 1 }));
    expect(String.fromCharCode(...b.subarray(0, 14))).toBe('Cafe de la Gar');
    // Whole bytes: an unmasked power would set the skip bit, an unmasked colour code slot 2.
    expect([b[26], b[28], b[29], b[34]]).toEqual([0x33, 0x0f, 10, 16]);
  });

  it('writes AM as an FM record marked in byte 26, and an other mode as its own byte', () => {
    const am = bytesOf(newRec({ mode: 100 }));
    const ssb = bytesOf(newRec({ mode: 101 }));
    const other = bytesOf(newRec({ mode: 1009 }));
    expect([am[27], (am[26]! >> 2) & 3, ssb[27], (ssb[26]! >> 2) & 3, other[27]]).toEqual([0, 1, 0, 2, 9]);
    expect([decodeRec(am).mode, decodeRec(ssb).mode, decodeRec(other).mode]).toEqual([100, 101, 1009]);
  });

  const set = (changes: Record<number, number>): Uint8Array => {
    const b = bytesOf(newRec({ rx: 145_000_000 }));
    for (const [k, v] of Object.entries(changes)) b[Number(k)] = v;
    return b;
  };
  const decodeCases: [string, Record<number, number>, Partial<Rec>][] = [
    ['0xFF flags with mode byte 0', { 26: 0xff, 27: 0 }, { mode: 0, wide: true, group: true, power: 0, skip: false, x: undefined }],
    ['AM bits beside a digital mode byte', { 26: 0x04, 27: 1 }, { mode: 1 }],
    ['bits 2-3 both set', { 26: 0x0c, 27: 0 }, { mode: 0 }],
    ['mode byte 9', { 27: 9 }, { mode: 1009 }],
    ['erased mode byte', { 27: 0xff }, { mode: 1255 }],
    ['erased transmit frequency', { 18: 0xff, 19: 0xff, 20: 0xff, 21: 0xff }, { tx: 0 }],
    ['transmit frequency below 16 MHz', { 18: 0x10, 19: 0, 20: 0, 21: 0 }, { tx: 0 }],
    ['transmit frequency of exactly 16 MHz', { 18: 0x00, 19: 0x24, 20: 0xf4, 21: 0 }, { tx: 16_000_000 }],
    ['transmit frequency 1 Hz above 1300 MHz', { 18: 0x01, 19: 0x6d, 20: 0x7c, 21: 0x4d }, { tx: 0 }],
    ['erased tones and talk group', { 22: 0xff, 23: 0xff, 24: 0xff, 25: 0xff, 30: 0xff, 31: 0xff, 32: 0xff, 33: 0xff }, { rxTone: 0, txTone: 0, tg: 0 }],
    ['squelch and list out of range', { 29: 11, 34: 17 }, { sq: 0, rxg: 0 }],
    ['erased colour-code byte', { 28: 0xff }, { cc: 15, ts: 2, x: undefined }],
    ['slot 2, power 2, skip', { 28: 0x15, 26: 0x61 }, { cc: 5, ts: 2, power: 2, skip: true, wide: true, group: false }],
  ];
  it.each(decodeCases)('reads %s', (_n, changes, want) => {
    expect(decodeRec(set(changes))).toMatchObject(want);
  });

  it('gives each decoded record a new identifier', () => {
    const b = unhex('00'.repeat(40));
    expect(decodeRec(b).id).not.toBe(decodeRec(b).id);
  });
});
