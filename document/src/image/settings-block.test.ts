import { describe, it, expect } from 'vitest';
import { newRec } from '../core';
import type { Identity, Rec } from '../core';
import { SL, parseSettings, patchSettings } from './settings-block';
import { p16, p32, u32 } from './bytes';
import { rng as random } from '../../../tests/support/random';

const ID: Identity = {
  known: true, call: 'DL1ABC', ssid: 7, dmrId: 2621234, nxdnId: 100, nxdnTg: 200, nxdnRan: 3,
  p25Off: false, p25Nac: 0x293, p25Tg: 1,
};

/** A block the radio has saved (byte 4 is a row value, not 0xFF), else zeros. */
function saved(): Uint8Array {
  const b = new Uint8Array(SL.size);
  b[SL.v] = 0;
  return b;
}

const slotAt = (slot: number): number => SL.mem + SL.memsz * (slot - 1);

function putMemory(b: Uint8Array, slot: number, name: string, rx: number): void {
  const o = slotAt(slot);
  for (let i = 0; i < name.length; i++) b[o + i] = name.charCodeAt(i);
  p32(b, o + 12, rx);
  p32(b, o + 16, rx + 600000);
  p16(b, o + 20, 885);
  p16(b, o + 22, 0x8013);
  b[o + 24] = 1;
  b[o + 25] = 1;
}


const mem = (p: Partial<Rec>): Rec => newRec({ rx: 145500000, tx: 145500000, ...p });

describe('parseSettings', () => {
  it('reads a never-saved block as the radio runs it: P25 defaults and no Memories in erased slots', () => {
    const r = parseSettings(new Uint8Array(SL.size).fill(0xff));
    expect(r.ident).toMatchObject({ known: true, p25Off: true, p25Nac: 0x293, p25Tg: 1, call: '', ssid: 15 });
    expect(r.ident).toMatchObject({ nxdnId: 0, nxdnTg: 0, nxdnRan: 0, dmrId: 0xffffff });
    expect(r.mem).toEqual([]);
  });

  it('reads the P25 values of a saved block, NAC to 12 bits, and the defaults when all four bytes are zero', () => {
    const b = saved();
    expect(parseSettings(b).ident).toMatchObject({ p25Off: false, p25Nac: 0x293, p25Tg: 1 });
    b.set([0xf2, 0x94, 0x01, 0x2c], 24);
    expect(parseSettings(b).ident).toMatchObject({ p25Nac: 0x294, p25Tg: 300 });
  });

  it('packs Memories from slots 3 and 10 into a list of two', () => {
    const b = saved();
    putMemory(b, 3, 'REPEATER', 145600000);
    putMemory(b, 10, 'LOCAL', 446006250);
    const { mem: m } = parseSettings(b);
    expect(m.map((x) => [x.name, x.rx, x.tx, x.rxTone, x.txTone, x.wide])).toEqual([
      ['REPEATER', 145600000, 146200000, 885, 0x8013, true],
      ['LOCAL', 446006250, 446606250, 885, 0x8013, true],
    ]);
  });

  it('clears the top bit of name bytes, keeps printable ASCII and cuts to 11', () => {
    const b = saved();
    putMemory(b, 1, 'ABCDEFGHIJKL', 145000000);
    b[slotAt(1)] = 0xc1; // "A" with the top bit set
    b[slotAt(1) + 1] = 0x07;
    expect(parseSettings(b).mem[0]?.name).toBe('A?CDEFGHIJK');
  });

  it.each([
    ['dl1abc', 'DL1ABC'],
    ['DL-1 AB', 'DL1AB'],
    ['ABCDEFGHIJ', 'ABCDEFGHI'],
  ])('reads the stored callsign %s as %s', (stored, call) => {
    const b = saved();
    for (let i = 0; i < stored.length; i++) b[SL.call + i] = stored.charCodeAt(i);
    expect(parseSettings(b).ident.call).toBe(call);
  });

  it('reads out-of-range numbers as their fallbacks', () => {
    const b = saved();
    b[SL.ssid] = 16;
    p32(b, SL.dmr, 0xff123456);
    p16(b, SL.nxid, 65520);
    p16(b, SL.nxtg, 65519);
    b[SL.ran] = 64;
    expect(parseSettings(b).ident).toMatchObject({ ssid: 15, dmrId: 0x123456, nxdnId: 0, nxdnTg: 65519, nxdnRan: 0 });
  });

  it('never throws on a block of any length or content', () => {
    const seed = Date.now() % 100000;
    const rnd = random(seed);
    try {
      for (let k = 0; k < 300; k++) {
        const b = new Uint8Array(Math.floor(rnd() * 2400));
        for (let i = 0; i < b.length; i++) b[i] = rnd() < 0.3 ? 0xff : Math.floor(rnd() * 256);
        const r = parseSettings(b);
        expect(r.mem.length).toBeLessThanOrEqual(64);
        expect(r.ident.call).toMatch(/^[A-Z0-9]{0,9}$/);
      }
    } catch (e) {
      throw new Error(`seed ${seed}: ${String(e)}`);
    }
  });
});

