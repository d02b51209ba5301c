import { describe, it, expect } from 'vitest';
import { parseCsv } from './records';
import { contactsOf } from './contacts';
import { radioIdOf } from './radioid';
import { tgnamesOf } from './tgnames';
import { listsOf, zonesOf } from './cps';

const table = (text: string) => parseCsv(text);

describe('contactsOf', () => {
  it('reads IDs, names, callsigns and call kinds', () => {
    const t = table('Contact Number,Contact Name,Callsign,Call Type\n91,Worldwide,,Group Call\n3100123,Bob,k1abc,Private Call\n0,Zero,,\nx,Bad,,\n16777216,Big,,\n');
    expect(contactsOf(t.header, t.rows)).toEqual({
      list: [
        { id: 91, name: 'Worldwide', call: '', alias: 'Worldwide', group: true },
        { id: 3100123, name: 'Bob', call: 'K1ABC', alias: 'Bob', group: false },
      ],
      skipped: [4, 5, 6].map((line) => ({ line, reason: 'no ID (1-16777215)' })),
    });
  });

  it('takes a short name with a digit for a callsign when there is no callsign column', () => {
    const t = table('DMR ID,Name\n1,K1ABC\n2,Club\n3,w1aw\n4,AB12CDEF\n5,ABC\n');
    expect(contactsOf(t.header, t.rows).list.map((c) => [c.call, c.alias, 'group' in c])).toEqual([
      ['K1ABC', '', false], ['', 'Club', false], ['W1AW', '', false], ['', 'AB12CDEF', false], ['', 'ABC', false],
    ]);
  });

  it('finds its columns by the contact rules', () => {
    const t = table('Radio ID,CallAlias,Type\n7,Ann,Group\n');
    expect(contactsOf(t.header, t.rows).list).toEqual([{ id: 7, name: 'Ann', call: '', alias: 'Ann', group: true }]);
  });
});

describe('radioIdOf', () => {
  it('reads the RadioID user list', () => {
    const t = table('RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n1023007,va3boc, Hans Juergen ,Schmidt,Cornwall,Ontario,Canada\n'
      + 'x,K1ABC,Al,,,,\n1023008,VE3JMR,Mark,,,,Canada\n99999999,K1X,Big,,,,\n');
    expect(radioIdOf(t.header, t.rows)).toEqual({
      list: [
        { id: 1023007, call: 'VA3BOC', name: 'Hans Juergen S', c: 'Canada' },
        { id: 1023008, call: 'VE3JMR', name: 'Mark', c: 'Canada' },
      ],
      skipped: [{ line: 3, reason: 'no ID' }, { line: 5, reason: 'no ID' }],
    });
  });

  it('reads a list without a last name column, as republished lists are', () => {
    const t = table('RADIO_ID,CALLSIGN,FIRST_NAME,CITY,STATE,COUNTRY\n1023011,VE3XYZ,Pinellas Radio Club,,Florida,Philippines\n');
    expect(radioIdOf(t.header, t.rows).list).toEqual([{ id: 1023011, call: 'VE3XYZ', name: 'Pinellas Radio Club', c: 'Philippines' }]);
  });
});

describe('tgnamesOf', () => {
  it('reads numbers, names and types, skipping what does not fit', () => {
    const t = table([
      'Type,Number,Name',
      'DMR,91,Worldwide',
      'NXDN48,70000,Too big',
      'P25,10100,World P25',
      'DSTAR,1,No',
      ',3100,USA',
      'DMR,,Nothing',
      'DMR,0,Zero',
      'DMR,92,',
      'dmr,9,"A name longer than twelve"',
    ].join('\n'));
    expect(tgnamesOf(t.header, t.rows, 2)).toEqual({
      list: [
        { kind: 1, num: 91, name: 'Worldwide' },
        { kind: 2, num: 10100, name: 'World P25' },
        { kind: 2, num: 3100, name: 'USA' },
        { kind: 1, num: 9, name: 'A name longe' },
      ],
      skipped: [
        { line: 3, reason: 'NXDN talk group "70000" out of range (1-65535)' },
        { line: 5, reason: 'type "DSTAR" (DMR, P25 or NXDN)' },
        { line: 7, reason: 'no number' },
        { line: 8, reason: 'DMR talk group "0" out of range (1-16777215)' },
        { line: 9, reason: 'no name' },
      ],
      cut: 1,
    });
  });

  it('reads a trunking directory export, naming from the description when the tag is empty', () => {
    const t = table('Decimal,Hex,Alpha Tag,Mode,Description,Tag,Category\n101,65,Fire Disp,D,Fire Dispatch,Fire-Tac,Fire\n102,66,,D,Dé Police,Law,Law\n');
    expect(tgnamesOf(t.header, t.rows, 1).list).toEqual([
      { kind: 1, num: 101, name: 'Fire Disp' },
      { kind: 1, num: 102, name: 'De Police' },
    ]);
  });
});

describe('zonesOf and listsOf', () => {
  it('reads the CPS zone and group list exports', () => {
    const z = table('No.,Zone Name,Channel Members\r\n1,Analog Repeaters,KE8IL UHF|K8LOD UHF\r\n2,Empty,\r\n3,,\r\n4,,Lonely\r\n');
    expect(zonesOf(z.header, z.rows)).toEqual([
      { name: 'Analog Repeaters', members: ['KE8IL UHF', 'K8LOD UHF'], line: 2 },
      { name: 'Empty', members: [], line: 3 },
      { name: '', members: ['Lonely'], line: 5 },
    ]);
    const l = table('No.,Group List Name,Contact Members\n1,Ohio,"3139;Local;9"\n');
    expect(listsOf(l.header, l.rows)).toEqual([{ name: 'Ohio', members: ['3139', 'Local', '9'], line: 2 }]);
  });
});
