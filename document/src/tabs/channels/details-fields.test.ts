import { describe, it, expect } from 'vitest';
import { newRec } from '../../core';
import { fm, stateOf } from '../../state/state.fixture';
import { detailFields, detailNotes } from './details-fields';
import { type View, viewRows } from './view';

const ZONE: View = { kind: 'zone', zi: 0 };
const dmr = newRec({ name: 'DMR', rx: 441e6, tx: 446e6, mode: 1, cc: 3 });
const st = stateOf({ Z: [fm('FM', 145.5, { rxTone: 885 }), dmr, newRec({ name: 'YSF', mode: 6 }), newRec({ mode: 1000 + 12 })] });
const rows = (at: number[], view: View = ZONE) => viewRows(st, view).filter((r) => at.includes(r.pos));
const shown = (at: number[], view?: View) => detailFields(st, view ?? ZONE, rows(at, view)).map((f) => [f.key, f.value]);

describe('the details of the selected channels', () => {
  it('shows a DMR and an FM channel\'s fields together, a value only where both agree, and no Offset for two', () => {
    expect(shown([0, 1])).toEqual([
      ['name', null], ['rx', null], ['tx', null], ['mode', null], ['wide', 1], ['rxTone', '88.5'], ['txTone', ''],
      ['cc', 3], ['ts', 1], ['tg', ''], ['group', 1], ['rxg', 0], ['power', 0], ['sq', 0], ['skip', false]]);
    expect(shown([1]).map(([k]) => k)).toContain('offset');
  });

  it('names the talk group field after the modes', () => {
    const label = (at: number[]) => detailFields(st, ZONE, rows(at)).find((f) => f.key === 'tg')?.label;
    expect([label([1]), label([1, 2]), label([2])]).toEqual(['TG / ID', 'TG / ID / DG-ID', 'DG-ID']);
  });

  it('sends the user to the Settings tab for the identity, each note once', () => {
    expect(detailNotes(ZONE, rows([0, 1, 2, 3]))).toEqual([
      'DMR sends your DMR ID (Settings tab). No talk group: the radio calls 9.',
      'YSF sends your callsign (Settings tab).',
      'A mode from a newer Quelta (12): kept as it is, 1.2 plays it as FM.',
    ]);
  });
});
