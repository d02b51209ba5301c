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
