// A `Radio` whose commands go straight to the simulator, without the cable: each
// command tried as often as the link would try it, a reply taken only at the
// exact length asked for. For tests that walk a fault through every command of a
// long write, where the line's timing would only cost time; what the line itself
// does is tested on the rig.
import { readCapabilities, readGreeting, NoAnswer, Radio } from '../../../document/src/link';
import { SimRadio, type SimOptions } from './radio-sim';
import { VirtualClock } from './virtual-clock';

const ONE_TRY = new Set(['P', 'T', 'C', 'X']);

export interface Direct {
  readonly sim: SimRadio;
  readonly radio: Radio;
  /** Lines the radio logged. */
  readonly lines: string[];
}

/** A connected `Radio` on a simulator of the given generation, commands answered at once. */
export function direct(options: SimOptions = {}): Direct {
  const sim = new SimRadio(options);
  const lines: string[] = [];
  const radio = new Radio({ serial: undefined, clock: new VirtualClock(), log: (l) => lines.push(l) });
  radio.cmd = async (letter, payload = new Uint8Array(0), _ms = 1500, tries = 0, len = 0) => {
    const n = tries || (ONE_TRY.has(letter) ? 1 : 3);
    for (let t = 0; t < n; t++) {
      const b = sim.direct(letter, payload);
      if (b && (!len || b.length === len)) return b;
    }
    throw new NoAnswer(`the radio didn't answer (${letter})`);
  };
  const greeting = sim.direct('I');
  const holdings = sim.direct('N');
  radio.info = { ...readGreeting(greeting ?? new Uint8Array(0)), ...readCapabilities(holdings ?? new Uint8Array(0)) };
  return { sim, radio, lines };
}
