// The radio jobs: the read, the write from the editor, and the put-back of a kept
// backup, as functions over a `Radio`, the kept backups and the person at the
// computer (`Person`), with no DOM: the dialogs draw what the jobs ask and say.
export type { Words } from './words';
export { bold, plain, count, andList } from './words';
export type { Progress, StepState, JobSpec, JobButton, ChangeBox, Finish, Person } from './person';
export type { JobContext, KeptStore } from './context';
export { Outside, outside, NO_RADIO_IDS } from './outside';
export type { RadioIdList, RadioValues } from './outside';
export { LINK_LOST, failureText } from './failure';
export { readOffer, idReadTime, READ_INTRO } from './read-offer';
export type { ReadOptions, ReadPart, ReadTick, ReadOffer } from './read-offer';
export { doRead, READ_TITLE, READ_LABEL } from './read';
export type { WriteOptions, WritePart, WriteJob, SettingsPart, RptPart, SatPart, BootPart, Look, Seen } from './write-job';
export { writeOffer, writeRefusal, idMinutes, NOT_READ, TICK_SOMETHING, FIX_CHANNELS, FIX_REPEATERS, FIX_SATELLITES, OTHER_LAYOUT } from './write-offer';
export type { WriteRow, WriteOffer } from './write-offer';
export { doWrite, buildWrite, fitRadio, settingsPatch, nearestFirst, idList, WRITE_TITLE, PICTURE_DAMAGED } from './build-write';
export { runWrite, restoreBackup, putBackBlock, KEEP_FAILED, NOT_KEPT, GONE, NOTHING_FITS } from './write';
export { ALREADY, CAN_SHOW, zoneItems, settingsItems, changeBoxes } from './change-list';
export { withRadioSpans, lookAtRadio, toDo, READ_FIRST } from './look';
export { CheckFailed, NOT_CONFIRMED, withoutRadioOwn } from './write-steps';
export { settingsFit, fileLists, fileRestoreJob, radioFacts, TICK_WHAT, NO_CHANNEL_AREA } from './file-restore';
export type { RadioFacts, Fit, FileLists, RestoreTicks } from './file-restore';
export { backupRows, listsChoice, backupIntoEditor, openedMessage } from './backup-view';
export type { Opened } from './backup-view';
export { trackGpx, trackPoints, trackSegments, TRACK_POINTS } from './track-gpx';
export type { TrackPoint } from './track-gpx';
export { radioCheck, reportText, settingsFact, holdsFacts, statusFacts, linkFact, sLevel, STATUS_MODES, CABLE_SETTINGS } from './radio-check';
export type { Fact, FactLook, CheckResult } from './radio-check';
export { doBackup, editorLists, editorListsLine, NO_AREA_TO_SEND, BACKUP_KEEP_SAFE } from './backup-job';
