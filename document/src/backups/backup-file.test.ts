import { describe, expect, it } from 'vitest';
import { toBase64 } from '../core';
import type { Satellite } from '../core';
import { IMG } from '../image';
import type { FullBackup } from './backup-file';
import { checkBackupFile, fullBackupFile, keptBackupFile, keptFileName, TRACK_SIZE } from './backup-file';
import { keptLine, keptNote } from './kept-line';
import type { Backup } from './record';

/** Bytes that are never 0, so a zeroed range shows. */
const noise = (n: number, seed: number): Uint8Array => Uint8Array.from({ length: n }, (_, i) => 1 + ((i * 31 + seed) % 255));
const KEYS: [number, number] = [1925, 1965];
const PIN: [number, number] = [2061, 2066];
const zeroIn = (b: Uint8Array, [s, e]: [number, number]): boolean => b.subarray(s, e).every((x) => x === 0);

const SAT: Satellite = { name: 'ISS', num: 25544, l1: '1'.repeat(69), l2: '2'.repeat(69), down: 145800000, up: 0, tone: 0, note: '' };

const full = (over: Partial<FullBackup> = {}): FullBackup => ({
  made: '2026-12-17T10:49:35.123Z',
  tool: 'Quelta Channel Manager 1.2.3 beta',
  radio: { name: 'DM-32 Quelta 1.5', version: '1.5', layout: 5, settingsSize: 2120, flashId: 0xef4018 },
  channelArea: noise(IMG.SIZE, 1),
  settings: { block: noise(2120, 2), version: '1.5' },
  track: noise(TRACK_SIZE, 3),
  holds: { ids: 12, repeaters: 0, satellites: 3, satellitesFromCable: false, bootPicture: false, zones: 4 },
  ...over,
});

const parsed = (text: string): Record<string, unknown> => JSON.parse(text) as Record<string, unknown>;

describe('fullBackupFile', () => {
  it('writes the keys in order on one line, the settings block without its keys and PIN, and reads back byte for byte', () => {
    const b = full();
    const { text, contains } = fullBackupFile(b);
    expect(text).not.toContain('\n');
    expect(Object.keys(parsed(text))).toEqual(['format', 'version', 'made', 'tool', 'radio', 'contains', 'leftOut', 'channelArea', 'settings', 'settingsVersion', 'track', 'holds']);
    expect(contains).toEqual(['channel area', 'settings block', 'GPS track']);
    expect(parsed(text).leftOut).toEqual(['repeater list', 'satellite list', 'start-up picture', 'DMR ID database', 'privacy keys', 'power-on PIN']);
    const r = checkBackupFile(text);
    if (!r.ok) throw new Error(r.reason);
    expect(r.content.channelArea).toEqual(b.channelArea);
    expect(r.content.track).toEqual(b.track);
    const set = r.content.settings!;
    expect(zeroIn(set, KEYS) && zeroIn(set, PIN)).toBe(true);
    const outside = [...set.keys()].filter((i) => !(i >= KEYS[0] && i < KEYS[1]) && !(i >= PIN[0] && i < PIN[1]));
    expect(outside.every((i) => set[i] === b.settings!.block[i])).toBe(true);
    expect(r.content.settingsVersion).toBe('1.5');
  });

  it('leaves out the settings of a layout it cannot read, and lists the radio lists when they were read', () => {
    const { text, contains } = fullBackupFile(full({
      settings: undefined,
      radioLists: { rpt: { builtIn: true }, sats: { list: [SAT] }, boot: Uint8Array.of(9, 9) },
    }));
    const o = parsed(text);
    expect('settings' in o || 'settingsVersion' in o).toBe(false);
    expect(contains).toEqual(['channel area', 'GPS track', 'repeater list', 'satellite list', 'start-up picture']);
    expect(o.leftOut).toEqual(['DMR ID database', 'privacy keys', 'power-on PIN']);
    expect(o.radioLists).toEqual({
      note: 'read from the radio', repeaters: [], repeatersBuiltIn: true, satellites: [SAT], satellitesBuiltIn: false,
      bootPicture: { data: toBase64(Uint8Array.of(9, 9)), name: 'From the radio' },
    });
  });
});

