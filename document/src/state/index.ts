// Editing operations: each takes a state and gives a new one that shares what
// did not change, or the very state it was given when nothing changed.
export { zonesOfRec, addZone, renameZone, zoneChm, setZoneChm, deleteZone, moveZone, duplicateZone } from './zones';
export {
  insertRecs, linkRecs, removeMembers, moveMembers, moveMembersTo, sortZone, removeEverywhere, updateRecs,
} from './members';
export type { Linked, RecChanges } from './members';
export type { Placed } from './positions';
export { SORTS, sortList } from './sort';
export type { SortKey } from './sort';
export { memFit, memInsert, memRemove, memMove, memUpdate, memSort } from './memories';

// Checks before writing, and the problems list indexed for the tables.
export { check } from './check';
export type { Problem, WritePart } from './check';
export { indexProblems, entryKey, entryProblems, problemPlace } from './problem-index';
export type { ProblemIndex } from './problem-index';

// The project file (also the autosave record's content).
export { toProject, fromProject, PROJECT_FORMAT, PROJECT_VERSION } from './project';
export type { Project, ProjectRecord, ProjectRead } from './project';
