// The screens of the jobs that stand above the tabs: each switches itself on through the command registry.
export { startImports, loadedRadioId, useImportZone } from './import-dialog';
