export { u16, u32, p16, p32, hex, unhex, txt, putTxt } from './bytes';
export type { Bytes } from './bytes';
export { SL, parseSettings, patchSettings } from './settings-block';
export type { SettingsRead } from './settings-block';
export { IDS, ID_KEEP, idMerge, idBuild, idParse } from './ids';
export type { IdEntry, RadioIdRow, IdBuild, IdKeep } from './ids';
