// The screens of the jobs that stand above the tabs: each switches itself on through the command registry.
export { startImports, loadedRadioId, useImportZone } from './import-dialog';
export { startJobs } from './radio-jobs';
export { readDialog } from './read-dialog';
export { writeDialog } from './write-dialog';
export { finishBody, pagePerson, pageJob } from './job-screens';

// Tools: channel packs, duplicates, and the printed zone sheet.
export { startTools } from './tool-commands';
export { packsDialog } from './packs';
export { dupsDialog } from './duplicates';
export { printDialog } from './print';
export { printZones, fillSheet, SHEET_CLASS } from './print-sheet';
