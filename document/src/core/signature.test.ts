import { describe, it, expect } from 'vitest';
import { chanSig } from './signature';
import { newRec } from './records';
import type { Rec } from './records';

const fm = { rx: 145500000, tx: 145500000, mode: 0 };
const dmr = { rx: 439000000, tx: 431400000, mode: 1, tg: 91 };

describe('chanSig', () => {
  it('tells channels apart only by what applies to their mode', () => {
    const cases: [string, Partial<Rec>, Partial<Rec>, boolean][] = [
      // what differs, first record, second record, same signature
      ['name', { ...fm, name: 'A' }, { ...fm, name: 'B' }, true],
      ['cc on FM', { ...fm, cc: 1 }, { ...fm, cc: 7 }, true],
      ['power and squelch', { ...fm, power: 1, sq: 3 }, { ...fm, power: 3, sq: 0 }, true],
      ['tones on FM', { ...fm, rxTone: 885 }, { ...fm, rxTone: 0 }, false],
      ['width on FM', { ...fm, wide: true }, { ...fm, wide: false }, false],
      ['tones on AM', { ...fm, mode: 100, rxTone: 885, txTone: 885 }, { ...fm, mode: 100 }, true],
      ['tx on AM', { ...fm, mode: 100 }, { ...fm, mode: 100, tx: 0 }, true],
      ['mode', fm, { ...fm, mode: 100 }, false],
      ['rx', fm, { ...fm, rx: 145525000 }, false],
      ['rxg on DMR', { ...dmr, rxg: 0 }, { ...dmr, rxg: 2 }, false],
      ['cc on DMR', { ...dmr, cc: 1 }, { ...dmr, cc: 2 }, false],
      ['call type on DMR', { ...dmr, group: true }, { ...dmr, group: false }, false],
      ['tones on DMR', { ...dmr, rxTone: 885 }, dmr, true],
      ['width on DMR', { ...dmr, wide: false }, dmr, true],
      ['DG-ID on YSF', { ...fm, mode: 6, tg: 10 }, { ...fm, mode: 6, tg: 20 }, false],
      ['no DG-ID on YSF', { ...fm, mode: 6, tg: 0, cc: 3 }, { ...fm, mode: 6, tg: 0 }, true],
      ['tg on P25', { ...fm, mode: 3, tg: 5 }, { ...fm, mode: 3, tg: 6 }, true],
      ['tones on other 1009', { ...fm, mode: 1009, txTone: 885 }, { ...fm, mode: 1009 }, false],
    ];
    for (const [what, a, b, same] of cases) {
      expect([what, chanSig(newRec(a)) === chanSig(newRec(b))]).toEqual([what, same]);
    }
  });
});