describe('keptBackupFile', () => {
  const kept = (parts: Backup['parts']): Backup => ({
    id: 3, at: '2026-05-01T12:30:15.250Z', label: 'Before a removal', what: ['satellites'],
    radio: { name: 'DM-32', version: '1.6', layout: 5, settingsSize: 2120 }, parts,
  });

  it('of a satellites-only removal holds only those satellites, dated with the kept time', () => {
    const { text, contains } = keptBackupFile(kept({ sats: { builtIn: true } }), 'Quelta Channel Manager 1.2.3 beta');
    const o = parsed(text);
    expect(contains).toEqual(['satellite list']);
    expect(o).toMatchObject({ made: '2026-05-01T12:30:15.250Z', kind: 'before a write', leftOut: ['GPS track', 'DMR ID database', 'privacy keys', 'power-on PIN'] });
    expect(o.radioLists).toEqual({ note: 'read from the radio before a write', satellites: [], satellitesBuiltIn: true });
    expect('channelArea' in o || 'settings' in o || 'track' in o || 'flashId' in (o.radio as object)).toBe(false);
    expect(keptFileName('2026-05-01T12:30:15.250Z')).toBe('quelta-dm32-backup-20260501-1230.json');
  });

  it('lists a picture the radio did not have, and the block it kept opens with its keys zeroed', () => {
    const set = noise(2120, 5);
    const { text, contains } = keptBackupFile(kept({ set, setVer: '1.6', boot: null }), 't');
    expect(contains).toEqual(['settings block', 'start-up picture']);
    expect((parsed(text).radioLists as Record<string, unknown>).bootPicture).toBeNull();
    const r = checkBackupFile(text);
    expect(r.ok && zeroIn(r.content.settings!, PIN)).toBe(true);
  });
});

describe('checkBackupFile', () => {
  const good = parsed(fullBackupFile(full()).text);
  const alter = (p: Record<string, unknown>): string => JSON.stringify({ ...good, ...p });
  it.each<[string, string, string]>([
    ['text that is no JSON', '{"format": "quelta', 'not a Quelta DM-32 backup'],
    ['foreign JSON', '[1, 2, 3]', 'not a Quelta DM-32 backup'],
    ['a project file', alter({ format: 'quelta-dm32-channel-manager' }), 'not a Quelta DM-32 backup'],
    ['a newer version', alter({ version: 2 }), 'this backup is from a newer Channel Manager'],
    ['a channel area one byte short', alter({ channelArea: toBase64(noise(IMG.SIZE - 1, 1)) }), 'the channel area: 196,607 bytes, not 196,608'],
    ['a channel area that is no base64', alter({ channelArea: 'QUJD*' }), 'the channel area: damaged'],
    ['a channel area that is a number', alter({ channelArea: 12 }), 'the channel area: damaged'],
    ['a block without its size', alter({ radio: { name: 'x' } }), 'the settings block: 2,120 bytes, not 0'],
    ['a short track', alter({ track: toBase64(noise(100, 1)) }), 'the GPS track: 100 bytes, not 32,768'],
  ])('refuses %s with a reason', (_, text, reason) => {
    expect(checkBackupFile(text)).toEqual({ ok: false, reason });
  });

  it('zeroes the keys and PIN of a block a file brings, whoever wrote it', () => {
    const r = checkBackupFile(alter({ settings: toBase64(noise(2120, 7)) }));
    expect(r.ok && zeroIn(r.content.settings!, KEYS) && zeroIn(r.content.settings!, PIN)).toBe(true);
  });
});

describe('keptLine and keptNote', () => {
  const radio = { name: 'DM-32', version: '1.6', layout: 5, settingsSize: 2120 };
  it.each<[string, string, string]>([
    ['Before a removal', '1.6', 'Before a removal: satellites, settings \u00b7 Quelta 1.6'],
    ['', '1.6', 'Before a write: satellites, settings \u00b7 Quelta 1.6'],
    ['Before a write', '', 'Before a write: satellites, settings'],
  ])('names %j of version %j as %j', (label, version, line) => {
    expect(keptLine({ label, what: ['satellites', 'settings'], radio: { ...radio, version } })).toBe(line);
  });
  it('says where they are kept, and that there are none yet', () => {
    expect(keptNote(2, 'this computer', 8)).toBe('The last 8 are kept, on this computer.');
    expect(keptNote(0, 'this session only', 8)).toBe('Each write keeps what it replaces here first (on this session only): nothing yet.');
  });
});
