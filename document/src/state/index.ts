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
