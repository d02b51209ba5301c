// Repeater directory CSV files (RepeaterBook and the like, and this product's own export)
// to repeater records.
import { LIM, ascii, fmtFreq, parseFreq, parseTone, type Repeater } from '../core';
import { parseCsv } from '../csv';
import { newRpt } from './record';

/** A row left out, with its line in the file and why. */
export interface SkippedRow {
  readonly line: number;
  readonly reason: string;
}

/** What a directory gave: the repeaters, the rows left out and the notes; or why it is not a repeater list. */
export type RptImport =
  | { readonly list: readonly Repeater[]; readonly skipped: readonly SkippedRow[]; readonly notes: readonly string[] }
  | { readonly error: string };

// For each role, the simplified column names in order of preference.
const ROLES = {
  output: ['outputfreq', 'outputfrequency', 'downlinkfrequency', 'output', 'frequency', 'freq', 'rxfreq', 'rxfrequency', 'rx', 'freqrx'],
  input: ['inputfreq', 'inputfrequency', 'uplinkfrequency', 'input', 'txfreq', 'txfrequency', 'tx', 'freqtx'],
  offset: ['offset', 'offsetmhz'],
  direction: ['duplex', 'shift', 'offsetdirection', 'direction'],
  lat: ['latitude', 'lat'],
  lon: ['longitude', 'long', 'lon', 'lng'],
  tone: ['uplinktone', 'ctcssin', 'uplinkctcss', 'pl', 'tone', 'ctcss', 'txtone', 'accesstone'],
  callsign: ['call', 'callsign'],
  name: ['name'],
  place: ['city', 'location', 'nearestcity', 'landmark'],
  mode: ['mode', 'modes'],
  fmWide: ['fmwide', 'fmanalog'],
  fmNarrow: ['fmnarrow'],
  width: ['bandwidth', 'wide', 'bw'],
} as const;
type Role = keyof typeof ROLES;

const NO_POSITION = "without a position: add one here, or the radio lists it after the ones with a position";
const DIGITAL = "digital-only repeaters kept, marked (the radio's Repeaters zone listens in FM)";

/**
 * "Output Freq (MHz)" -> "outputfreq": anything from "(" to the next ")" goes, then every
 * character but a-z and 0-9, then a trailing "mhz". In one pass: once a "(" finds no ")" after
 * it, no later one can, so a name of many "(" is not searched again from each.
 */
function simple(name: string): string {
  const low = name.toLowerCase();
  let out = '';
  let closed = true; // a ")" may still follow
  for (let i = 0; i < low.length; i++) {
    const c = low.charCodeAt(i);
    if (c === 0x28 && closed) {
      const end = low.indexOf(')', i + 1);
      if (end >= 0) {
        i = end;
        continue;
      }
      closed = false;
    }
    if ((c >= 0x61 && c <= 0x7a) || (c >= 0x30 && c <= 0x39)) out += low[i];
  }
  return out.endsWith('mhz') ? out.slice(0, -3) : out;
}

const YES = new Set(['Y', 'YES', '1', 'TRUE']);
const FM_MODES = new Set(['FM', 'NFM', 'ANALOG', 'FM ANALOG', 'FMN', 'WFM']);
// A part of a mode cell that says the repeater also answers in FM ("Analog/analog", "DMR/analog").
const FM_PART = new Set(['ANALOG', 'FM']);
const MODE_PARTS = /[/+,\s]+/;
// Direction words, as RT Systems and others write them beside the signs.
const DOWN = new Set(['-', 'minus', 'neg', 'negative']);
const UP = new Set(['+', 'plus', 'pos', 'positive']);
/** The most a frequency in whole hertz can be: unsigned 32-bit. */
const U32 = 0xffffffff;
const U32_MHZ = fmtFreq(U32);
const NO_TONE = new Set(['', 'none', 'off', '0', '0.0', '-']);
const NUMBER = /^[+-]?(?:\d+(?:\.\d*)?|\.\d+)$/;

const comma = (s: string): string => s.replace(',', '.');
const num = (s: string): number => (NUMBER.test(s) ? Number(s) : NaN);

/** The input from the offset cell and its direction; it may be beyond what a frequency can be. */
function offsetInput(rx: number, offCell: string, dirCell: string): number {
  const off = comma(offCell);
  const given = Math.abs(parseFloat(off)) || 0;
  const dir = dirCell.toLowerCase();
  const up = off.startsWith('+') || UP.has(dir);
  const down = off.startsWith('-') || DOWN.has(dir);
  if (up || down) {
    // Only a stated direction may fall back on the usual split; with no direction and no
    // amount the repeater is simplex.
    const amount = given || (rx < 300e6 ? 0.6 : 5);
    return Math.round(rx + (up ? 1 : -1) * amount * 1e6);
  }
  if (given > 50) return Math.round(given * 1e6);
  if (given) return Math.round(rx + given * 1e6);
  return rx;
}

/** The tone of a directory cell; undefined when it cannot be read. */
function toneOf(cell: string): number | undefined {
  const t = comma(cell);
  if (NO_TONE.has(t.toLowerCase())) return 0;
  try {
    return parseTone(/^0[0-9]{2}$/.test(t) ? 'D' + t : t);
  } catch {
    return undefined;
  }
}

