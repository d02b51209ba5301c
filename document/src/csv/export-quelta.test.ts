import { describe, expect, it } from 'vitest';
import { newRec, newState } from '../core';
import type { EditorState, Rec } from '../core';
import { exportMemQuelta, exportQuelta } from '.';

const MHZ = 1e6;
const ch = (name: string, rxMhz: number, p: Partial<Rec> = {}): Rec => {
  const rx = Math.round(rxMhz * MHZ);
  return newRec({ name, rx, tx: rx, ...p });
};

const HEADER = 'Zone,Name,RX MHz,TX MHz,Mode,Wide,RX tone,TX tone,TG / ID,Call,CC,TS,RX list,SQ,Power,Scan skip\r\n';

const RPT = ch('Rpt, north', 146.94, { tx: 146.34 * MHZ, txTone: 1000, rxTone: 0x8000 + 0o23 + 0x4000, power: 3, sq: 4, skip: true });
const WX = ch('WX', 162.55, { tx: 0, wide: false });
const DMR = ch('BM "91"', 439.4, { mode: 1, tx: 431.8 * MHZ, cc: 3, ts: 2, tg: 91, rxg: 2, power: 1 });
const ODD = ch('', 433.5, { mode: 1009, group: false });

function state(): EditorState {
  return {
    ...newState(),
    zones: [
      { id: 'z1', name: 'Local', members: [RPT.id, WX.id] },
      { id: 'z2', name: 'Fire/EMS: North', members: [DMR.id, RPT.id, ODD.id] },
      { id: 'z3', name: '', members: [WX.id] },
    ],
    recs: { [RPT.id]: RPT, [WX.id]: WX, [DMR.id]: DMR, [ODD.id]: ODD },
    mem: [ch('CALL', 145.5), ch('RPT', 145.6, { tx: 145.0 * MHZ, rxTone: 885, txTone: 885, wide: false })],
  };
}

describe('exportQuelta', () => {
  it('writes every zone entry under its zone, a shared channel under each, every column whatever the mode', () => {
    expect(exportQuelta(state())).toBe(HEADER
      + 'Local,"Rpt, north",146.9400,146.3400,FM,W,D023I,100.0,,Group,1,1,0,3,High,S\r\n'
      + 'Local,WX,162.5500,0,FM,N,,,,Group,1,1,0,,,\r\n'
      + 'Fire/EMS: North,"BM ""91""",439.4000,431.8000,DMR,W,,,91,Group,3,2,2,,Low,\r\n'
      + 'Fire/EMS: North,"Rpt, north",146.9400,146.3400,FM,W,D023I,100.0,,Group,1,1,0,3,High,S\r\n'
      + 'Fire/EMS: North,,433.5000,,Other 9,W,,,,Private,1,1,0,,,\r\n'
      + 'Zone,WX,162.5500,0,FM,N,,,,Group,1,1,0,,,\r\n');
  });

  it('writes only the zone asked for', () => {
    expect(exportQuelta(state(), 2)).toBe(HEADER + 'Zone,WX,162.5500,0,FM,N,,,,Group,1,1,0,,,\r\n');
  });

  it('refuses a zone that is not there', () => {
    expect(() => exportQuelta(state(), 3)).toThrow('That zone is not there any more.');
  });
});

describe('exportMemQuelta', () => {
  it('writes the Memories under "Memories" in the first eight columns', () => {
    expect(exportMemQuelta(state())).toBe('Zone,Name,RX MHz,TX MHz,Mode,Wide,RX tone,TX tone\r\n'
      + 'Memories,CALL,145.5000,,FM,W,,\r\n'
      + 'Memories,RPT,145.6000,145.0000,FM,N,88.5,88.5\r\n');
  });
});
