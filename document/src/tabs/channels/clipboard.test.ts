import { describe, it, expect } from 'vitest';
import { newRec } from '../../core';
import type { EditorState, Rec } from '../../core';
import { fm, stateOf } from '../../state/state.fixture';
import { copyText, pasteInto, pastedRecs, readPasted } from './clipboard';
import { type Outcome, isTold } from './outcome';
import { type View, viewRows } from './view';

const ZONE: View = { kind: 'zone', zi: 0 };
const step = (o: Outcome | null) => {
  if (!o || isTold(o)) throw new Error(o ? o.told : 'nothing');
  return o;
};
/** A record's fields without its identifier, to compare channels. */
const fields = (r: Rec) => ({ ...r, id: undefined });

describe('copy and paste of rows', () => {
  const channels = [
    fm('2M CALL', 146.52),
    newRec({ name: 'DMR TG', rx: 441e6, tx: 446e6, mode: 1, cc: 3, ts: 2, tg: 3100, rxg: 2, power: 3, sq: 5, skip: true }),
    newRec({ name: 'RX ONLY', rx: 162.55e6, tx: 0, wide: false, rxTone: 0x8000 + 0o23 + 0x4000 }),
    fm('RPT', 146.94, { tx: 146.34e6, txTone: 1000 }),
  ];
  const st = stateOf({ 'My zone': channels });
  const rows = viewRows(st, ZONE);

  it('copies the rows as tab-separated text with CR LF, and reading that text back gives the same channels', () => {
    const text = copyText(st, ZONE, rows);
    expect(text.split('\r\n')[0]).toBe('Zone\tName\tRX MHz\tTX MHz\tMode\tWide\tRX tone\tTX tone\tTG / ID\tCall\tCC\tTS\tRX list\tSQ\tPower\tScan skip');
    expect(text.split('\r\n')[1]).toBe('My zone\t2M CALL\t146.5200\t\tFM\tW\t\t\t\tGroup\t1\t1\t0\t\t\t');
    expect(readPasted(text).map(fields)).toEqual(channels.map(fields));
  });

  it('pastes exact copies of the remembered records when the text is the one copied, line breaks either way', () => {
    const text = copyText(st, ZONE, rows);
    const withX = { ...channels[0]!, x: { f26: 0x80, f28: 0x20, s35: [1, 2, 3, 4, 5] } };
    const back = pastedRecs(text.replace(/\r\n/g, '\n'), { text, recs: [withX] });
    expect(back).toHaveLength(1);
    expect(back[0]!.x).toEqual(withX.x);
    expect(back[0]!.id).not.toBe(withX.id);
    // The same text changed by a spreadsheet is read as text.
    expect(pastedRecs(text.replace('2M CALL', '2M CALLING'), { text, recs: [withX] })[0]!.name).toBe('2M CALLING');
  });

  it('reads a spreadsheet\'s clipboard text: quoted cells holding tabs and line breaks, CR LF', () => {
    const sheet = 'Name\tRX MHz\tTX MHz\tRX tone\r\n"Two\r\nlines"\t145.5\t\t88.5\r\n"Tab\there"\t146.94\t-0.6\t\r\n"Say ""hi"""\t446\toff\tD023N\r\n';
    const recs = readPasted(sheet);
    expect(recs.map((r) => [r.name, r.rx, r.tx, r.rxTone])).toEqual([
      ['Two??lines', 145.5e6, 145.5e6, 885],
      ['Tab?here', 146.94e6, 146.34e6, 0],
      ['Say "hi"', 446e6, 0, 0x8000 + 0o23],
    ]);
  });

  it('pastes after the cursor row, and into Memories only FM channels up to 64', () => {
    const a = step(pasteInto(st, ZONE, 1, [fm('NEW', 145)]));
    expect(viewRows(a.state, ZONE).map((r) => r.rec.name)).toEqual(['2M CALL', 'NEW', 'DMR TG', 'RX ONLY', 'RPT']);
    expect([a.label, a.select]).toEqual(['Paste 1 channel', [1]]);
    const mem: EditorState = { ...st, mem: Array.from({ length: 10 }, () => fm('M', 145)) };
    const b = step(pasteInto(mem, { kind: 'mem' }, undefined, Array.from({ length: 70 }, (_, i) => fm(`F${i}`, 146))));
    expect(b.state.mem).toHaveLength(64);
    expect([b.label, b.say]).toEqual(['Paste 54 memories', '16 left out: Memories hold 64 FM channels.']);
  });

  it('says there is nothing to paste when the text holds no channels', () => {
    expect(readPasted('just some words')).toEqual([]);
    expect(pasteInto(st, ZONE, 0, [])).toEqual({ told: 'Nothing to paste: copy rows here, or from a spreadsheet with column names (Name, RX MHz, ...).', look: 'bad' });
  });
});
