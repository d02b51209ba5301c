import { describe, it, expect } from 'vitest';
import { colMap } from './columns';
import { parseCsv } from './records';
import { CH_COLS } from './channel-columns';
import { callIsType, genericRow, readContext, type ReadContext, type RowResult } from './channel-rows';

/** The first row of a CSV text through the channel columns. */
function row(text: string, ctx: Partial<ReadContext> = {}): RowResult {
  const t = parseCsv(text);
  const map = colMap(t.header, CH_COLS);
  const r = t.rows[0];
  if (!r) throw new Error('no row');
  return genericRow(r, map, readContext({ callIsType: callIsType(t.rows, map.call), ...ctx }));
}
const rec = (text: string, ctx?: Partial<ReadContext>) => {
  const r = row(text, ctx);
  if (!r || 'skip' in r) throw new Error(`not a channel: ${JSON.stringify(r)}`);
  return r;
};
const MHZ = 1e6;

describe('genericRow: frequencies', () => {
  it.each([
    ['146,52', 146.52e6], ['146520', 146.52e6], ['146520000', 146.52e6], ['446.00625 MHz', 446.00625e6],
  ])('reads the receive cell %j', (cell, hz) => expect(rec(`Name;RX\nA;${cell}\n`).rec.rx).toBe(hz));

  it('passes over a row without a frequency and skips one it cannot read', () => {
    expect(row('Name,RX\nA, \n')).toBeNull();
    expect(row('Name,RX\nA,abc\n')).toEqual({ skip: 'receive frequency "abc" not understood' });
    expect(row('Name,RX\nA,0\n')).toEqual({ skip: 'receive frequency "0" not understood' });
    expect(row('Name,RX\nA,7.1\n')).toEqual({ skip: '7.1000 MHz is outside what the radio receives (16-1300 MHz)' });
    expect(row('Name,RX\nA,1300.1\n')).toEqual({ skip: '1300.1000 MHz is outside what the radio receives (16-1300 MHz)' });
  });

  const tx: [string, string, number, string[]?][] = [
    ['no TX cell: simplex', 'RX\n145.5', 145.5],
    ['TX 0.000: receive only', 'RX,TX\n145.5,0.000', 0],
    ['TX off', 'RX,TX\n145.5,OFF', 0],
    ['TX -', 'RX,TX\n145.5,-', 0],
    ['TX a frequency', 'RX,TX\n145.5,144.9', 144.9],
    ['TX in kHz', 'RX,TX\n145.5,144900', 144.9],
    ['TX abc', 'RX,TX\n145.5,abc', 145.5, ['TX "abc" not understood: simplex']],
    ['TX as an offset, as the editor takes it', 'RX,TX\n145.5,-0.6', 144.9],
    ['TX as an offset up', 'RX,TX\n438.5,+ 5', 443.5],
    ['TX as an offset below 0 Hz', 'RX,TX\n16.5,-20', 16.5, ['TX "-20" not understood: simplex']],
    ['offset 0.6 down', 'RX,Offset,Duplex\n145.5,0.6,-', 144.9],
    ['offset -5 without a direction', 'RX,Offset\n438.5,-5', 433.5],
    ['offset 600 (kHz)', 'RX,Offset\n145.5,600', 146.1],
    ['offset 600 kHz', 'RX,Offset\n145.5,600 kHz', 146.1],
    ['offset 0.6', 'RX,Offset\n145.5,0.6', 146.1],
    ['offset 5 MHz down', 'RX,Offset,Duplex\n438.5,5 MHz,-', 433.5],
    ['offset 7,6 with a decimal comma', 'RX;Offset;Duplex\n438,5;7,6;-', 430.9],
    ['offset 1600k up', 'RX,Offset,Duplex\n223.5,1600k,+', 225.1],
    ['a minus sign in the offset', 'RX,Offset\n145.5,\u22120.6', 144.9],
    ['direction minus', 'RX,Offset,Direction\n145.5,0.6,Minus', 144.9],
    ['direction neg', 'RX,Offset,Direction\n145.5,0.6,neg', 144.9],
    ['direction NEGATIVE', 'RX,Offset,Direction\n145.5,0.6,NEGATIVE', 144.9],
    ['direction plus', 'RX,Offset,Direction\n145.5,0.6,Plus', 146.1],
    ['direction positive', 'RX,Offset,Direction\n145.5,0.6,positive', 146.1],
    ['direction over the offset\'s sign', 'RX,Offset,Direction\n145.5,-0.6,+', 146.1],
    ['direction off', 'RX,Offset,Duplex\n145.5,0.6,off', 0],
    ['direction off without an offset', 'RX,Duplex\n145.5,Off', 0],
    ['direction simplex', 'RX,Offset,Duplex\n145.5,0.6,simplex', 145.5],
    ['split: the offset cell is the TX', 'RX,Offset,Duplex\n145.8,446,split', 446],
    ['split TX in the offset cell in MHz', 'RX,Offset,Duplex\n437.8,145.990000,Split', 145.99],
    ['split with an offset it cannot read', 'RX,Offset,Duplex\n145.8,x,split', 145.8, ['split TX "x" not understood: simplex']],
    ['split without a TX', 'RX,Duplex\n145.8,split', 145.8, ['split TX "" not understood: simplex']],
    ['an offset below 0 Hz', 'RX,Offset\n16.5,-20', 16.5, ['offset "-20" not understood: simplex']],
    ['a direction without an amount', 'RX,Offset,Duplex\n145.5,,-', 145.5, ['offset direction without an amount: simplex']],
    ['a sign alone in the offset', 'RX,Offset\n145.5,+', 145.5, ['offset direction without an amount: simplex']],
    ['offset simplex', 'RX,Offset\n145.5,s', 145.5],
    ['offset off', 'RX,Offset\n145.5,off', 0],
    ['offset 0', 'RX,Offset,Duplex\n145.5,0,+', 145.5],
    ['the TX cell over the offset', 'RX,TX,Offset,Duplex\n145.5,145.5,0.6,-', 145.5],
    ['RX only ticked', 'RX,TX,Forbid TX\n145.5,144.9,1', 0],
    ['RX only not ticked', 'RX,TX,Forbid TX\n145.5,144.9,0', 144.9],
  ];
  it.each(tx)('%s', (_, text, mhz, notes = []) => {
    const r = rec(text);
    expect(r.rec.tx).toBe(Math.round(mhz * MHZ));
    expect(r.notes).toEqual(notes);
  });
});

