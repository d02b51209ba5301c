import { describe, it, expect } from 'vitest';
import { detect, type FileKind } from './kinds';

const h = (s: string): string[] => s.split(',');

describe('detect', () => {
  const cases: [string, string, FileKind, boolean?][] = [
    ['a trunking directory export', 'Decimal,Alpha Tag,Description', 'tgnames'],
    ['ID and Name from the talk group names view', 'ID,Name', 'tgnames', true],
    ['ID and Name elsewhere', 'ID,Name', 'contacts'],
    ['a RadioID list', 'Radio ID,Callsign,Name', 'radioid'],
    ['a RadioID list with a frequency column', 'Radio ID,Callsign,Name,Frequency', 'radioid'],
    ['RadioID\'s own upper-case header', 'RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY', 'radioid'],
    ['CHIRP', 'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq', 'chirp'],
    ['CHIRP without its Duplex column', 'Location,Name,Frequency,Offset,Tone,rToneFreq', 'chirp'],
    ['CHIRP-like without Duplex or rToneFreq', 'Location,Name,Frequency,Offset', 'generic'],
    ['a repeater list', 'Frequency,Input Freq,County', 'repeaters'],
    ['a repeater list with RX MHz', 'Frequency,Input Freq,County,RX MHz', 'quelta'],
    ['this product\'s CSV', 'Zone,Name,RX MHz,TX MHz,Mode,Wide,RX tone,TX tone,TG / ID,Call,CC,TS,RX list,SQ,Power,Scan skip', 'quelta'],
    ['the CPS channel export', 'No.,Channel Name,Channel Type,RX Frequency[MHz],TX Frequency[MHz],Power,Band Width', 'cps'],
    ['RepeaterBook', 'Output Freq,Input Freq,Offset,Uplink Tone,Downlink Tone,Location,County,Lat,Long,Call,Use', 'repeaters'],
    ['any channel list', 'Name,RX,TX,Tone', 'generic'],
    ['the CPS zone export', 'No.,Zone Name,Channel Members', 'cps-zones'],
    ['the CPS receive group list export', 'No.,Group List Name,Contact Members', 'cps-lists'],
    ['a contact list', 'DMR ID,Callsign,Name', 'contacts'],
    ['a contact list by number', 'Contact Number,Contact Name,Call Type', 'contacts'],
    ['a RadioID-like list without a name', 'RadioID,Callsign', 'contacts'],
    ['a list of talk groups with contact words', 'TG,Contact', 'contacts'],
    ['this product\'s talk group names export', 'Type,Number,Name', 'tgnames'],
    ['this product\'s contacts export', 'ID,Callsign,Name', 'contacts'],
    ['this product\'s Memories export', 'Zone,Name,RX MHz,TX MHz,Mode,Wide,RX tone,TX tone', 'quelta'],
    ['this product\'s CHIRP export', 'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE', 'chirp'],
    ['nothing known', 'Col A,Col B', 'unknown'],
    ['no header at all', '145.500,146.100,Home', 'unknown'],
    ['an empty header', '', 'unknown'],
  ];
  it.each(cases)('%s', (_, header, kind, tgMode) => expect(detect(h(header), tgMode)).toBe(kind));

  it('reads names through the column normaliser', () => {
    expect(detect([' Radio_ID ', 'CallSign'])).toBe('radioid');
    expect(detect(['RX Frequency (MHz)', 'Name', 'Squelch_Level'])).toBe('cps');
  });
});
