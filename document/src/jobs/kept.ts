// The backup a write keeps first: what the radio has now of each part to do, as
// the look found it. The DMR ID database is never kept (it is not read), nor a
// list or picture the firmware cannot read back.
import type { BackupParts, NewBackup } from '../backups';
import type { Radio } from '../link';
import { count } from './words';
import type { Look, WriteJob, WritePart } from './write-job';

/** The record to store, or none when there is nothing of the radio's to keep. */
export function keptRecord(job: WriteJob, look: Look, todo: Record<WritePart, boolean>, radio: Radio): NewBackup | undefined {
  const what: string[] = [];
  const parts: { -readonly [K in keyof BackupParts]: BackupParts[K] } = {};
  if (todo.ch && look.radioImg) {
    parts.ch = look.radioImg;
    what.push('zones and channels');
  }
  if (todo.set && look.set) {
    parts.set = look.set;
    parts.setVer = radio.setVer() ?? null;
    what.push('settings');
  }
  if (todo.rpt && look.rpt.seen) {
    const has = look.rpt.has;
    parts.rpt = has ? { list: has.map(({ id: _, ...r }) => r) } : { builtIn: true };
    what.push(has ? count(has.length, 'repeater') : "Quelta's own repeaters");
  }
  if (todo.sat && look.sats.seen) {
    const has = look.sats.has;
    parts.sats = has ? { list: has } : { builtIn: true };
    what.push(has ? count(has.length, 'satellite') : 'the built-in satellites');
  }
  if (todo.boot && look.boot.seen) {
    parts.boot = look.boot.has ?? null;
    what.push(look.boot.has ? 'its start-up picture' : 'no start-up picture');
  }
  const info = radio.info;
  if (!what.length || !info) return undefined;
  return {
    radio: { name: info.name, version: info.version, layout: info.layout, settingsSize: info.settingsSize },
    what,
    label: job.restoring === undefined ? 'Before a write' : `Before putting back ${job.restoring}`,
    parts,
  };
}