describe('genericRow: mode, width and name', () => {
  const modes: [string, string, number, boolean, string[]?][] = [
    ['no mode: FM wide', 'RX\n145.5', 0, true],
    ['NFM', 'RX,Mode\n145.5,NFM', 0, false],
    ['Digital with width 12.5', 'RX,Mode,Bandwidth\n438.5,Digital,12.5', 1, false],
    ['NFM with a width of 25 kHz: the width decides', 'RX,Mode,BW\n145.5,NFM,25KHz', 0, true],
    ['a mode it does not know', 'RX,Mode\n145.5,CW', 0, true, ['mode "CW" not known: FM']],
    ['RepeaterBook\'s Analog/analog', 'Output Freq,Mode\n145.13,Analog/analog', 0, true],
    ['RepeaterBook\'s DMR/analog', 'Output Freq,Mode\n145.13,DMR/analog', 0, true],
    ['Other 9', 'RX,Mode\n145.5,Other 9', 1009, true],
  ];
  it.each(modes)('%s', (_, text, mode, wide, notes = []) => {
    const r = rec(text);
    expect([r.rec.mode, r.rec.wide, r.notes]).toEqual([mode, wide, notes]);
  });

  it('names a channel by name, else callsign, else call, else place, cut to 14 and counted', () => {
    const ctx = readContext();
    const text = 'RX,Name,Callsign,Call,Location\n145.5,,,,Mount Washington Summit\n145.5,,,W1AW,Town\n145.5,Zoë  Peak,K1ABC,,\n';
    const t = parseCsv(text);
    const map = colMap(t.header, CH_COLS);
    const names = t.rows.map((r) => {
      const g = genericRow(r, map, ctx);
      return g && 'rec' in g ? g.rec.name : '';
    });
    expect(names).toEqual(['Mount Washingt', 'W1AW', 'Zoe  Peak']);
    expect(ctx.cut).toBe(1);
    // a call column of call types names nothing
    expect(rec('RX,Call,Location\n145.5,Group,Town\n145.5,Private,X', { callIsType: true }).rec.name).toBe('Town');
    expect(rec('RX,Name\n145.5,"Ends with spaces over fourteen "').rec.name).toBe('Ends with spac');
  });
});

