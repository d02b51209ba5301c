// Every reader of rows takes any text: it skips or notes, never throws, and what it gives is
// within the radio's limits.
import { describe, it, expect } from 'vitest';
import { LIM } from '../core';
import { seeded, pick, int } from '../../../tests/support/random';
import { parseCsv } from './records';
import { detect } from './kinds';
import { guessColumns } from './guess';
import { channelsOf } from './channel-files';
import { contactsOf } from './contacts';
import { radioIdOf } from './radioid';
import { tgnamesOf } from './tgnames';
import { listsOf, zonesOf } from './cps';

const HEADERS = [
  'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,Skip,Power,Comment',
  'Zone,Name,RX MHz,TX MHz,Mode,Wide,RX tone,TX tone,TG / ID,Call,CC,TS,RX list,SQ,Power,Scan skip',
  'Name,RX,TX,Offset,Direction,Mode,Bandwidth,Tone,Tone Mode,DG-ID,Forbid TX,Squelch',
  'Type,Number,Name', 'ID,Callsign,Name,Call Type', 'RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,COUNTRY', 'No.,Zone Name,Channel Members',
];
const CELLS = ['', ' ', '0', '1', '2', '-', '+', 'off', 'split', 'Cross', 'Tone', 'TSQL', 'DTCS', 'DTCS->', '->Tone', 'Tone->DTCS', 'RN',
  'Quelta DMR CC99 TS7 TG99999999 RXL99 SQ9', 'Quelta Other 1', 'Quelta YSF DG-ID 999', '145.5', '1e9', '99999999999', '-5', '600k',
  '446,00625', '88.5', 'D754I', '023', '08', 'abc', 'DMR', 'YSF', 'NFM', 'DIG', 'Analog/analog', 'NXDN48', '12.5', 'Minus', '"q"',
  'A|B;C', '16777216', 'Zoë', '\u{1F600}', 'x'.repeat(40)];

describe('row readers', () => {
  it('never throw and keep their values within the radio\'s limits', () => {
    seeded(161, (r) => {
      for (let k = 0; k < 400; k++) {
        const header = pick(r, HEADERS);
        const width = header.split(',').length + int(r, -3, 2);
        const lines = Array.from({ length: int(r, 0, 8) }, () =>
          Array.from({ length: Math.max(0, width) }, () => pick(r, CELLS)).map((c) => (/[,"\n]/.test(c) ? `"${c.replace(/"/g, '""')}"` : c)).join(','));
        const t = parseCsv([header, ...lines].join('\n'));
        const kind = detect(t.header, r() < 0.5);
        const f = channelsOf(t, kind);
        for (const { rec } of f.channels) {
          expect(rec.rx).toBeGreaterThanOrEqual(LIM.rxMin);
          expect(rec.tx).toBeGreaterThanOrEqual(0);
          expect(rec.rx).toBeLessThanOrEqual(LIM.rxMax);
          expect(rec.name.length).toBeLessThanOrEqual(LIM.chName);
          expect(rec.tg ?? 0).toBeLessThanOrEqual(LIM.tgMax);
          expect(rec.cc ?? 0).toBeLessThanOrEqual(15);
          expect(rec.rxg ?? 0).toBeLessThanOrEqual(LIM.rxgLists);
          expect(rec.sq ?? 0).toBeLessThanOrEqual(10);
          if (rec.mode === 6) expect(rec.tg ?? 1).toBeLessThanOrEqual(99);
        }
        channelsOf(t, kind, {}, guessColumns(t.header, t.rows));
        expect(contactsOf(t.header, t.rows).list.every((c) => c.id >= 1 && c.id <= LIM.tgMax)).toBe(true);
        expect(radioIdOf(t.header, t.rows).list.every((c) => c.id >= 1 && c.id <= LIM.tgMax)).toBe(true);
        expect(tgnamesOf(t.header, t.rows, int(r, 0, 4)).list.every((n) => n.name.length >= 1 && n.name.length <= LIM.tgnName)).toBe(true);
        zonesOf(t.header, t.rows);
        listsOf(t.header, t.rows);
      }
    });
  });
});
