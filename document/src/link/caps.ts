// The capability tests: the only way the application asks what the connected
// firmware can do. Each radio operation calls the one it needs first.
import { fail } from '../core';
import { SL } from '../image';
import { SETDATA, setTable, setVerOf } from '../settings';
import type { Info } from './replies';

export const OLD_FIRMWARE = 'This radio has an older Quelta: install Quelta 1.1 or newer for zones and channels.';

const shown = (n: number | undefined): string => (n === undefined ? '?' : String(n));

/** Fails unless the firmware has the channel area commands. */
export function needChannels(info: Info | undefined): void {
  if (!info?.channels) fail(OLD_FIRMWARE);
}

/** Whether the settings block is one the settings format knows, at the size the radio reports. */
export function settingsOk(info: Info | undefined): boolean {
  return !!info && Object.hasOwn(SL.layouts, info.layout) && SL.layouts[info.layout] === info.settingsSize;
}

const KNOWN_LAYOUTS = Object.entries(SL.layouts).map(([layout, size]) => `layout ${layout} (${size} bytes)`).join(', ');

/** Fails unless `settingsOk`. */
export function needSettings(info: Info | undefined): void {
  if (!settingsOk(info)) {
    fail(`The radio's settings block is layout ${shown(info?.layout)}, ${shown(info?.settingsSize)} bytes; this tool knows ${KNOWN_LAYOUTS}. Nothing in the settings is written.`);
  }
}

/** The settings row table version for the radio's firmware, when its settings block is known. */
export function setVer(info: Info | undefined): string | undefined {
  return settingsOk(info) ? setVerOf(info?.version) : undefined;
}

const TABLES = Object.keys(SETDATA).sort((a, b) => a.localeCompare(b, 'en', { numeric: true }));

/** Fails unless the radio's Settings rows are known and fit its block; gives the table version. */
export function needRows(info: Info | undefined): string {
  needSettings(info);
  const v = setVer(info);
  if (!v) fail(`This radio runs Quelta ${info?.version || '?'}: this tool knows the Settings rows of ${TABLES[0]} to ${TABLES[TABLES.length - 1]} only. Nothing in the settings is written.`);
  const table = setTable(v);
  if (table?.size !== info?.settingsSize) fail(`Quelta ${v} has a ${table?.size ?? '?'}-byte settings block, the radio says ${shown(info?.settingsSize)}.`);
  return v;
}

export const canHash = (info: Info | undefined): boolean => !!info?.hash;
export const canRead = (info: Info | undefined): boolean => !!info?.reads;
export const canZones = (info: Info | undefined): boolean => !!info?.zonesAll;

/** Fails unless the firmware can read its lists back. */
export function needReads(info: Info | undefined): void {
  if (!canRead(info)) fail(`Reading these back needs Quelta 1.4.1 or newer on the radio (it runs ${info?.version || '?'}).`);
}
