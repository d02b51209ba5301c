export { VERSION } from './version';
export { UserError, fail, messageOf } from './fail';
export { LIM, MEM_BANDS, inMemBands } from './limits';
export type { Limits } from './limits';
export { MODES, MODE, isModeValue, modeInfo, modeLabel, isRxOnlyMode, isAnalog, applies } from './modes';
export type { ModeValue, ModeInfo } from './modes';
export { CTCSS, DCS, isDcs, dcsCode, toneText, parseTone, toneStandard } from './tones';
export type { Tone } from './tones';
export { parseFreq, fmtFreq, fmtOffset, parseTx, isAirband } from './freq';
export type { Hz } from './freq';
export { ascii } from './text';
export { newId } from './ids';
export { with_ } from './with';
export { newRec, copyRec } from './records';
export type {
  Rec, Preserved, Zone, RxList, TalkGroupName, Contact, Identity, Position, BootPicture, Repeater, Satellite, RadioZone,
} from './records';
export { newState, gc, counts } from './state';
export { IDENT_NUMBERS, IDENT_MAX, IDENT_DEFAULT } from './identity';
export type { IdentNumber, IdentField } from './identity';
export type { EditorState, Counts } from './state';
export { chanSig } from './signature';
export { TGN_KINDS, TG_BUILTIN, tgnKey, tgnProblems, tgnLookup } from './tgn';
export type { TgnKind, TgnProblem } from './tgn';
export { SECTOR, PART, PARTS, sectorParts } from './flash';
export type { SectorPart } from './flash';
export { toBase64, fromBase64 } from './base64';
