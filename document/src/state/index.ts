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

// The one rule for made-up zone names: free in any case, within 16 characters.
export { uniqueZoneName, zoneKey } from './zone-name';

// Applying a confirmed import, taking in a read channel area, and the merges
// of talk group names and contacts; each gives the very state it was given
// when nothing changed.
export { applyImport, baseName } from './import';
export type { ImportPreview, ImportChannel, ImportOptions, ImportDest, ImportResult } from './import';
export { withImage } from './with-image';
export { mergeTgn, mergeOwn } from './merge';
export type { TgnMerged } from './merge';

// The import preview: files in (names and bytes), what each is and what it gives out; built in
// parts so that a long file reads between redraws (`previewSteps`), or at once (`previewFrom`).
export { previewFrom, previewSteps, matchable, KIND_LABEL } from './preview';
export type { Preview, PreviewOptions, FileEntry, PreviewChannel, ImportInput } from './preview';
export { previewInputs, rememberedMaps } from './preview-inputs';
export type { NamedBytes } from './preview-inputs';
export { namesNote, importMessage } from './import-words';

// Checks before writing, and the problems list indexed for the tables.
export { check } from './check';
export type { Problem, WritePart } from './check';
export { indexProblems, entryKey, entryProblems, problemPlace } from './problem-index';
export type { ProblemIndex } from './problem-index';

// The project file (also the autosave record's content).
export { toProject, fromProject, projectFile, PROJECT_FORMAT, PROJECT_VERSION, PROJECT_SAVED_MESSAGE } from './project';
export type { Project, ProjectRecord, ProjectRead } from './project';

// The history owns the editor state: every change is `commit(next, label)`,
// one undo step; listeners run after each change of `cur`.
export { History, UNDO_STEPS, undoMessage, redoMessage, undoTip, redoTip } from './history';
export type { Step, Listener } from './history';

// The two ready-made states, each committed as one step; both give the message
// to show with an "Undo" button.
export { demoState, startEmpty, loadDemo, EMPTY_LABEL, EMPTY_MESSAGE, DEMO_LABEL, DEMO_MESSAGE } from './demo';

// The autosave. The shell wires it up once at start:
//   const autosave = createAutosave({ storage: localStorage, setTimer: (f, ms) => setTimeout(f, ms),
//     clearTimer: (t) => clearTimeout(t as number), say: (m) => toast(m) });
//   const { state, messages } = autosave.restore();   // before anything can save
//   const history = new History(state);
//   history.listen((st) => autosave.changed(st));     // 600 ms after the last change
//   addEventListener('pagehide', () => autosave.flush()); // and 'beforeunload': at once
//   ...after the first drawing: show each of `messages` (the last session is back, or the
//   saved work was kept aside). `say` shows, once, that the work could not be saved.
export {
  createAutosave, AUTOSAVE_KEY, ASIDE_KEY, SAVE_DELAY_MS,
  BACK_MESSAGE, ASIDE_MESSAGE, LEFT_MESSAGE, NOT_SAVED_MESSAGE,
} from './autosave';
export type { Autosave, AutosaveOptions, KeyValueStore, Restored } from './autosave';

// The Settings and Studio tabs' edits: rows, other values, identity, version.
export {
  FALLBACK_VER, SET_VERSIONS, rowsTable, blockFor, rowNow, rowGroups, settingsChanges, setRow, extrasFor, setExtraText,
  IDENT_FORM, DMR_ID_HINT, P25_OFF_HINT, cleanCall, identValue, identText, setIdent, carryEdits, chooseVersion, discardSettings, rowEditsFor,
} from './settings-edits';
export type { RadioBlock, Edit, IdentKey, IdentFieldView } from './settings-edits';
