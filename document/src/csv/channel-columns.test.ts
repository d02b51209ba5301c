import { describe, it, expect } from 'vitest';
import { CH_COLS, CH_ROLES, blankMap, giveRole, swapRxTx, type ChColMap } from './channel-columns';
import { colMap } from './columns';

const map = (p: Partial<ChColMap>): ChColMap => ({ ...blankMap(), ...p });

describe('channel columns', () => {
  it('offers every role but the name-only ones, after "Not used"', () => {
    expect(CH_ROLES[0]).toEqual({ role: '', label: 'Not used' });
    const offered = new Set(CH_ROLES.map((r) => r.role));
    expect(Object.keys(CH_COLS).filter((r) => !offered.has(r as never))).toEqual(['callsign', 'call', 'place']);
  });

  it('matches the names spreadsheets and tools use', () => {
    const m = colMap(['TX Frequency (MHz)', 'Receive Frequency', 'CTCSS/DCS Encode', 'DG-ID', 'TG / ID', 'Colour Code', 'Forbid TX'], CH_COLS);
    expect([m.tx, m.rx, m.txTone, m.dgid, m.tg, m.cc, m.rxOnly]).toEqual([0, 1, 2, 3, 4, 5, 6]);
  });

  it('gives a column one role, taking it from the column that had it', () => {
    const m = map({ rx: 0, tx: 1, name: 2, call: 2 });
    expect(giveRole(m, 1, 'rx')).toEqual(map({ rx: 1, name: 2, call: 2 }));
    expect(giveRole(m, 2, 'comment')).toEqual(map({ rx: 0, tx: 1, comment: 2 }));
    expect(giveRole(m, 0, '')).toEqual(map({ tx: 1, name: 2, call: 2 }));
    expect(m).toEqual(map({ rx: 0, tx: 1, name: 2, call: 2 }));
  });

  it('swaps the receive and transmit columns', () => {
    expect(swapRxTx(map({ rx: 3, tx: 4, name: 0 }))).toEqual(map({ rx: 4, tx: 3, name: 0 }));
    expect(swapRxTx(swapRxTx(map({ rx: 3, tx: 4 })))).toEqual(map({ rx: 3, tx: 4 }));
  });
});
