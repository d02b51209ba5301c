// Rows from files: a full RadioID user list into ID entries (goal: well under a second for
// 300,000 rows), and large CHIRP and generic channel files into channels.
import { time, report, peakMiB } from './timing';
import { channelsOf, decodeText, detect, parseCsv, radioIdOf } from '../document/src/csv';

const ROWS = 300_000;
const COUNTRIES = ['United States', 'Canada', 'Germany', 'Philippines'];

function radioIdCsv(n: number): Uint8Array {
  const lines = ['RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY'];
  for (let i = 0; i < n; i++) {
    lines.push(`${1000000 + i * 7},K${i % 10}ABC,John ${i},Smith,Springfield,State ${i % 50},${COUNTRIES[i % 4]}`);
  }
  return new TextEncoder().encode(lines.join('\n') + '\n');
}

function chirpCsv(n: number): Uint8Array {
  const lines = ['Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment'];
  for (let i = 0; i < n; i++) {
    const tone = ['', 'Tone', 'TSQL', 'DTCS', 'Cross'][i % 5];
    lines.push(`${i},CH ${i},${(144 + (i % 4000) * 0.0125).toFixed(6)},${i % 2 ? '+' : '-'},0.600000,${tone},100.0,88.5,023,RN,754,DTCS->Tone,`
      + `${i % 7 ? 'FM' : 'NFM'},5.00,,High,${i % 11 ? '' : 'Quelta DMR CC1 TS2 TG91 Group RXL3'}`);
  }
  return new TextEncoder().encode(lines.join('\r\n') + '\r\n');
}

function genericCsv(n: number): Uint8Array {
  const lines = ['Zone,Name,RX MHz,TX MHz,Mode,Wide,RX tone,TX tone,TG / ID,Call,CC,TS,RX list,SQ,Power,Scan skip'];
  for (let i = 0; i < n; i++) {
    const dmr = i % 3 === 0;
    lines.push(`Zone ${i % 100},Channel ${i},${(430 + (i % 8000) * 0.00625).toFixed(5)},,${dmr ? 'DMR' : 'FM'},${i % 2 ? 'W' : 'N'},`
      + `${dmr ? '' : '88.5'},${dmr ? '' : 'D023N'},${dmr ? 91 : ''},Group,1,${1 + (i % 2)},0,${i % 10},Low,`);
  }
  return new TextEncoder().encode(lines.join('\r\n') + '\r\n');
}

function bench(label: string, bytes: Uint8Array, read: (t: ReturnType<typeof parseCsv>) => number, goalMs?: number): void {
  const table = parseCsv(decodeText(bytes));
  let got = 0;
  const rowsMs = time(() => { got = read(table); }, 5);
  if (got !== ROWS) throw new Error(`${label}: ${got} entries, expected ${ROWS}`);
  const allMs = time(() => read(parseCsv(decodeText(bytes))), 3);
  const goal = goalMs ? ` (goal < ${goalMs} ms)` : '';
  report(`${label}: rows only`, rowsMs);
  report(`${label}: rows per second`, (ROWS / rowsMs) * 1000, 'rows/s');
  report(`${label}: decode, split and rows, ${(bytes.length / 1e6).toFixed(1)} MB${goal}`, allMs);
}

bench(`RadioID ${ROWS.toLocaleString('en')} rows`, radioIdCsv(ROWS), (t) => radioIdOf(t.header, t.rows).list.length, 1000);
bench(`CHIRP ${ROWS.toLocaleString('en')} rows`, chirpCsv(ROWS), (t) => channelsOf(t, detect(t.header)).channels.length);
bench(`Quelta CSV ${ROWS.toLocaleString('en')} rows`, genericCsv(ROWS), (t) => channelsOf(t, detect(t.header)).channels.length);
report('peak memory', peakMiB(), 'MiB');
