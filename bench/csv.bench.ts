// Reading a large CSV export (decoding and splitting), and the repeater area for a full list.
import { time, report, peakMiB } from './timing';
import { decodeText, parseCsv } from '../document/src/csv';
import { RMAX, buildRpt, parseRpt, newRpt, exportRpt, repeatersFrom } from '../document/src/rpt';

const ROWS = 300_000;

/** A CHIRP-like export of `n` rows, some names quoted with a comma inside. */
function bigCsv(n: number): Uint8Array {
  const lines = ['Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,Mode,TStep,Skip,Comment'];
  for (let i = 0; i < n; i++) {
    const mhz = (144 + (i % 4000) * 0.00125).toFixed(6);
    const name = i % 7 ? `CH${i}` : `"Rpt ${i}, north"`;
    lines.push(`${i},${name},${mhz},+,0.600000,Tone,88.5,88.5,023,FM,12.50,,list row ${i}`);
  }
  return new TextEncoder().encode(lines.join('\r\n') + '\r\n');
}

const bytes = bigCsv(ROWS);
let rows = 0;
const ms = time(() => {
  rows = parseCsv(decodeText(bytes)).rows.length;
}, 5);
if (rows !== ROWS) throw new Error(`read ${rows} rows, expected ${ROWS}`);
report(`CSV ${ROWS.toLocaleString('en')} rows, ${(bytes.length / 1e6).toFixed(1)} MB: decodeText + parseCsv`, ms);
report('CSV rows per second', (ROWS / ms) * 1000, 'rows/s');

// A full repeater list, as the write job builds it and the read job parses it back.
const list = Array.from({ length: RMAX }, (_, i) =>
  newRpt({ name: `Repeater ${i}`, rx: 144e6 + (i % 320) * 12_500, tx: 144.6e6 + (i % 320) * 12_500, tone: 885,
    lat: 40 + (i % 100) * 0.1, lon: -120 + (i % 77) * 0.3 }));
const area = buildRpt(list);
report(`buildRpt ${RMAX} repeaters`, time(() => buildRpt(list)));
report(`parseRpt ${RMAX} repeaters`, time(() => parseRpt(area.header, area.sectors)));
const csv = exportRpt(list);
report(`exportRpt ${RMAX} repeaters`, time(() => exportRpt(list)));
report(`repeatersFrom ${RMAX} repeaters (own export)`, time(() => repeatersFrom(csv)));
report('peak memory', peakMiB(), 'MiB');
