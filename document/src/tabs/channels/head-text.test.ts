import { describe, it, expect } from 'vitest';
import type { Problem } from '../../state';
import { fm, stateOf } from '../../state/state.fixture';
import { headLine, problemsButton, problemsShown } from './head-text';

const p = (level: Problem['level'], msg: string = level): Problem => ({ level, msg });

describe('the header line', () => {
  const st = { ...stateOf({ A: [fm('a', 145), fm('b', 146)], B: [] }), roz: [{ kind: 2, name: 'Near', tick: false, before: false, chans: [] }] };
  it.each([
    [{ kind: 'zone', zi: 0 } as const, 12, 3, true, '12 channels, 3 shown'],
    [{ kind: 'zone', zi: 0 } as const, 1, 1, false, '1 channel'],
    [{ kind: 'mem' } as const, 10, 10, false, '10 of 64. The radio\'s own FM channels, kept in its settings: after writing them, turn the radio off and on.'],
    [{ kind: 'all' } as const, 2, 2, false, '2 channels in 2 zones. Each once; a change shows in every zone that has it.'],
    [{ kind: 'ro', ri: 0 } as const, 4, 4, false, '4 channels. The repeaters nearest to you, from the radio\'s list: read only here and on the radio.'],
  ])('%j', (view, rows, shown, filtered, line) => expect(headLine(st, view, rows, shown, filtered)).toBe(line));
});

describe('the problems button', () => {
  it.each([
    [[], 'No problems', '', 'ok', 'No errors, 0 warnings. Errors stop a write to the radio.'],
    [[p('error')], '1 error', '1', 'err', '1 error, 0 warnings. Errors stop a write to the radio.'],
    [[p('error'), p('error'), p('error'), p('warn'), p('warn')], '3 errors, 2 warnings', '5', 'err', '3 errors, 2 warnings. Errors stop a write to the radio.'],
    [[p('warn')], '1 warning', '1', 'warn', 'No errors, 1 warning. Errors stop a write to the radio.'],
  ] as const)('%j', (list, text, short, look, tip) => expect(problemsButton(list)).toEqual({ text, short, look, tip }));

  it('lists at most 300, errors first', () => {
    const list = [...Array.from({ length: 301 }, (_, i) => p('warn', `w${i}`)), p('error', 'e')];
    const { shown, more } = problemsShown(list);
    expect([shown.length, shown[0]!.msg, shown[1]!.msg, more]).toEqual([300, 'e', 'w0', 2]);
  });
});
