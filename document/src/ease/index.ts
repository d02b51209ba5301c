export { crc32, sectorCrcs } from './crc';
export { diffSectors } from './sectors';
export { chKey, zoneList, channelChanges } from './channel-changes';
export type { ZoneChans, ZoneCount, ZoneChange, ChannelChanges } from './channel-changes';
export { settingsChanges } from './settings-changes';
export type { MemoryChange, SettingsChanges } from './settings-changes';