function modeOf(cells: (r: Role) => string, hasFmWide: boolean): string {
  if (hasFmWide && !YES.has(cells('fmWide').toUpperCase()) && !YES.has(cells('fmNarrow').toUpperCase())) return 'Digital';
  const cell = cells('mode');
  const up = cell.toUpperCase();
  if (!up || FM_MODES.has(up) || /\bFM\b/.test(up) || up.split(MODE_PARTS).some((p) => FM_PART.has(p))) return 'FM';
  // Cut as the name is, so the list reads back whole from its own export.
  return cell.slice(0, 12).trimEnd();
}

function nameOf(cells: (r: Role) => string): string {
  let name = cells('name');
  if (!name) {
    const call = cells('callsign').toUpperCase().replace(/[^A-Z0-9/]/g, '');
    const place = ascii(cells('place'));
    name = [call, place].filter(Boolean).join(' ');
  }
  return ascii(name || 'RPT', LIM.rptName).trimEnd();
}

const isNarrow = (width: string, mode: string): boolean =>
  /^(?:n|12\.5|125)/i.test(width) || /NFM|NARROW/.test(mode.toUpperCase());

/** Reads a repeater directory CSV. Rows it cannot take are skipped with their line and reason. */
export function repeatersFrom(text: string): RptImport {
  // A leading format line is blanked rather than cut, so reported lines stay the file's own.
  const clean = text.replace(/^[^\S\n]*DATA_SPEC_VERSION[^\n]*/i, '');
  const { header, rows } = parseCsv(clean);
  const names = header.map(simple);
  const col = {} as Record<Role, number>;
  for (const role of Object.keys(ROLES) as Role[]) {
    col[role] = -1;
    for (const n of ROLES[role]) {
      const i = names.indexOf(n);
      if (i >= 0) {
        col[role] = i;
        break;
      }
    }
  }
  if (col.output < 0 || col.lat < 0 || col.lon < 0) {
    const joined = header.join(' ').toLowerCase();
    if (col.lat < 0 && /rtonefreq|ctonefreq|duplex/.test(joined)) {
      return { error: 'That is a CHIRP export: it has no latitude and longitude. Load it as channels instead.' };
    }
    return { error: 'A repeater list needs frequency, latitude and longitude columns. Its columns: ' + header.slice(0, 10).join(', ') };
  }
  // This product's own export: an empty input there means none, not simplex.
  const own = header.some((h) => h.toLowerCase() === 'input mhz') && header.some((h) => h.toLowerCase() === 'output mhz');

  const list: Repeater[] = [];
  const skipped: SkippedRow[] = [];
  const counts = new Map<string, number>();
  const note = (s: string): void => void counts.set(s, (counts.get(s) ?? 0) + 1);

  for (const row of rows) {
    const cells = (r: Role): string => (col[r] >= 0 ? (row.fields[col[r]] ?? '').trim() : '');
    const skip = (reason: string): void => void skipped.push({ line: row.line, reason });

    const outCell = cells('output');
    if (!outCell) continue;
    const rx = parseFreq(outCell);
    if (Number.isNaN(rx)) {
      skip(`frequency "${outCell}" not understood`);
      continue;
    }
    if (rx < LIM.rxMin || rx > LIM.rxMax) {
      skip(`${fmtFreq(rx) || '0'} MHz is outside what the radio receives`);
      continue;
    }

    const latCell = cells('lat');
    const lonCell = cells('lon');
    let lat = 0;
    let lon = 0;
    if (latCell || lonCell) {
      lat = num(comma(latCell));
      lon = num(comma(lonCell));
      if (!(Math.abs(lat) <= 90) || !(Math.abs(lon) <= 180)) {
        skip(`position "${latCell}, ${lonCell}" not understood`);
        continue;
      }
    }
    if (lat === 0 && lon === 0) note(NO_POSITION);

    const inCell = cells('input');
    let tx = parseFreq(inCell);
    if (!(tx > 0)) {
      const unread = Number.isNaN(tx);
      // This product writes no input as an empty cell.
      tx = own && !inCell ? 0 : offsetInput(rx, cells('offset'), cells('direction'));
      if (!(tx >= 0 && tx <= U32)) {
        skip(`offset "${cells('offset')}" gives an input outside 0 to ${U32_MHZ} MHz`);
        continue;
      }
      if (unread) note(`input "${inCell}" not understood: the offset used instead`);
    } else if (tx > U32) {
      skip(`input "${inCell}" is outside 0 to ${U32_MHZ} MHz`);
      continue;
    }
    const mode = modeOf(cells, col.fmWide >= 0);
    if (mode !== 'FM') note(DIGITAL);
    let tone = toneOf(cells('tone'));
    if (tone === undefined) {
      note(`tone "${cells('tone')}" not understood: none`);
      tone = 0;
    }
    list.push(newRpt({
      name: nameOf(cells), rx, tx, tone, lat, lon, mode, wide: !isNarrow(cells('width'), cells('mode')),
    }));
  }
  const notes = [...counts].map(([s, n]) => (n > 1 ? `${s} (${n.toLocaleString()})` : s));
  return { list, skipped, notes };
}
