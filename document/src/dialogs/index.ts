// The screens of the jobs and the menus.

// Tools: channel packs, duplicates, and the printed zone sheet.
export { startTools } from './tool-commands';
export { packsDialog } from './packs';
export { dupsDialog } from './duplicates';
export { printDialog } from './print';
export { printZones, fillSheet, SHEET_CLASS } from './print-sheet';
