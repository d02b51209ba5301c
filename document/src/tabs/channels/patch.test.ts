import { describe, it, expect } from 'vitest';
import { newRec } from '../../core';
import type { Rec } from '../../core';
import type { EditValue } from '../../grid';
import { type EditContext, patchFor } from './patch';

const MHZ = 1e6;
const ctx = (p: Partial<EditContext> = {}): EditContext => ({ st: { own: [{ id: 3106000, call: 'W1AW', name: 'ARRL' }], where: undefined }, mem: false, auto: true, ...p });
const fmRec = (rx: number, tx = rx, p: Partial<Rec> = {}): Rec => newRec({ rx: Math.round(rx * MHZ), tx: Math.round(tx * MHZ), ...p });
const DMR = 1;
const YSF = 6;

describe('a value typed into a field', () => {
  const accepted: [what: string, key: string, value: EditValue, r: Rec, change: Partial<Rec>, c?: Partial<EditContext>][] = [
    ['a name is cleaned and cut to 14', 'name', '  Caf\u00e9 repeater north  ', newRec(), { name: 'Cafe repeater ' }],
    ['a Memory\'s name is cut to 11', 'name', 'Long memory name', newRec(), { name: 'Long memory' }, { mem: true }],
    ['RX 146.94 on a new FM channel gets the usual offset', 'rx', '146.94', newRec(), { rx: 146.94 * MHZ, tx: 146.34 * MHZ }],
    ['RX 146.94 with Auto offset off stays simplex', 'rx', '146.94', newRec(), { rx: 146.94 * MHZ, tx: 146.94 * MHZ }, { auto: false }],
    ['RX on a DMR channel gets no offset', 'rx', '146.94', newRec({ mode: DMR }), { rx: 146.94 * MHZ, tx: 146.94 * MHZ }],
    ['RX 442.1 to 443.1 moves TX 447.1 to 448.1', 'rx', '443.100', fmRec(442.1, 447.1), { rx: 443.1 * MHZ, tx: 448.1 * MHZ }],
    ['RX on a receive-only channel keeps TX off', 'rx', '443.1', fmRec(442.1, 0), { rx: 443.1 * MHZ, tx: 0 }],
    ['RX in kHz', 'rx', '146520', newRec({ mode: DMR }), { rx: 146.52 * MHZ, tx: 146.52 * MHZ }],
    ['TX blank is simplex', 'tx', '', fmRec(145.5, 145.0), { tx: 145.5 * MHZ }],
    ['TX "off" is receive only', 'tx', 'off', fmRec(145.5), { tx: 0 }],
    ['TX "-0.6" is an offset below RX', 'tx', '-0.6', fmRec(145.5), { tx: 144.9 * MHZ }],
    ['TX a frequency', 'tx', '144.9', fmRec(145.5), { tx: 144.9 * MHZ }],
    ['Offset "simplex"', 'offset', 'simplex', fmRec(146.94, 146.34), { tx: 146.94 * MHZ }],
    ['Offset "+600"', 'offset', '+600', fmRec(146.94), { tx: 147.54 * MHZ }],
    ['Offset "off"', 'offset', 'off', fmRec(146.94), { tx: 0 }],
    ['Offset "+60 MHz", a split as the editor shows it', 'offset', '+60 MHz', fmRec(100), { tx: 160 * MHZ }],
    ['Mode DMR to YSF clears talk group 3100', 'mode', YSF, newRec({ mode: DMR, tg: 3100 }), { mode: YSF, tg: 0 }],
    ['Mode DMR to YSF clears talk group 91 too: a talk group is no DG-ID', 'mode', YSF, newRec({ mode: DMR, tg: 91 }), { mode: YSF, tg: 0 }],
    ['Mode YSF to DMR clears the DG-ID', 'mode', DMR, newRec({ mode: YSF, tg: 12 }), { mode: DMR, tg: 0 }],
    ['Mode DMR to FM keeps the talk group', 'mode', 0, newRec({ mode: DMR, tg: 91 }), { mode: 0 }],
    ['Width narrow', 'wide', 0, newRec(), { wide: false }],
    ['RX tone "88,5"', 'rxTone', '88,5', newRec(), { rxTone: 885 }],
    ['TX tone "D023I"', 'txTone', 'D023I', newRec(), { txTone: 0x8000 + 0o23 + 0x4000 }],
    ['TX tone blank is none', 'txTone', '', newRec({ txTone: 885 }), { txTone: 0 }],
    ['CC clamped to 15', 'cc', 99, newRec({ mode: DMR }), { cc: 15 }],
    ['TS anything but 2 is 1', 'ts', 7, newRec({ mode: DMR, ts: 2 }), { ts: 1 }],
    ['TG "Worldwide" sets 91 and a group call', 'tg', 'Worldwide', newRec({ mode: DMR, group: false }), { tg: 91, group: true }],
    ['TG a contact\'s callsign in any case sets its ID and a private call', 'tg', 'w1aw', newRec({ mode: DMR }), { tg: 3106000, group: false }],
    ['TG digits', 'tg', '3100', newRec({ mode: DMR }), { tg: 3100 }],
    ['TG blank is none', 'tg', '', newRec({ mode: DMR, tg: 91 }), { tg: 0 }],
    ['DG-ID 1-99 on YSF', 'tg', '42', newRec({ mode: YSF }), { tg: 42 }],
    ['Call private', 'group', 0, newRec({ mode: DMR }), { group: false }],
    ['RX list clamped to 16', 'rxg', 40, newRec({ mode: DMR }), { rxg: 16 }],
    ['Power clamped to 3', 'power', 9, newRec(), { power: 3 }],
    ['SQ clamped to 10', 'sq', 11, newRec(), { sq: 10 }],
    ['Skip ticked', 'skip', true, newRec(), { skip: true }],
  ];
  it.each(accepted)('%s', (_, key, value, r, change, c) => {
    expect(patchFor(key, value, r, ctx(c)).patch).toEqual(change);
  });

  it('says so when the usual offset was added', () => {
    expect(patchFor('rx', '146.94', newRec(), ctx()).note).toBe(
      '146.9400 is in the repeater part of the band: offset \u2212600 kHz added. Type simplex in Offset if it isn\'t a repeater (File > Auto offset turns this off).');
    expect(patchFor('rx', '146.52', newRec(), ctx()).note).toBeUndefined();
  });

  const refused: [key: string, value: EditValue, message: string, r: Rec, c?: Partial<EditContext>][] = [
    ['rx', 'abc', 'RX: a frequency in MHz, like 146.52', newRec()],
    ['rx', '0', 'RX: a frequency in MHz, like 146.52', newRec()],
    ['rx', '', 'RX: a frequency in MHz, like 146.52', newRec()],
    ['rx', '1400', 'RX: the radio receives 16-1300 MHz', newRec()],
    ['tx', 'abc', 'TX: a frequency, +0.6 / -5 for an offset, blank for simplex, off for receive only', fmRec(145.5)],
    ['tx', '-200', 'TX: 16-1300 MHz', fmRec(145.5)],
    ['offset', 'lots', 'Offset: +600 (kHz), -5 (MHz), simplex, or off for receive only', fmRec(145.5)],
    ['offset', '-140 MHz', 'Offset: that puts TX at 5.5000 MHz, outside 16-1300 MHz', fmRec(145.5)],
    ['rxTone', '300', 'tone "300": use 88.5, D023N or D023I', newRec()],
    ['tg', '100', 'DG-ID: 1-99, or empty for the radio\'s', newRec({ mode: YSF })],
    ['tg', 'abc', 'DG-ID: 1-99, or empty for the radio\'s', newRec({ mode: YSF })],
    ['tg', '16777216', 'TG / ID: 1-16777215', newRec({ mode: DMR })],
    ['tg', 'Nowhere', 'TG / ID: a number, like 91', newRec({ mode: DMR })],
  ];
  it.each(refused)('%s %j is refused: %s', (key, value, message, r, c) => {
    expect(() => patchFor(key, value, r, ctx(c))).toThrow(message);
  });

  it('takes any frequency above 0 for a Memory, whose bands the checks look at', () => {
    expect(patchFor('rx', '1400', newRec(), ctx({ mem: true })).patch.rx).toBe(1400 * MHZ);
  });
});