describe('genericRow: tones', () => {
  it('reads tones for FM only', () => {
    expect(rec('RX,TX Tone,RX Tone\n145.5,88.5,D023N').rec).toMatchObject({ txTone: 885, rxTone: 0x8013 });
    const dmr = rec('RX,Mode,TX Tone,RX Tone\n438.5,DMR,88.5,88.5').rec;
    expect([dmr.txTone, dmr.rxTone]).toEqual([undefined, undefined]);
    expect(rec('RX,Mode,Tone\n145.5,Other 9,100').rec.txTone).toBe(1000);
  });

  it('listens with the sent tone for a tone mode of TSQL, except in repeater directories', () => {
    expect(rec('RX,Tone,Tone Mode\n145.5,88.5,TSQL').rec).toMatchObject({ txTone: 885, rxTone: 885 });
    expect(rec('RX,Tone,Tone Mode\n145.5,88.5,Tone').rec).toMatchObject({ txTone: 885, rxTone: 0 });
    expect(rec('RX,Tone,Tone Mode\n145.5,88.5,TSQL', { repeaters: true }).rec).toMatchObject({ txTone: 885, rxTone: 0 });
    expect(rec('RX,Tone,RX Tone,Tone Mode\n145.5,88.5,,TSQL').rec).toMatchObject({ txTone: 885, rxTone: 0 });
  });

  it('notes tones it cannot read', () => {
    expect(rec('RX;TX Tone;RX Tone\n145.5;12;abc').notes).toEqual(['TX tone "12" not understood: none', 'RX tone "abc" not understood: none']);
  });
});

