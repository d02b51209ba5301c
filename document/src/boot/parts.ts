// The picture cut into the parts the link writes, four to a sector.
import { type SectorPart, sectorParts } from '../core';
import type { Bytes } from '../image';
import { BOOT } from './picture';

/** One write of the link: a sector of the picture area, a part 0-3 of it, and its 1024 bytes. */
export type BootPart = SectorPart;

/** All 38 x 4 parts in order, each filled with 0xFF past the end of the picture. */
export const bootParts = (bytes: Bytes): BootPart[] => sectorParts(bytes.subarray(0, BOOT.SIZE), 0, BOOT.SECTORS);
