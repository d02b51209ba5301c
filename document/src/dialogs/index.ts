// The screens of the jobs that stand above the tabs: each switches itself on through the command registry.
export { startImports, loadedRadioId, useImportZone } from './import-dialog';
export { startJobs } from './radio-jobs';
export { readDialog } from './read-dialog';
export { writeDialog } from './write-dialog';
export { finishBody, pagePerson, pageJob } from './job-screens';
