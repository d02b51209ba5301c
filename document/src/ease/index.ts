export { crc32, sectorCrcs } from './crc';
