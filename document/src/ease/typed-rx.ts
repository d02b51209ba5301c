// What typing a receive frequency does to the transmit frequency: it follows
// the way it went before, and with Auto offset on a repeater output typed into
// a simplex FM channel gets the usual offset at once, with a note saying so.
import { LIM, fmtFreq } from '../core';
import type { Hz, Position, Rec } from '../core';
import { offsetWords, repeaterOffset } from './offsets';

/** Below this apart, a transmit frequency is an offset that moves with the receive frequency. */
const OFFSET_BELOW = 50_000_000;

export interface TypedRx {
  readonly tx: Hz;
  /** set when the usual repeater offset was added */
  readonly note?: string;
}

export interface TypedRxOptions {
  readonly where: Position | null | undefined;
  /** the Auto offset setting */
  readonly auto: boolean;
  /** the channel is a Memory */
  readonly mem?: boolean;
}

const inRange = (hz: Hz): boolean => hz >= LIM.rxMin && hz <= LIM.rxMax;

/** The new transmit frequency of channel `r` when `rx` is typed as its receive frequency. */
export function typedRx(r: Pick<Rec, 'rx' | 'tx' | 'mode'>, rx: Hz, o: TypedRxOptions): TypedRx {
  const simplex = !r.rx || r.tx === r.rx;
  let tx: Hz;
  if (simplex) tx = rx;
  else if (r.tx && Math.abs(r.tx - r.rx) < OFFSET_BELOW) tx = rx + (r.tx - r.rx);
  else tx = r.tx;
  if (tx && !inRange(tx)) tx = rx;

  if (simplex && (o.mem || r.mode === 0) && o.auto) {
    const offset = repeaterOffset(rx, o.where);
    if (offset && inRange(rx + offset)) {
      const note = `${fmtFreq(rx)} is in the repeater part of the band: offset ${offsetWords(offset)} added. `
        + 'Type simplex in Offset if it isn\'t a repeater (File > Auto offset turns this off).';
      return { tx: rx + offset, note };
    }
  }
  return { tx };
}