describe('genericRow: DMR and YSF', () => {
  const dmr: [string, string, Record<string, unknown>, string[]?, Partial<ReadContext>?][] = [
    ['color code, slot and talk group', 'RX,Mode,CC,TS,TG\n438.5,DMR,3,Slot 2,91', { cc: 3, ts: 2, tg: 91 }],
    ['a color code past 15 and a slot without a 2', 'RX,Mode,CC,TS\n438.5,DMR,16,TS1', { cc: 1, ts: 1 }],
    ['the highest talk group', 'RX,Mode,TG\n438.5,DMR,16777215', { tg: 16777215 }],
    ['a talk group past 24 bits is left out', 'RX,Mode,TG\n438.5,DMR,16777216', { tg: undefined },
      ['talk group "16777216" left out: 1-16777215']],
    ['a talk group by name without the contacts', 'RX,Mode,TX Contact\n438.5,DMR,Local', { tg: undefined },
      ['talk group "Local" not found (load the contacts file with it)']],
    ['a talk group by name with the contacts', 'RX,Mode,TX Contact\n438.5,DMR,local', { tg: 9, group: false }, [],
      { contacts: new Map([['LOCAL', { tg: 9, group: false }]]) }],
    ['a talk group of None', 'RX,Mode,TG\n438.5,DMR,None', { tg: undefined }],
    ['a private call', 'RX,Mode,TG,Call\n438.5,DMR,3100,Private Call', { tg: 3100, group: false }, [], { callIsType: true }],
    ['a call kind over the contact\'s', 'RX,Mode,TG,Call\n438.5,DMR,Local,Group', { tg: 9, group: true }, [],
      { callIsType: true, contacts: new Map([['LOCAL', { tg: 9, group: false }]]) }],
    ['a receive list by number, capped', 'RX,Mode,RX List\n438.5,DMR,20', { rxg: 16 }],
    ['a receive list by name', 'RX,Mode,RX Group List\n438.5,DMR,Ohio', { rxg: 2 }, [], { lists: new Map([['OHIO', 2]]) }],
    ['a receive list not there', 'RX,Mode,RX Group List\n438.5,DMR,Ohio', { rxg: undefined }, ['receive list "Ohio" not found']],
    ['a receive list of None', 'RX,Mode,RX Group List\n438.5,DMR,None', { rxg: undefined }],
    ['a DG-ID on YSF', 'RX,Mode,DG-ID\n438.5,YSF,20', { tg: 20 }],
    ['a DG-ID in the TG column', 'RX,Mode,TG\n438.5,C4FM,5', { tg: 5 }],
    ['a DG-ID of 120', 'RX,Mode,DG-ID\n438.5,YSF,120', { tg: undefined }, ['DG-ID "120" left out: 1-99']],
    ['a DG-ID of 0', 'RX,Mode,DG-ID\n438.5,YSF,0', { tg: undefined }],
    ['DMR fields on FM are not read', 'RX,CC,TG\n145.5,3,91', { cc: undefined, tg: undefined }],
  ];
  it.each(dmr)('%s', (_, text, want, notes = [], ctx = {}) => {
    const r = rec(text, ctx);
    const entries = Object.entries(want);
    expect(r.rec).toMatchObject(Object.fromEntries(entries.filter(([, v]) => v !== undefined)));
    for (const [k, v] of entries) if (v === undefined) expect(k in r.rec).toBe(false);
    expect(r.notes).toEqual(notes);
  });
});

describe('genericRow: the rest', () => {
  it.each([['9', 10], ['12', 10], ['0', 1], ['', undefined], ['x', undefined]])('squelch %j gives sq %s', (cell, sq) => {
    expect(rec(`RX,SQ\n145.5,${cell}`).rec.sq).toBe(sq);
  });

  it('reads power and scan skip only where the file has those columns, and the zone', () => {
    expect(rec('RX,Power,Scan Skip,Zone\n145.5,Medium,S,Hills').rec).toMatchObject({ power: 2, skip: true });
    expect(rec('RX,Power,Scan Skip,Zone\n145.5,H,,Hills').rec).toMatchObject({ power: 0, skip: false });
    expect(rec('RX,Zone\n145.5, Hills ')).toMatchObject({ zone: 'Hills' });
    const bare = rec('RX\n145.5').rec;
    expect(Object.keys(bare).sort()).toEqual(['mode', 'name', 'rx', 'rxTone', 'tx', 'txTone', 'wide']);
  });

  it('works out whether the call column holds call kinds', () => {
    const rows = (...v: string[]) => v.map((f, i) => ({ fields: [f], line: i + 2 }));
    expect(callIsType(rows('Group', '', 'private call', 'ALL'), 0)).toBe(true);
    expect(callIsType(rows('Group', 'K1ABC'), 0)).toBe(false);
    expect(callIsType(rows('', ' '), 0)).toBe(false);
    expect(callIsType(rows('Group'), -1)).toBe(false);
  });

  it('never throws on short rows or stray cells', () => {
    const t = parseCsv('RX,TX,Offset,Duplex,Mode,TG,CC,TS,SQ,Power,Zone\n145.5\n438.5,,,,DMR\n"",x,y,z,q,w,e,r,t,y,u,i\n');
    const map = colMap(t.header, CH_COLS);
    const ctx = readContext();
    expect(t.rows.map((r) => genericRow(r, map, ctx))).toMatchObject([{ rec: { rx: 145.5e6 } }, { rec: { mode: 1 } }, null]);
  });
});
