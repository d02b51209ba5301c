// The settings rows of Quelta 1.6, as the firmware's own menu tables have them.
// One line per row, in the columns key, name, byte offset, value count,
// default and values; a row's id is its place in the list. The frequency trim
// row is as carried here: its 101 tenths values are added when tables load.
import { CTCSS, DCS } from '../core';
import type { SetGroup, SetRow } from './types';

/** A row as carried: the id is filled in from its place. */
export type RowLine = Omit<SetRow, 'id'>;

function row(key: string, name: string, off: number, n: number, def: number, values: readonly string[], bits?: readonly [number, number]): RowLine {
  return bits ? { key, name, off, n, def, values, bits } : { key, name, off, n, def, values };
}

/** "Off", then the 50 tones in Hz; the 25th is shown as 150.0 as on the radio. */
export const TONES: readonly string[] = ['Off', ...CTCSS.map((t, i) => (i === 24 ? '150.0' : (t / 10).toFixed(1)))];

/** "Off", the 104 codes with "N", then the same with "I". */
export const CODES: readonly string[] = [
  'Off',
  ...DCS.map((c) => String(c).padStart(3, '0') + 'N'),
  ...DCS.map((c) => String(c).padStart(3, '0') + 'I'),
];

/** What a programmable key can do. */
export const KEY_FN: readonly string[] = [
  'Default', 'FM radio', 'Flashlight', 'Monitor', 'Scan', 'Call app', 'S-meter', 'VFO / channel',
  'Next zone', 'TX power', 'Key lock', 'Dual watch', 'Text app', 'GPS', 'Weather', 'Find channel',
];

