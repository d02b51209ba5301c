// Reading workbooks: a large list as a spreadsheet saves it, and the hostile ones that
// must be refused quickly with memory bounded (a deflate bomb, references far beyond
// the last column, more rows than a sheet has).
import { report, peakMiB } from './timing';
import { xlsxToCsv, ENTRY_MAX, ROWS_MAX } from '../document/src/csv';
import { bookOf, deflateBomb, sheetOf, zipOf } from '../document/src/csv/zip.fixture';

// Half a RadioID list: the whole list (some 300,000 rows) makes a sheet part larger than the cap.
const ROWS = 150_000;

/** Median milliseconds of a few runs of an asynchronous step, and what it ended with. */
async function timeAsync(fn: () => Promise<unknown>, runs = 3): Promise<{ ms: number; end: string }> {
  const ms: number[] = [];
  let end = '';
  for (let i = 0; i < runs; i++) {
    const t = performance.now();
    try {
      const out = await fn();
      end = typeof out === 'string' ? `${out.length.toLocaleString('en')} characters` : 'done';
    } catch (e) {
      end = (e as Error).message;
    }
    ms.push(performance.now() - t);
  }
  ms.sort((a, b) => a - b);
  return { ms: ms[runs >> 1] ?? 0, end };
}

const line = (label: string, r: { ms: number; end: string }): void => {
  report(label, r.ms);
  console.log(`  -> ${r.end}`);
};

const sheet = (rowsXml: string, deflate = true): Promise<Uint8Array> =>
  bookOf({ sheets: [{ name: 'S', part: 'xl/worksheets/sheet1.xml', rows: rowsXml }], deflate });

// A sheet part inflating to 4 GiB from 4 MB.
const bomb = await zipOf([{ name: 'xl/worksheets/sheet1.xml', data: deflateBomb(4096), raw: true }]);
line(`deflate bomb (4 GiB) refused at the ${ENTRY_MAX / 2 ** 20} MB cap (goal < 2000 ms)`, await timeAsync(() => xlsxToCsv(bomb), 1));

report('peak memory after the bomb (goal < 300 MiB)', peakMiB(), 'MiB');

// A RadioID-like list: numbers as numbers, text as shared strings, deflated.
const table = [['RADIO_ID', 'CALLSIGN', 'FIRST_NAME', 'LAST_NAME', 'CITY', 'STATE', 'COUNTRY', 'REMARKS']];
for (let i = 0; i < ROWS; i++) {
  table.push([String(3100000 + i), `K${i % 10}AB${i % 997}`, `Name${i % 5000}`, `Family ${i % 7000}`, `City ${i % 3000}`,
    `State ${i % 60}`, i % 3 ? 'United States' : 'Germany', i % 11 ? '' : 'note, with a comma']);
}
const { rows, shared } = sheetOf(table, { shared: true, numbers: true, refs: true });
const big = await bookOf({ sheets: [{ name: 'Users', part: 'xl/worksheets/sheet1.xml', rows }], shared, deflate: true });
line(`xlsxToCsv ${ROWS.toLocaleString('en')} rows x 8, ${(big.length / 1e6).toFixed(1)} MB file (goal < 3000 ms)`,
  await timeAsync(() => xlsxToCsv(big)));

// Every row asks for some 300 million columns, then holds a cell in column A.
const far = Array.from({ length: 100_000 }, (_, i) => `<row><c r="ZZZZZZ${i + 1}"><v>1</v></c><c r="A${i + 1}"><v>2</v></c></row>`).join('');
const farBook = await sheet(far);
line('100,000 rows each with a cell at ZZZZZZ (goal < 1000 ms)', await timeAsync(() => xlsxToCsv(farBook)));

// Every row reaches the last column: padding would make 16,384 fields a line.
const wide = Array.from({ length: 100_000 }, (_, i) => `<row><c r="XFD${i + 1}"><v>1</v></c></row>`).join('');
const wideBook = await sheet(wide);
line('100,000 rows each with a cell at XFD (goal < 1000 ms)', await timeAsync(() => xlsxToCsv(wideBook)));

const many = '<row/>'.repeat(ROWS_MAX + 1);
const manyBook = await sheet(many, false);
line(`${(ROWS_MAX + 1).toLocaleString('en')} empty rows (goal < 2000 ms)`, await timeAsync(() => xlsxToCsv(manyBook)));

// The most elements a part within the cap can hold: empty cells in one row, empty shared strings.
const cellsXml = '<row>' + '<c/>'.repeat((ENTRY_MAX - 200) / 4) + '</row>';
const cellsBook = await sheet(cellsXml);
line('one row of 16 million empty cells (goal < 3000 ms)', await timeAsync(() => xlsxToCsv(cellsBook), 1));
const stringsBook = await bookOf({ sheets: [{ name: 'S', part: 'xl/worksheets/sheet1.xml', rows: '<row><c t="s"><v>1</v></c></row>' }],
  shared: Array.from({ length: (ENTRY_MAX - 200) / 5 }, () => '<si/>'), deflate: true });
line('13 million empty shared strings (goal < 3000 ms)', await timeAsync(() => xlsxToCsv(stringsBook), 1));

report('peak memory', peakMiB(), 'MiB');
