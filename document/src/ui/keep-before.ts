// Keeping on this computer what the radio has before something is removed from it
// (the repeater list, the satellite list, the start-up picture), so the removal's
// toast can offer to put it back.
import { messageOf } from '../core';
import { type Radio, canRead } from '../link';
import { type BackupParts, backupStore } from '../backups';
import { log } from './log';
import { plural } from './format';

export type KeepKind = 'rpt' | 'sat' | 'boot';

/** What the radio has of `kind`, as a kept backup's part and the words for it; none when it has none of its own. */
async function current(radio: Radio, kind: KeepKind): Promise<{ parts: BackupParts; what: string } | undefined> {
  switch (kind) {
    case 'rpt': {
      const list = await radio.readRpt();
      if (!list || list.length === 0) return undefined;
      return { parts: { rpt: { list: list.map(({ id: _id, ...r }) => r) } }, what: plural(list.length, 'repeater') };
    }
    case 'sat': {
      const list = await radio.readSats();
      if (!list || list.length === 0) return undefined;
      return { parts: { sats: { list } }, what: plural(list.length, 'satellite') };
    }
    case 'boot': {
      const bytes = await radio.readBoot();
      return bytes ? { parts: { boot: bytes }, what: 'its start-up picture' } : undefined;
    }
  }
}

/**
 * Keeps what the radio has of `kind` before a removal, when its firmware can send
 * it back. The kept backup's identifier, or none: nothing to keep, or a failure,
 * which is logged and does not stop the removal.
 */
export async function keepBefore(radio: Radio, kind: KeepKind): Promise<number | undefined> {
  const info = radio.info;
  if (!info || !canRead(info)) return undefined;
  try {
    const got = await current(radio, kind);
    if (!got) return undefined;
    return await backupStore.put({
      radio: { name: info.name, version: info.version, layout: info.layout, settingsSize: info.settingsSize },
      what: [got.what],
      label: 'Before a removal',
      parts: got.parts,
    });
  } catch (e) {
    log('backup: ' + messageOf(e));
    return undefined;
  }
}
