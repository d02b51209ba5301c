import { describe, expect, it } from 'vitest';
import { checkBackupFile } from '../backups';
import { buildImage } from '../image';
import { doBackup } from './backup-job';
import { channels, fill, jobRig, picture, satellites, savedBlock, textOf, zonesState } from './jobs.fixture';

async function backUp(firmware: string, name?: string) {
  const j = jobRig({ firmware, ...(name ? { name } : {}) });
  const area = buildImage(zonesState({ Home: channels(3, 'H') })).img;
  fill(j.r, { ch: area, set: savedBlock(2), sats: satellites(2), boot: picture() });
  j.r.sim.put('settings', 1925, new Uint8Array(38).fill(0x77)); // privacy keys on the radio
  const files: string[] = [];
  let contains: readonly string[] | undefined;
  await j.go(async () => {
    contains = await doBackup(j.ctx, false, 'T', (t) => files.push(t));
  });
  return { j, area, files, contains };
}

describe('Back up now on the simulated radio', () => {
  it('reads everything of Quelta 1.6, only reads, and leaves the keys out of the file', async () => {
    const { j, area, files, contains } = await backUp('1.6');
    expect(contains).toEqual(['channel area', 'settings block', 'GPS track', 'repeater list', 'satellite list', 'start-up picture']);
    expect(j.r.sim.letters()).not.toMatch(/[HYWCDKQJUVBE]/);
    const r = checkBackupFile(files[0]!);
    if (!r.ok) throw new Error(r.reason);
    expect(r.content.channelArea).toEqual(area);
    expect([...r.content.settings!.subarray(1925, 1963)].every((b) => b === 0)).toBe(true);
    expect(files[0]).not.toContain(Buffer.from(new Uint8Array(38).fill(0x77)).toString('base64'));
    expect(textOf(j.last())[1]).toMatch(/^Saved\. channel area, .*Keep the file somewhere safe/);
    expect(j.runs[0]?.states).toEqual(['done', 'done', 'done', 'done', 'done']);
  });

  it('of a radio before 1.4.1 has no radio lists and still leaves them out', async () => {
    const { files } = await backUp('1.3');
    const o = JSON.parse(files[0]!) as Record<string, unknown>;
    expect('radioLists' in o).toBe(false);
    expect(o.leftOut).toEqual(['repeater list', 'satellite list', 'start-up picture', 'DMR ID database', 'privacy keys', 'power-on PIN']);
  });
});
