import { describe, expect, it } from 'vitest';
import { type EditorState, type Rec, with_ } from '../core';
import { buildImage } from '../image';
import { changeBoxes, changeDialog, settingsItems, zoneItems } from './change-list';
import { channels, savedBlock, zonesState } from './jobs.fixture';
import type { Look, WriteJob, WritePart } from './write-job';
import { plain } from './words';

const image = (st: EditorState): Uint8Array => buildImage(st).img;
const items = (before: EditorState, after: EditorState): string[] => zoneItems(image(before), image(after)).map(plain);
const rename = (rs: readonly Rec[], i: number, name: string): Rec[] => rs.map((r, k) => (k === i ? { ...r, name } : r));

describe('the zones and channels that change, in words', () => {
  const a = channels(6, 'A');
  const base = zonesState({ Home: a, Away: channels(2, 'W') });
  it.each<[string, EditorState, string[]]>([
    ['a new zone', zonesState({ Home: a, Away: channels(2, 'W'), Fresh: channels(1, 'N', 440) }), ['New zone Fresh, 1 channel']],
    ['a zone gone', zonesState({ Home: a }), ['Zone Away goes, with its 2 channels']],
    ['a renamed zone: one goes, one comes', zonesState({ Home: a, Abroad: channels(2, 'W') }), ['New zone Abroad, 2 channels', 'Zone Away goes, with its 2 channels']],
    ['channels in a new order', zonesState({ Home: [...a].reverse(), Away: channels(2, 'W') }), ['Home: the same channels in a new order']],
    ['a channel renamed in place', zonesState({ Home: rename(a, 2, 'Third'), Away: channels(2, 'W') }), ['Home: 1 changed (Third (was A3))']],
    ['five added and one taken out', zonesState({ Home: [...a.slice(1), ...channels(5, 'B', 440)], Away: channels(2, 'W') }),
      ['Home: 5 added (B1, B2, B3, B4, ...), 1 taken out (A1)']],
    ['only a receive list', with_(base, { rxg: base.rxg.map((l, i) => (i === 0 ? { name: 'TG', tgs: [262] } : l)) }), ['Receive lists, talk group names or zone ticks']],
  ])('%s', (_, after, expected) => {
    expect(items(base, after)).toEqual(expected);
  });
});

describe('the settings that change, in words', () => {
  it('counts the Memories and says how many are new or taken out', () => {
    expect(settingsItems(savedBlock(3), savedBlock(5), '1.6').map(plain)).toEqual(['Memories: 3 \u2192 5 (2 new or edited)']);
    expect(settingsItems(savedBlock(5), savedBlock(2), '1.6').map(plain)).toEqual(['Memories: 5 \u2192 2 (3 taken out)']);
  });

  it('names "Other saved values" when only bytes outside Memories, identity and rows differ', () => {
    const b = savedBlock(3);
    const c = b.slice();
    c[2000] = (c[2000] ?? 0) ^ 1;
    expect(settingsItems(b, c, undefined).map(plain)).toEqual(['Other saved values']);
  });
});

describe('the change list dialog', () => {
  const st = zonesState({ Home: channels(3, 'A') });
  const img = image(st);
  const look: Look = { img, radioImg: img, sectors: [], hash: true, rpt: { seen: false }, sats: { seen: true, has: undefined }, boot: { seen: true, has: undefined } };
  const todo = (...on: WritePart[]): Record<WritePart, boolean> => ({ ch: false, set: false, ids: false, rpt: false, sat: false, boot: false, ...Object.fromEntries(on.map((k) => [k, true])) });

  it('says nothing is to write when no part differs, the put-back in its own words', () => {
    const job: WriteJob = { title: 'Put back', restoring: 'the backup of May 1', ch: img };
    expect(changeDialog(job, look, todo(), 0, () => undefined).ok).toEqual(['Nothing to write. The radio already has what the backup holds.']);
  });

  it.each<[string, WriteJob, WritePart[], string[]]>([
    ['a reset of the repeaters not looked at', { title: 'Put back', restoring: 'x', rpt: { reset: true } }, ['rpt'],
      ["The radio's list \u2192 Quelta's own list"]],
    ['satellites onto the built-in list', { title: 'W', sats: { list: [], sec: new Uint8Array(4096) } }, ['sat'], ['the built-in list \u2192 0 satellites']],
    ['a picture onto none', { title: 'W', boot: { bytes: new Uint8Array(1) } }, ['boot'], ['New: the radio has none now']],
    ['an erase', { title: 'W', boot: { erase: true } }, ['boot'], ['Taken off the radio']],
  ])('words %s', (_, job, on, expected) => {
    expect(changeBoxes(job, look, todo(...on), 0).flatMap((b) => b.items.map(plain))).toEqual(expected);
  });

  it('names the yes after the parts to write, and what is kept first', () => {
    const job: WriteJob = { title: 'Write to radio', ch: img, boot: { erase: true }, sats: { reset: true } };
    const f = changeDialog(job, { ...look, sectors: [0, 5] }, todo('ch', 'boot', 'sat'), 0, () => undefined);
    expect(f.buttons?.map((b) => b.label)).toEqual(['Cancel', 'Write these 3 parts']);
    expect(plain(f.lines?.[0] ?? [])).toBe('What the radio has now (its zones and channels, its satellites, its picture) is kept on this computer first: Undo puts it back.');
    expect(f.boxes?.[0]?.note).toBe('2 of 48 parts written.');
  });
});
