import { LEAVE } from './apply';
import { EXTRA } from './extra';
import { X } from './versions';

export { SETDATA, SAME, X, setVerOf, setTable, setVerFrom } from './versions';
export { TRIM_PP, TRIM_VALUES } from './trim';
export { TONES, CODES, KEY_FN } from './rows-1.6';
export { setRowIndex, setRowWrite, setRowValue, setFillDefaults, neverSaved } from './rows';
export { EXTRA, readExtra, writeExtra } from './extra';
export { LEAVE, ROAM_COPY, applySettings } from './apply';
export { privateRanges, blankPrivate, changedRanges, restoreBlock } from './private';
export type { SetRow, SetGroup, SetTable, Range } from './types';
export type { ExtraEntry, ExtraForm } from './extra';

/** The names the Settings screens use beside the tables. */
export const SETTINGS = Object.freeze({ LEAVE, EXTRA, X });
