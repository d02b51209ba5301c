// The kept backups before each write. The write job stores what the radio had
// with `backupStore.put(...)` (a failure there means writing without a backup);
// the Backup tab lists, fetches and deletes, and tells `where` they are kept.
export { KEEP } from './record';
export type { Backup, BackupParts, BackupPlace, BackupRadio, KeptList, NewBackup } from './record';
export { BackupStore, backupStore } from './store';
export type { BackupStoreOptions } from './store';
export { BACKUP_FORMAT, BACKUP_VERSION, TRACK_SIZE, FROM_KEPT, CONTAINS, fullBackupFile, keptBackupFile, keptFileName, checkBackupFile } from './backup-file';
export type { BackupFileRadio, BackupHolds, RadioLists, EditorLists, FullBackup, BackupFileText, BackupContent, BackupCheck } from './backup-file';
export { keptLine, keptNote } from './kept-line';
