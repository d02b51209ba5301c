// The quirks of files that real tools and people write, each in a few lines of its own: the
// header as the tool writes it and the rows that show what a reader has to cope with.
import { describe, it, expect } from 'vitest';
import { decodeText } from './decode';
import { parseCsv } from './records';
import { detect } from './kinds';
import { channelsOf } from './channel-files';
import { zonesOf } from './cps';
import { radioIdOf } from './radioid';

const utf8 = (s: string): Uint8Array => new TextEncoder().encode(s);
const latin1 = (s: string): Uint8Array => Uint8Array.from([...s].map((c) => c.charCodeAt(0)));
const tableOf = (bytes: Uint8Array) => parseCsv(decodeText(bytes));
const summary = (f: ReturnType<typeof channelsOf>) =>
  f.channels.map((c) => [c.line, c.rec.name, c.rec.rx / 1e6, c.rec.tx / 1e6, c.rec.mode, c.rec.wide, c.rec.rxTone ?? 0, c.rec.txTone ?? 0]);

describe('files written by real tools', () => {
  it('CHIRP today: 21 columns with RxDtcsCode, CrossMode and a power in watts, CR LF', () => {
    const t = tableOf(utf8([
      'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE',
      '25,H-TAC1,443.100000,+,5.000000,DTCS,88.5,88.5,032,NN,023,Tone->Tone,FM,5.00,,50W,,,,,',
      '53,WASECR,440.350000,+,5.000000,TSQL,127.3,127.3,023,NN,023,Tone->Tone,FM,5.00,,50W,,,,,',
      '88,CTAF,119.300000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,50W,,,,,',
      '100,ICALL,851.012500,,0.600000,TSQL,88.5,156.7,023,NN,023,Tone->Tone,FM,12.50,,50W,,,,,',
      '',
    ].join('\r\n')));
    expect(detect(t.header)).toBe('chirp');
    const f = channelsOf(t, 'chirp');
    expect([summary(f), f.notes, f.skipped]).toEqual([[
      [2, 'H-TAC1', 443.1, 448.1, 0, true, 0x801a, 0x801a],
      [3, 'WASECR', 440.35, 445.35, 0, true, 1273, 1273],
      [4, 'CTAF', 119.3, 119.3, 100, true, 0, 0],
      [5, 'ICALL', 851.0125, 851.0125, 0, true, 1567, 1567],
    ], [], []]);
    expect(f.channels.every((c) => c.rec.power === 0)).toBe(true);
  });

  it('a CHIRP stock file: 18 columns, Power but no CrossMode, NFM, no line break after the last row', () => {
    const t = tableOf(utf8([
      'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL',
      '1,FRS 1,462.562500,,5.000000,,88.5,88.5,023,NN,NFM,12.50,,2W,,,,',
      '8,FRS 8,467.562500,,5.000000,,88.5,88.5,023,NN,NFM,12.50,,0.5W,,,,',
      '52,GMRS 725/22R,462.725000,+,5.000000,,88.5,88.5,023,NN,FM,12.50,,50W,,,,',
    ].join('\r\n')));
    expect(detect(t.header)).toBe('chirp');
    expect(summary(channelsOf(t, 'chirp'))).toEqual([
      [2, 'FRS 1', 462.5625, 462.5625, 0, false, 0, 0],
      [3, 'FRS 8', 467.5625, 467.5625, 0, false, 0, 0],
      [4, 'GMRS 725/22R', 462.725, 467.725, 0, true, 0, 0],
    ]);
  });

  it('CHIRP\'s older 18 columns: Cross without CrossMode, reverse tone modes, split and off, quoted line breaks', () => {
    const t = tableOf(utf8([
      'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE',
      '9,X DTCS>Tone,438.500000,-,7.600000,Cross,88.5,88.5,023,RN,FM,5.00,,Cross DTCS->Tone,,,,',
      '10,X Tone>Tone,145.700000,-,0.600000,Cross,100.0,88.5,023,NN,FM,5.00,,,,,,',
      '14,TSQL-R,146.000000,,0.600000,TSQL-R,88.5,103.5,023,NN,FM,5.00,,,,,,',
      '16,ISS XBAND,437.800000,split,145.990000,Tone,67.0,88.5,023,NN,FM,5.00,,split: Offset is the TX freq,,,,',
      '17,NOAA WX1,162.550000,off,0.000000,,88.5,88.5,023,NN,FM,5.00,,duplex off = receive only,,,,',
      '20,PMR 1,446.006250,,0.600000,,88.5,88.5,023,NN,NFM,6.25,,PMR446,,,,',
      '23,40m LSB,7.100000,,0.600000,,88.5,88.5,023,NN,LSB,5.00,,below 16 MHz,,,,',
      '24,CW,144.050000,,0.600000,,88.5,88.5,023,NN,CW,5.00,,,,,,',
      '25,DIG,144.390000,,0.600000,,88.5,88.5,023,NN,DIG,5.00,,APRS,,,,',
      '28,DSTAR,145.670000,,0.600000,,88.5,88.5,023,NN,DV,5.00,,,CQCQCQ,W1AW  B,W1AW  G,12',
      '29,skipped,146.550000,,0.600000,,88.5,88.5,023,NN,FM,5.00,S,,,,,',
      '31,"Name, comma",145.200000,,0.600000,,88.5,88.5,023,NN,FM,5.00,,"He said ""hi"", then left",,,,',
      '32,Zürich Süd,439.125000,-,7.600000,Tone,71.9,88.5,023,NN,FM,5.00,,"line one\nline two",,,,',
      '250,Loc 250,144.800000,,0.600000,,88.5,88.5,023,NN,FM,5.00,,sparse location,,,,',
      '',
    ].join('\n')));
    const f = channelsOf(t, 'chirp');
    expect(summary(f)).toEqual([
      [2, 'X DTCS>Tone', 438.5, 430.9, 0, true, 885, 885],
      [3, 'X Tone>Tone', 145.7, 145.1, 0, true, 885, 1000],
      [4, 'TSQL-R', 146, 146, 0, true, 0, 0],
      [5, 'ISS XBAND', 437.8, 145.99, 0, true, 0, 670],
      [6, 'NOAA WX1', 162.55, 0, 0, true, 0, 0],
      [7, 'PMR 1', 446.00625, 446.00625, 0, false, 0, 0],
      [11, 'DSTAR', 145.67, 145.67, 8, true, 0, 0],
      [12, 'skipped', 146.55, 146.55, 0, true, 0, 0],
      [13, 'Name, comma', 145.2, 145.2, 0, true, 0, 0],
      [14, 'Zurich Sud', 439.125, 431.525, 0, true, 0, 719],
      [16, 'Loc 250', 144.8, 144.8, 0, true, 0, 0],
    ]);
    expect(f.channels[7]?.rec.skip).toBe(true);
    expect(f.skipped).toEqual([
      { line: 8, reason: '7.1000 MHz is outside what the radio receives (16-1300 MHz)' },
      { line: 9, reason: 'mode CW is not one the radio has' },
      { line: 10, reason: 'mode DIG (which digital mode?)' },
    ]);
    expect(f.notes).toEqual(['Cross without a CrossMode column: read as Tone->Tone (2 rows)', 'tone mode "TSQL-R" not known: none']);
  });

  it('CHIRP under a Latin-1 locale: accents that are not UTF-8', () => {
    const t = tableOf(latin1([
      'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE',
      '2,Besan\xe7on,145.625000,-,0.600000,Tone,123.0,88.5,023,NN,FM,5.00,,"relais F1ZBV, cr\xeate",,,,',
      '3,\xc5lesund,145.650000,-,0.600000,Tone,123.0,88.5,023,NN,FM,5.00,,Valder\xf8yfjellet,,,,',
    ].join('\n')));
    expect(channelsOf(t, detect(t.header)).channels.map((c) => c.rec.name)).toEqual(['Besancon', 'Alesund']);
  });

  it('the DM-32 CPS channel export: 40 columns, unit tags, a broken DMR ID cell, 16-character names used twice', () => {
    const head = 'No.,Channel Name,Channel Type,RX Frequency[MHz],TX Frequency[MHz],Power,Band Width,Scan List,TX Admit,Emergency System,'
      + 'Squelch Level,APRS Report Type,Forbid TX,APRS Receive,Forbid Talkaround,Auto Scan,Lone Work,Emergency Indicator,Emergency ACK,'
      + 'Analog APRS PTT Mode,Digital APRS PTT Mode,TX Contact,RX Group List,Color Code,Time Slot,Encryption,Encryption ID,'
      + 'APRS Report Channel,Direct Dual Mode,Private Confirm,Short Data Confirm,DMR ID,CTC/DCS Decode,CTC/DCS Encode,Scramble,'
      + 'RX Squelch Mode,Signaling Type,PTT ID,VOX Function,PTT ID Display';
    const row = (no: number, name: string, type: string, rx: string, tx: string, power: string, bw: string, contact: string, cc: string,
      slot: string, dmrId: string, dec: string, enc: string) =>
      `${no},${name},${type},${rx},${tx},${power},${bw},None,Allow TX,None,3,Off,0,0,0,0,0,0,0,0,0,${contact},None,${cc},${slot},0,None,1,0,0,0,`
      + `${dmrId},${dec},${enc},None,Carrier/CTC,None,OFF,0,0`;
    const t = tableOf(utf8([
      head,
      row(1, 'KE8IL UHF', 'Analog', '444.80000', '449.80000', 'High', '12.5KHz', 'None', '0', 'Slot 1', 'KE8MZT USA ', '100.0', '100.0'),
      row(5, 'KB0P DMR U.P.TG', 'Digital', '442.20000', '447.20000', 'High', '12.5KHz', 'None', '1', 'Slot 2', 'KE8MZT USA ', 'None', 'None'),
      row(9, 'N Ameri 93', 'Digital', '430.00000', '430.00000', 'Middle', '12.5KHz', 'North America', '1', 'Slot 2', 'KE8MZT USA ', 'None', 'None'),
      row(85, 'Air 123.1 SAR', 'Analog', '123.10000', '123.10000', 'High', '25KHz', 'None', '0', 'Slot 1', 'y\u00de', 'None', 'None'),
      row(120, 'N Ameri 93', 'Digital', '430.00000', '430.00000', 'Middle', '12.5KHz', 'North America', '1', 'Slot 1', 'y\u00de', 'None', 'None'),
      '',
    ].join('\r\n')));
    expect(detect(t.header)).toBe('cps');
    const f = channelsOf(t, 'cps');
    expect(summary(f)).toEqual([
      [2, 'KE8IL UHF', 444.8, 449.8, 0, false, 1000, 1000],
      [3, 'KB0P DMR U.P.T', 442.2, 447.2, 1, false, 0, 0],
      [4, 'N Ameri 93', 430, 430, 1, false, 0, 0],
      [5, 'Air 123.1 SAR', 123.1, 123.1, 0, true, 0, 0],
      [6, 'N Ameri 93', 430, 430, 1, false, 0, 0],
    ]);
    expect(f.channels.map((c) => [c.rec.power, c.rec.sq, c.rec.ts ?? 0])).toEqual([[3, 4, 0], [3, 4, 2], [2, 4, 2], [3, 4, 0], [2, 4, 1]]);
    expect(f.notes).toEqual([
      'talk group "North America" not found (load the contacts file with it) (2 rows)',
      '1 name cut to 14 characters',
      '1 name stands on more than one channel, kept apart: "N Ameri 93"',
    ]);
  });

  it('the DM-32 CPS zone export: members split at bars', () => {
    const t = tableOf(utf8('No.,Zone Name,Channel Members\r\n1,Analog Repeaters,KE8IL UHF|K8LOD UHF|K8LOD VHF|KE8IL 2M\r\n'
      + '4,GMRS/FRS,GMRS/FRS 01|GMRS/FRS 02\r\n5,Air Band,Air 121.5 Emerge|Air 123.1 SAR\r\n'));
    expect(detect(t.header)).toBe('cps-zones');
    expect(zonesOf(t.header, t.rows).map((z) => [z.name, z.members])).toEqual([
      ['Analog Repeaters', ['KE8IL UHF', 'K8LOD UHF', 'K8LOD VHF', 'KE8IL 2M']],
      ['GMRS/FRS', ['GMRS/FRS 01', 'GMRS/FRS 02']],
      ['Air Band', ['Air 121.5 Emerge', 'Air 123.1 SAR']],
    ]);
  });

  it('a RepeaterBook export: mixed-mode cells, a direction in the Offset column, text tones, LF', () => {
    const t = tableOf(utf8([
      'Output Freq,Input Freq,Offset,Uplink Tone,Downlink Tone,"Location",County,Lat,Long,Call,Use,Op Status,Mode,Digital Access,EchoLink,IRLP,AllStar,Coverage,Status,Last Update',
      '53.01000,52.51000,-,131.8,,"Farmington",San Juan,36.72809982,-108.21800232,KB5ITS,OPEN,On-Air,Analog/analog,,,,,,On-Air,2022-02-12',
      '144.96000,144.56000,s,,,"Alamogordo - La Luz",Otero,32.89950180,-105.95999908,W6DHS,OPEN,Unknown,DStar,,,,,,Unknown,2022-06-13',
      '145.13000,144.53000,-,100.0,100.0,"Albuquerque - Fire Sta 35",Bernalillo,35.17350006,-106.51000214,NM5BC,OPEN,On-Air,Analog/analog,,,,,,On-Air,2023-02-19',
      '145.18000,144.58000,-,,,"Tularosa",Otero,33.07397300,-106.01860250,N6CID,OPEN,On-Air,DMR,,,,,Wide area,On-Air,2025-03-16',
      '145.19000,144.59000,-,162.2,162.2,"Los Alamos - Pajarito Mtn",Los Alamos,35.88669968,-106.39499664,W5SF,OPEN,On-Air,YSF/analog,,,,,Wide area,On-Air,2023-02-05',
      '927.03750,927.03750,x,100.0,,"Edgewood",Santa Fe,35.06143580,-106.19141410,KF5RRW,OPEN,On-Air,Analog/analog,,,,518640,,On-Air,2025-01-03',
      '1299.90000,1299.90000,x,,,"Albuquerque - Sandia Crest",Bernalillo,35.21496900,-106.45035700,W5MPZ,OPEN,On-Air,DStar,,,,,,On-Air,2025-01-02',
      '',
    ].join('\n')));
    expect(detect(t.header)).toBe('repeaters');
    const f = channelsOf(t, 'repeaters');
    expect(summary(f)).toEqual([
      [2, 'KB5ITS', 53.01, 52.51, 0, true, 0, 1318],
      [3, 'W6DHS', 144.96, 144.56, 8, true, 0, 0],
      [4, 'NM5BC', 145.13, 144.53, 0, true, 1000, 1000],
      [5, 'N6CID', 145.18, 144.58, 1, true, 0, 0],
      [6, 'W5SF', 145.19, 144.59, 0, true, 1622, 1622],
      [7, 'KF5RRW', 927.0375, 927.0375, 0, true, 0, 1000],
      [8, 'W5MPZ', 1299.9, 1299.9, 8, true, 0, 0],
    ]);
    expect(f.notes).toEqual([]);
  });

  it('a republished RadioID list without LAST_NAME, with empty cities and a club as the first name', () => {
    const t = tableOf(utf8('RADIO_ID,CALLSIGN,FIRST_NAME,CITY,STATE,COUNTRY\n1023007,VA3BOC,Hans Juergen,Cornwall,Ontario,Canada\n'
      + '1023106,VE3BRA,Canadian Caribbean Amateur Radio Club,Bowmanville,Ontario,Canada\n1023200,VE3AAA,Ann,,Ontario,Canada\n'
      + '1106221,W6FMG,Flor M,American Canyon,National Capital Region,Philippines\n'));
    expect(detect(t.header)).toBe('radioid');
    expect(radioIdOf(t.header, t.rows)).toEqual({
      list: [
        { id: 1023007, call: 'VA3BOC', name: 'Hans Juergen', c: 'Canada' },
        { id: 1023106, call: 'VE3BRA', name: 'Canadian Caribbean Amateur Radio Club', c: 'Canada' },
        { id: 1023200, call: 'VE3AAA', name: 'Ann', c: 'Canada' },
        { id: 1106221, call: 'W6FMG', name: 'Flor M', c: 'Philippines' },
      ],
      skipped: [],
    });
  });
});