describe('patchSettings', () => {
  it('leaves the P25 bytes of a never-saved block alone, whatever the identity holds', () => {
    const b = new Uint8Array(SL.size).fill(0xff);
    const out = patchSettings(b, { ...ID, p25Nac: 0x1234, p25Tg: 70000 }, null);
    expect([...out.subarray(24, 28)]).toEqual([0xff, 0xff, 0xff, 0xff]);
    expect(u32(out, SL.dmr)).toBe(2621234);
  });

  it.each([
    [[0, 0, 0, 0], 0x293, 1, [0, 0, 0, 0]],
    [[0, 0, 0, 0], 0x294, 1, [0x02, 0x94, 0x00, 0x01]],
    [[0, 0, 0, 0], 0x293, 2, [0x02, 0x93, 0x00, 0x02]],
    // only zero bytes already mean the radio's values: any others are overwritten
    [[0x01, 0x00, 0x00, 0x05], 0x293, 1, [0x02, 0x93, 0x00, 0x01]],
    [[0xff, 0xff, 0xff, 0xff], 0x293, 1, [0x02, 0x93, 0x00, 0x01]],
  ])('on a saved block with P25 bytes %j writes NAC %i, talk group %i as %j', (stored, p25Nac, p25Tg, bytes) => {
    const b = saved();
    b.set(stored, 24);
    const out = patchSettings(b, { ...ID, p25Nac, p25Tg }, null);
    expect([...out.subarray(24, 28)]).toEqual(bytes);
  });

  it('stores a callsign typed in small letters with a hyphen and a space in capitals only', () => {
    const b = saved();
    b.fill(0x55, SL.call, SL.call + 10);
    const out = patchSettings(b, { ...ID, call: 'dl1-ab c' }, null);
    expect([...out.subarray(SL.call, SL.call + 10)]).toEqual([...'DL1ABC'].map((c) => c.charCodeAt(0)).concat([0, 0, 0, 0]));
    expect(parseSettings(out).ident.call).toBe('DL1ABC');
  });

  it('writes Memories back packed into slots 1 and 2 and clears the rest', () => {
    const b = saved();
    putMemory(b, 3, 'REPEATER', 145600000);
    putMemory(b, 10, 'LOCAL', 446006250);
    const out = patchSettings(b, null, parseSettings(b).mem);
    expect(out[slotAt(1) + 25]).toBe(1);
    expect(out[slotAt(2) + 25]).toBe(1);
    expect(out.subarray(slotAt(3), SL.call).every((v) => v === 0)).toBe(true);
    expect(parseSettings(out).mem.map((m) => m.name)).toEqual(['REPEATER', 'LOCAL']);
  });

  it('gives an empty name "CH" and its slot number, cleans and cuts names to 11', () => {
    const out = patchSettings(saved(), null, [mem({ name: '' }), mem({ name: 'Café du Nord 2' })]);
    expect(parseSettings(out).mem.map((m) => m.name)).toEqual(['CH1', 'Cafe du Nor']);
  });

  it('accepts receive 145.5 MHz with transmit 0 and the band edges', () => {
    const list = [mem({ tx: 0 }), mem({ rx: 136e6, tx: 174e6 }), mem({ rx: 400e6, tx: 480e6 })];
    expect(parseSettings(patchSettings(saved(), null, list)).mem.map((m) => [m.rx, m.tx])).toEqual([
      [145500000, 0], [136e6, 174e6], [400e6, 480e6],
    ]);
  });

  it.each<[Partial<Identity> | null, Rec[] | null, string]>([
    [null, [mem({}), mem({ rx: 220e6 })], 'memory 2: RX 220.0000 MHz is outside 136-174 / 400-480'],
    [null, [mem({ rx: 0 })], 'memory 1: RX ? MHz is outside 136-174 / 400-480'],
    [null, [mem({ tx: 480000001 })], 'memory 1: TX 480.000001 MHz is outside 136-174 / 400-480'],
    [null, Array.from({ length: 65 }, () => mem({})), 'more than 64 memories'],
    [{ ssid: 16 }, null, 'SSID out of range'],
    [{ ssid: 1.5 }, null, 'SSID out of range'],
    [{ dmrId: 16777216 }, null, 'DMR ID out of range'],
    [{ nxdnId: 65520 }, null, 'NXDN ID out of range'],
    [{ nxdnTg: -1 }, null, 'NXDN talk group out of range'],
    [{ nxdnRan: 64 }, null, 'NXDN RAN out of range'],
    [{ p25Nac: 0x1000 }, null, 'P25 NAC out of range'],
    [{ p25Tg: 65536 }, null, 'P25 talk group out of range'],
  ])('refuses %j %# with its message and leaves the block untouched', (ident, list, msg) => {
    const b = saved();
    const before = b.slice();
    expect(() => patchSettings(b, ident ? { ...ID, ...ident } : null, list)).toThrow(msg);
    expect(b).toEqual(before);
  });

  it('counts a number field that is not a number as 0', () => {
    const odd = { ...ID, ssid: 'x' as unknown as number, dmrId: undefined as unknown as number };
    const out = patchSettings(saved(), odd, null);
    expect(parseSettings(out).ident).toMatchObject({ ssid: 0, dmrId: 0 });
  });

  it('refuses a block of another size', () => {
    expect(() => patchSettings(new Uint8Array(2119), ID, null)).toThrow('settings block of 2119 bytes: this tool knows layout 5 (2120)');
  });

  it('changes no byte but the identity, the Memories and the P25 codes, and never the given block', () => {
    const rnd = random(7);
    const b = Uint8Array.from({ length: SL.size }, () => Math.floor(rnd() * 256));
    b[SL.v] = 3;
    const before = b.slice();
    const out = patchSettings(b, { ...ID, p25Nac: 0x123, p25Tg: 9 }, [mem({ name: 'ONE' })]);
    expect(b).toEqual(before);
    // P25, Memories, callsign and SSID, DMR ID, NXDN ID, talk group and RAN; not 1843 nor the radio's own 1848-1855
    const mine: [number, number][] = [[24, 28], [SL.mem, SL.call], [SL.call, SL.ssid + 1], [SL.dmr, SL.dmr + 4], [SL.nxid, SL.x]];
    const ours = (i: number): boolean => mine.some(([s, e]) => i >= s && i < e);
    const changed = [...out.keys()].filter((i) => out[i] !== b[i] && !ours(i));
    expect(changed).toEqual([]);
    expect(parseSettings(out).ident).toMatchObject({ ...ID, p25Nac: 0x123, p25Tg: 9, p25Off: false });
  });
});
