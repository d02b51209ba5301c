import { describe, expect, it } from 'vitest';
import { rig } from '../../../tests/support/radio/rig';
import { backupStore } from '../backups';
import { keepBefore } from './keep-before';
import { logText } from './log';

/** A picture of this format: its header, then pixels of one value. */
function picture(fill: number): Uint8Array {
  const b = new Uint8Array(153616).fill(fill);
  b.set([0x51, 0x4c, 0x42, 0x49, 240, 0, 64, 1, 0, 0, 0, 0, 0, 0, 0, 0]);
  return b;
}

describe('keeping what the radio has before a removal', () => {
  it('keeps the radio\'s picture with its radio and label, byte for byte', async () => {
    const r = rig({ firmware: '1.6' });
    await r.connect();
    r.sim.put('boot', 0, picture(0x5a));
    const id = await r.run(keepBefore(r.radio, 'boot'));
    expect(id).toBeTypeOf('number');
    const kept = (await backupStore.list()).find((b) => b.id === id)!;
    expect(kept).toMatchObject({ label: 'Before a removal', what: ['its start-up picture'], radio: { name: 'QUELTA DM-32 v1.6', version: '1.6' } });
    expect(kept.parts.boot).toEqual(picture(0x5a));
  });

  it.each([
    ['a firmware that cannot send it back', '1.3', true],
    ['a radio without a picture', '1.6', false],
  ])('keeps nothing from %s', async (_, firmware, has) => {
    const r = rig({ firmware });
    await r.connect();
    if (has) r.sim.put('boot', 0, picture(1));
    const before = (await backupStore.list()).length;
    expect(await r.run(keepBefore(r.radio, 'boot'))).toBeUndefined();
    expect((await backupStore.list()).length).toBe(before);
  });

  it('logs a failed read and keeps nothing, so the removal can go on', async () => {
    const r = rig({ firmware: '1.6' });
    await r.connect();
    r.sim.put('boot', 0, picture(2));
    r.sim.inject({ kind: 'refuse', on: 'r', times: 99 });
    expect(await r.run(keepBefore(r.radio, 'boot'))).toBeUndefined();
    expect(logText()).toMatch(/backup: /);
  });
});
