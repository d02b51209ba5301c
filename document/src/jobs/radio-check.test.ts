import { describe, expect, it } from 'vitest';
import { buildImage } from '../image';
import { rig } from '../../../tests/support/radio/rig';
import type { Holdings, Status } from '../link';
import { holdsFacts, radioCheck, reportText, sLevel, statusFacts } from './radio-check';
import { channels, fill, savedBlock, zonesState } from './jobs.fixture';

const STATUS: Status = {
  hz: 145_500_000, mode: 1, rx: true, tx: false, scan: true, am: false, level: 12, dbm: -61, src: 2_629_555, tg: 26_232,
  name: 'PLANTEDCH', call: 'ZZ9PLNT', mv: 7_910, pct: 20, fix: true, sats: 9, lat: 47.123456, lon: 8.654321, sq: 3, wide: true, txHz: 0,
};

describe('the check facts', () => {
  it('words the status with the S level above 9, the battery at 20 percent bad, and no position', () => {
    expect(statusFacts(STATUS)).toEqual([
      { label: 'Battery', value: '7.91 V, 20%', look: 'bad' },
      { label: 'GPS', value: 'fix, 9 satellites', look: 'good' },
      { label: 'Receiver', value: '145.50000 MHz, DMR, -61 dBm, S9+30, squelch 3, receiving, scanning', look: '' },
    ]);
    expect([sLevel(9), sLevel(11), sLevel(3)]).toEqual(['S9', 'S9+20', 'S3']);
    expect(statusFacts({ ...STATUS, mv: 0, am: true, fix: false, rx: false, tx: true, scan: false, mode: 42 }).map((f) => f.value))
      .toEqual(['not read', 'no fix (fine indoors)', '145.50000 MHz, AM, -61 dBm, S9+30, squelch 3, transmitting']);
  });

  it('words what the radio holds', () => {
    const h: Holdings = { ids: 12_345, rpt: 0, sats: 3, satWeb: false, boot: false, zones: 4, channels: true };
    expect(holdsFacts(h).map((f) => `${f.label}: ${f.value}`)).toEqual([
      'Channels: 4 of your own', 'DMR IDs: 12,345', 'Repeaters: built-in list', 'Satellites: 3 built in', 'Start-up pic: none',
    ]);
  });

  it('pads each label in lower case to 13 characters', () => {
    expect(reportText(new Date(Date.UTC(2026, 11, 17, 9, 5)), 'T 1', [{ label: 'Memory chip', value: 'JEDEC 0000EF', look: '' }]))
      .toBe('Quelta DM-32 radio check\ntool         T 1, 2026-12-17 09:05 UTC\nmemory chip  JEDEC 0000EF');
  });
});

describe('a check of the simulated radio', () => {
  it.each(['1.0', '1.2', '1.3', '1.4.1', '1.6'])('on Quelta %s names no person, place or channel, and writes nothing', async (fw) => {
    const r = rig({ firmware: fw });
    fill(r, { ch: buildImage(zonesState({ PLANTZONE: channels(2, 'PLANTCH') })).img, set: savedBlock(2, 'ZZ9PLNT') });
    r.sim.status = STATUS;
    let out: Awaited<ReturnType<typeof radioCheck>> | undefined;
    await r.run(async () => {
      await r.radio.connect();
      out = await radioCheck(r.radio, new Date(), 'T');
    });
    expect(out?.failed).toBeUndefined();
    expect(out?.report.split('\n').map((l) => l.slice(0, 13).trim())).toEqual(expect.arrayContaining(['firmware', 'battery', 'receiver', 'link']));
    for (const planted of ['ZZ9PLNT', 'PLANT', '2629555', '2,629,555', '26232', '47.12', '8.65', '47', 'DL1ABC']) {
      expect(out?.report).not.toContain(planted);
    }
    expect(r.sim.letters()).toMatch(/^[ILNS]*$/);
  });

  it('still gives the heading lines and the failed greeting when the radio does not answer', async () => {
    const r = rig({ firmware: '1.6' });
    let out: Awaited<ReturnType<typeof radioCheck>> | undefined;
    await r.run(async () => {
      await r.radio.connect();
      r.sim.inject({ kind: 'drop', on: 'I', times: Infinity });
      out = await radioCheck(r.radio, new Date(Date.UTC(2026, 0, 2, 3, 4)), 'T');
    });
    expect(out?.report.split('\n')).toEqual(['Quelta DM-32 radio check', 'tool         T, 2026-01-02 03:04 UTC', "firmware     no answer to 'I'"]);
    expect(out?.failed).toBeTruthy();
  });
});
