export { BAUD, Link, STUCK_TEXT, WRITE_LIMIT_MS, wireMs } from './link';
export { CABLE_CHANNEL, IDLE_MS, LazyLink, NOT_CONNECTED, OPEN_ATTEMPTS, RELEASE } from './lazy-link';
export type { LinkOwner } from './lazy-link';
export { HELD_TEXT, OPEN_HERE_TEXT, PORT_KEY, knownPort, openHelp, rememberPort } from './port-choice';
export { NAME_START, NO_PORT, NO_RADIO, NO_SERIAL, NoAnswer, Radio } from './radio';
export type { LinkStats, RadioEnv } from './radio';
export type { Holdings, Info, Status } from './replies';
export { readCapabilities, readGreeting, readHoldings, readStatus, versionIn } from './replies';
export { OLD_FIRMWARE, canHash, canRead, canZones, needChannels, needReads, needRows, needSettings, setVer, settingsOk } from './caps';
export { MAX_REPLY, find, frame } from './frame';
export type { Found } from './frame';
export { ByteQueue } from './queue';
export { realClock, sleep, within } from './clock';
export type { Clock } from './clock';
export type { ChannelLike, PortInfo, SerialLike, SerialPortLike, StoreLike } from './serial';
export {
  BUSY, DISCONNECTED, LAST_CABLE, UNPLUGGED, UNPLUGGED_LOG,
  connectOther, connectToggle, ensureRadio, startLink, theRadio,
} from './connect';
export type { Choice, FocusEvents, LinkSetup, Screens } from './connect';
export { pageCableChannel, pageSerial } from './page-platform';
export type { Commands, Progress } from './area-commands';
export { BAD_CRCS, NOT_AN_IMAGE, NOT_CLEARED, NO_CRCS, STOPPED, writeOrder } from './channel-area';
export type { ChannelRead } from './channel-area';
export { ZONE_LIST_WRONG } from './other-zones';
export { NOT_A_BLOCK, NOT_OPENED } from './settings-area';
export type { SettingsWrite } from './settings-area';
export { IDS_NOT_CLEARED } from './id-area';
export { RPT_NOT_CLEARED, RPT_NOT_RESET, TOO_MANY } from './rpt-area';
export { NOT_A_SAT_SECTOR, SATS_NOT_RESET } from './sat-area';
export { BOOT_NOT_CLEARED, BOOT_NOT_ERASED } from './boot-area';
export { AREA } from './read-back';
export type { AreaNumber } from './read-back';
