import { describe, expect, it } from 'vitest';
import type { Position, Rec } from '../core';
import { typedRx } from '.';

type Chan = Pick<Rec, 'rx' | 'tx' | 'mode'>;
const NEW: Chan = { rx: 0, tx: 0, mode: 0 };
const simplex = (hz: number, mode = 0): Chan => ({ rx: hz, tx: hz, mode });
const GERMANY: Position = { lat: 50, lon: 8 };
const JAPAN: Position = { lat: 35, lon: 139 };
const on = { where: undefined, auto: true };

describe('typedRx', () => {
  it('adds the usual offset to a new FM channel, with the note', () => {
    expect(typedRx(NEW, 146_940_000, on)).toEqual({
      tx: 146_340_000,
      note: '146.9400 is in the repeater part of the band: offset \u2212600 kHz added. Type simplex in Offset if it isn\'t a repeater (File > Auto offset turns this off).',
    });
  });

  // [what, channel, typed RX, position, auto, memory, resulting TX, offset added]
  const cases: [string, Chan, number, Position | undefined, boolean, boolean, number, boolean][] = [
    ['147.12 up', NEW, 147_120_000, undefined, true, false, 147_720_000, true],
    ['146.52 simplex', NEW, 146_520_000, undefined, true, false, 146_520_000, false],
    ['443.5 +5 MHz', simplex(146_520_000), 443_500_000, undefined, true, false, 448_500_000, true],
    ['224.5 -1.6 MHz', NEW, 224_500_000, undefined, true, false, 222_900_000, true],
    ['Germany 145.6', NEW, 145_600_000, GERMANY, true, false, 145_000_000, true],
    ['Germany 439.1', NEW, 439_100_000, GERMANY, true, false, 431_500_000, true],
    ['Germany 146.94', NEW, 146_940_000, GERMANY, true, false, 146_940_000, false],
    ['Japan 146.94', NEW, 146_940_000, JAPAN, true, false, 146_940_000, false],
    ['0, 0 as no position', NEW, 146_940_000, { lat: 0, lon: 0 }, true, false, 146_340_000, true],
    ['Auto offset off', NEW, 146_940_000, undefined, false, false, 146_940_000, false],
    ['a DMR channel', simplex(441_000_000, 1), 146_940_000, undefined, true, false, 146_940_000, false],
    ['a Memory', simplex(145_500_000), 146_940_000, undefined, true, true, 146_340_000, true],
    ['a channel with an offset keeps it', { rx: 442_100_000, tx: 447_100_000, mode: 0 }, 443_100_000, undefined, true, false, 448_100_000, false],
    ['a receive-only channel stays so', { rx: 162_550_000, tx: 0, mode: 0 }, 146_940_000, undefined, true, false, 0, false],
    ['a split of 50 MHz keeps its TX', { rx: 145_800_000, tx: 437_800_000, mode: 0 }, 145_825_000, undefined, true, false, 437_800_000, false],
    ['an offset leaving the range becomes simplex', { rx: 100_000_000, tx: 84_000_000, mode: 0 }, 30_000_000, undefined, true, false, 30_000_000, false],
  ];
  it.each(cases)('%s', (_, r, rx, where, auto, mem, tx, added) => {
    const got = typedRx(r, rx, { where, auto, mem });
    expect(got.tx).toBe(tx);
    expect(got.note !== undefined).toBe(added);
  });
});