// prettier-ignore
export const ROWS_16: readonly RowLine[] = [
  /* 0 */ row('SET_MODE', 'Mode', 4, 11, 0, ['FM', 'DMR', 'NXDN', 'P25', 'NXDN96', 'dPMR (RX)', 'YSF', 'M17', 'D-STAR', 'SSB (RX)', 'AM (RX)']),
  /* 1 */ row('SET_SQ', 'Squelch', 5, 10, 4, ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9']),
  /* 2 */ row('SET_STEP', 'Step', 6, 5, 3, ['2.5k', '5k', '6.25k', '12.5k', '25k']),
  /* 3 */ row('SET_BW', 'Width', 7, 2, 1, ['Narrow', 'Wide']),
  /* 4 */ row('SET_OFFS', 'Offset', 8, 14, 0, ['Off', '+600k', '-600k', '+5M', '-5M', '+7.6M', '-7.6M', '+1.6M', '-1.6M', '+3M', '-3M', '+12M', '-12M', 'Custom']),
  /* 5 */ row('SET_TONE', 'Transmit', 9, 51, 0, TONES),
  /* 6 */ row('SET_DCS', 'Transmit', 10, 209, 0, CODES),
  /* 7 */ row('SET_CC', 'Color code', 11, 16, 1, ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12', '13', '14', '15']),
  /* 8 */ row('SET_TS', 'Timeslot', 12, 2, 0, ['TS 1', 'TS 2']),
  /* 9 */ row('SET_TG', 'Talkgroup', 13, 13, 0, ['91', '93', '3100', '92', '95', '8', '9', '2', '310', '311', '9990', '9998', 'Custom']),
  /* 10 */ row('SET_POWER', 'TX power', 14, 3, 0, ['Low', 'Mid', 'High']),
  /* 11 */ row('SET_TOT', 'TX limit', 15, 6, 0, ['Off', '30 s', '1 min', '2 min', '3 min', '5 min']),
  /* 12 */ row('SET_ROGER', 'Roger', 16, 5, 0, ['Off', 'On', 'Long', 'Low', 'Melody']),
  /* 13 */ row('SET_BUSY', 'Busy lock', 17, 2, 0, ['Off', 'On']),
  /* 14 */ row('SET_MIC', 'Mic TX', 18, 8, 3, ['0', '1', '2', '3', '4', '5', '6', '7']),
  /* 15 */ row('SET_LIGHT', 'Backlight', 19, 5, 1, ['10 s', '30 s', '1 min', '5 min', 'Always']),
  /* 16 */ row('SET_GPS', 'GPS', 20, 2, 1, ['Off', 'On']),
  /* 17 */ row('SET_TZ', 'Time zone', 21, 28, 2, ['Hawaii', 'Alaska', 'Pacific', 'Mountain', 'Arizona', 'Central', 'Eastern', 'Atlantic', 'UTC', 'London', 'Paris', 'Athens', 'Moscow', 'Dubai', 'India', 'Bangkok', 'China', 'Perth', 'Tokyo', 'Adelaide', 'Sydney', 'Brisbane', 'Auckland', 'Newfoundland', 'Brazil', 'Azores', 'Johannesburg', 'UTC offset']),
  /* 18 */ row('SET_HOURS', 'Clock', 22, 2, 0, ['12 h', '24 h']),
  /* 19 */ row('SET_VOX', 'VOX', 1912, 6, 0, ['Off', '1', '2', '3', '4', '5']),
  /* 20 */ row('SET_DECODE', 'Decoders', 1913, 2, 0, ['Off', 'On']),
  /* 21 */ row('SET_MDC', 'MDC ID', 1914, 4, 0, ['Off', 'Start', 'End', 'Both']),
  /* 22 */ row('SET_PERMIT', 'Talk tone', 1915, 2, 0, ['Off', 'On']),
  /* 23 */ row('SET_PORT', 'Cable', 1916, 6, 0, ['PC link', 'Hotspot', 'KISS TNC', 'CAT', 'NMEA out', 'Network']),
  /* 24 */ row('SET_TRUNK', 'Trunking', 1917, 3, 0, ['Off', 'All calls', 'My group']),
  /* 25 */ row('SET_ROAM', 'Roaming', 1918, 3, 0, ['Off', 'On', 'Keep TG']),
  /* 26 */ row('SET_TEXTBG', 'Text alerts', 1919, 2, 0, ['Off', 'On']),
  /* 27 */ row('SET_BOOTSND', 'Start-up sound', 1920, 2, 0, ['On', 'Off']),
  /* 28 */ row('SET_THEME', 'Theme', 2049, 18, 0, ['Quelta', 'Night red', 'Black/orange', 'Light', 'Deep sea', 'Graphite', 'Contrast', 'Pink', 'Auto', 'Green', 'APRS+ auto', 'APRS+ light', 'APRS+ dark', 'APRS+ amber', 'APRS+ red', 'APRS+ green', 'APRS+ blue', 'Outdoor']),
  /* 29 */ row('SET_AUTOLOCK', 'Auto lock', 2050, 5, 0, ['Off', '1 min', '2 min', '5 min', '10 min']),
  /* 30 */ row('SET_PIN', 'Power-on PIN', 2051, 2, 0, ['Off', 'On']),
  /* 31 */ row('SET_DLEVEL', 'RX AGC', 2052, 2, 0, ['Off', 'Auto']),
  /* 32 */ row('SET_APO', 'Auto off', 2053, 5, 0, ['Off', '30 min', '1 h', '2 h', '4 h']),
  /* 33 */ row('SET_LATCH', 'PTT latch', 2054, 2, 0, ['Off', 'On']),
  /* 34 */ row('SET_CALLCH', 'Call freq', 2055, 4, 0, ['441.000', '446.075', '446.500', '433.450']),
  /* 35 */ row('SET_SCANRES', 'Resume', 2056, 3, 0, ['Carrier', '5 s', 'Stop']),
  /* 36 */ row('SET_SCANBOOT', 'Scan at start', 2057, 2, 0, ['Off', 'On']),
  /* 37 */ row('SET_BTRIM', 'Battery trim', 2058, 7, 0, ['0', '+0.1 V', '+0.2 V', '+0.3 V', '-0.3 V', '-0.2 V', '-0.1 V']),
  /* 38 */ row('SET_AUTOOFS', 'ARS', 2059, 2, 0, ['Off', 'On']),
  /* 39 */ row('SET_WIDERX', 'Wide receive', 2060, 2, 0, ['Off', 'On']),
  /* 40 */ row('SET_SHAREPOS', 'Share GPS', 2066, 2, 0, ['Off', 'On']),
  /* 41 */ row('SET_SK2', 'SK2 key', 2067, 7, 0, ['FM radio', 'Flashlight', 'Monitor', 'Scan', 'Call app', 'S-meter', 'Roam now']),
  /* 42 */ row('SET_TRIM', 'Freq trim', 2068, 11, 0, ['0', '+1 ppm', '+2 ppm', '+3 ppm', '+4 ppm', '+5 ppm', '-5 ppm', '-4 ppm', '-3 ppm', '-2 ppm', '-1 ppm']),
  /* 43 */ row('SET_BRIGHT', 'Brightness', 2069, 4, 0, ['100%', '75%', '50%', '25%']),
  /* 44 */ row('SET_DIM', 'When idle', 2070, 3, 0, ['Dim', 'Dim + signal', 'Dark']),
  /* 45 */ row('SET_ENDBEEP', 'End beep', 2071, 2, 0, ['Off', 'On']),
  /* 46 */ row('SET_SCANALL', 'Scan', 2072, 3, 0, ['This zone', 'My zones', 'All zones']),
  /* 47 */ row('SET_PRIOW', 'Priority ch.', 2073, 2, 0, ['Off', 'On']),
  /* 48 */ row('SET_SAVER', 'Battery saver', 2074, 2, 0, ['Off', 'On']),
  /* 49 */ row('SET_SLEEP', 'Sleep timer', 2075, 5, 0, ['Off', '15 min', '30 min', '1 hour', '2 hours']),
  /* 50 */ row('SET_WXALERT', 'Weather alert', 2076, 2, 0, ['Off', 'On']),
  /* 51 */ row('SET_TRACK', 'GPS track', 2077, 5, 0, ['Off', 'Every 10 s', 'Every 30 s', 'Every 1 min', 'Every 5 min']),
  /* 52 */ row('SET_SATALARM', 'Pass alarm', 2078, 3, 0, ['Off', '5 min before', '10 min before']),
  /* 53 */ row('SET_TALIAS', 'Send alias', 2079, 2, 0, ['Off', 'On']),
  /* 54 */ row('SET_SK1K', 'SK1 key', 2080, 16, 0, KEY_FN),
  /* 55 */ row('SET_SK1L', 'SK1 hold', 2081, 16, 0, KEY_FN),
  /* 56 */ row('SET_SK2L', 'SK2 hold', 2082, 16, 0, KEY_FN),
  /* 57 */ row('SET_P1L', 'P1 hold', 2083, 16, 0, KEY_FN),
  /* 58 */ row('SET_P2L', 'P2 hold', 2084, 16, 0, KEY_FN),
  /* 59 */ row('SET_WDOG', 'Watchdog', 2085, 2, 0, ['Off', 'On']),
  /* 60 */ row('SET_APRSF', 'APRS', 2086, 12, 0, ['144.390', '144.800', '145.175', '144.575', '144.640', '144.930', '145.570', '145.525', '145.825', '144.660', '144.620', 'Custom']),
  /* 61 */ row('SET_CBREG', 'CB band', 2087, 5, 0, ['US AM', 'CEPT FM', 'PL AM', 'PL FM', 'UK FM']),
  /* 62 */ row('SET_ZQL', 'Quelta zone', 2088, 2, 0, ['On', 'Off']),
  /* 63 */ row('SET_ZOLD', 'Old zones', 2089, 2, 0, ['On', 'Off']),
  /* 64 */ row('SET_LED', 'LED', 2090, 4, 1, ['Off', 'RX / TX', 'RX/TX + blink', 'All']),
  /* 65 */ row('SET_APATH', 'APRS path', 2012, 5, 0, ['WIDE1,2', 'WIDE2-1', 'WIDE2-2', 'WIDE1-1', 'None']),
  /* 66 */ row('SET_RTONE', 'Receive', 2013, 51, 0, TONES),
  /* 67 */ row('SET_RDCS', 'Receive', 2014, 209, 0, CODES),
  /* 68 */ row('SET_CTCSSM', 'CTCSS', -1, 0, 0, []),
  /* 69 */ row('SET_DCSM', 'DCS', -1, 0, 0, []),
  /* 70 */ row('SET_REGION', 'Region', 2017, 4, 0, ['Auto', 'IARU R1', 'IARU R2', 'IARU R3']),
  /* 71 */ row('SET_PAGEALERT', 'Page alert', 2018, 3, 0, ['Light + sound', 'Light', 'Off']),
  /* 72 */ row('SET_PAGERMODE', 'Pager mode', 2019, 3, 0, ['POCSAG + FLEX', 'POCSAG only', 'FLEX only']),
  /* 73 */ row('SET_MICD', 'Mic TX', 2020, 9, 0, ['As FM', '0', '1', '2', '3', '4', '5', '6', '7']),
  /* 74 */ row('SET_DRXG', 'RX gain', 2021, 7, 0, ['0 dB', '+3 dB', '+6 dB', '+9 dB', '+12 dB', '-6 dB', '-3 dB']),
  /* 75 */ row('SET_ROAMLVL', 'Roam below', 2022, 6, 0, ['-105 dBm', '-100 dBm', '-95 dBm', '-90 dBm', '-115 dBm', '-110 dBm']),
  /* 76 */ row('SET_ROAMT', 'Roam after', 2023, 6, 0, ['20 s', '30 s', '1 min', '2 min', '5 s', '10 s']),
  /* 77 */ row('SET_DTMFLEAD', 'DTMF lead-in', 2024, 6, 0, ['0.3 s', '0.5 s', '0.8 s', '1 s', '1.5 s', '2 s']),
  /* 78 */ row('SET_HIPOW', 'High power', 2025, 2, 0, ['Full', '5 W']),
  /* 79 */ row('SET_FMRXG', 'RX gain', 2026, 5, 0, ['0 dB', '+3 dB', '+6 dB', '-6 dB', '-3 dB']),
  /* 80 */ row('SET_ROGLVL', 'Roger level', 2027, 3, 0, ['High', 'Mid', 'Low']),
  /* 81 */ row('SET_DREPLY', 'DMR replies', 2028, 2, 0, ['On', 'Off']),
  /* 82 */ row('SET_TXTFMT', 'Text format', 2029, 3, 0, ['Standard', 'ETSI', 'Motorola']),
  /* 83 */ row('SET_ABOUT', 'About', -1, 0, 0, []),
  /* 84 */ row('SET_BEEPLVL', 'Beep level', 1906, 3, 0, ['Mid', 'Low', 'High'], [1, 2]), // bits 1-2: from bit 1, two bits
];

/** Groups in the radio's menu order, by key. */
export interface GroupLine {
  readonly name: string;
  readonly page: SetGroup['page'];
  readonly keys: readonly string[];
}

const group = (name: string, keys: readonly string[], page: 0 | 1 = 0): GroupLine => ({ name, page, keys });

// SET_VOX and SET_ABOUT stand in no group.
export const GROUPS_16: readonly GroupLine[] = [
  group('Channel', ['SET_MODE', 'SET_SQ', 'SET_STEP', 'SET_BW', 'SET_OFFS', 'SET_AUTOOFS', 'SET_POWER', 'SET_HIPOW', 'SET_TOT', 'SET_BUSY']),
  group('FM', ['SET_CTCSSM', 'SET_DCSM', 'SET_ROGER', 'SET_ROGLVL', 'SET_MIC', 'SET_FMRXG', 'SET_MDC', 'SET_DTMFLEAD']),
  group('DMR & digital', [
    'SET_CC', 'SET_TS', 'SET_TG', 'SET_TRUNK', 'SET_ROAM', 'SET_ROAMLVL', 'SET_ROAMT', 'SET_PERMIT', 'SET_MICD',
    'SET_DLEVEL', 'SET_DRXG', 'SET_DECODE', 'SET_CALLCH', 'SET_SHAREPOS', 'SET_TALIAS', 'SET_DREPLY', 'SET_TXTFMT',
  ]),
  group('Display & sound', [
    'SET_THEME', 'SET_BRIGHT', 'SET_LIGHT', 'SET_DIM', 'SET_LED', 'SET_HOURS', 'SET_TZ', 'SET_BOOTSND',
    'SET_ENDBEEP', 'SET_BEEPLVL', 'SET_PAGERMODE', 'SET_PAGEALERT',
  ]),
  group('Lock & power', ['SET_AUTOLOCK', 'SET_PIN', 'SET_APO', 'SET_SLEEP', 'SET_SAVER', 'SET_WDOG', 'SET_LATCH', 'SET_BTRIM']),
  group('Scan & more', [
    'SET_SCANRES', 'SET_SCANALL', 'SET_PRIOW', 'SET_SCANBOOT', 'SET_WXALERT', 'SET_TRACK', 'SET_SATALARM',
    'SET_WIDERX', 'SET_TRIM', 'SET_GPS', 'SET_TEXTBG', 'SET_PORT',
  ]),
  group('Keys', ['SET_SK1K', 'SET_SK2', 'SET_SK1L', 'SET_SK2L', 'SET_P1L', 'SET_P2L']),
  group('Zones & region', ['SET_ZQL', 'SET_ZOLD', 'SET_TZ', 'SET_REGION', 'SET_APRSF', 'SET_APATH', 'SET_CBREG']),
  group('About', []),
  group('CTCSS', ['SET_RTONE', 'SET_TONE'], 1),
  group('DCS', ['SET_RDCS', 'SET_DCS'], 1),
];
