// RadioID user lists made up from a seed: realistic ones for the benchmark (IDs
// by country prefix, callsigns, names with some accents, a few quoted cells),
// and damaged, oddly laid out ones for comparing the byte reader with the
// general reader.
import type { Rand } from './random';
import { int, pick } from './random';

/** One user as a RadioID export lists it. */
export interface User {
  readonly id: number;
  readonly call: string;
  readonly first: string;
  readonly last: string;
  readonly city: string;
  readonly state: string;
  readonly country: string;
}

// Country, its ID ranges (first ID, count), callsign prefixes, states and cities. Each country's
// ranges hold at least twice the users the weights below give it of 300,000.
type Country = readonly [string, readonly (readonly [number, number])[], readonly string[], readonly string[], readonly string[]];
const COUNTRIES: readonly Country[] = [
  ['United States', [[3100000, 100000], [1100000, 200000]], ['K', 'W', 'N', 'KA', 'KB', 'KC', 'KD', 'KE', 'KF', 'KG', 'WA', 'WB', 'AA', 'AB'],
    ['Texas', 'California', 'Florida', 'Ohio', 'New York', 'Washington', 'Arizona'],
    ['Austin', 'San Diego', 'Tampa', 'Columbus', 'Albany', 'Spokane', 'Tucson', 'Washington, DC']],
  ['Germany', [[2620000, 60000]], ['DL', 'DK', 'DJ', 'DO', 'DB'], ['Bayern', 'Hessen', 'Nordrhein-Westfalen'], ['München', 'Köln', 'Düsseldorf', 'Frankfurt']],
  ['United Kingdom', [[2340000, 50000]], ['G', 'M', '2E', 'GM', 'GW'], ['England', 'Scotland', 'Wales'], ['London', 'Leeds', 'Cardiff', 'Glasgow']],
  ['Canada', [[3020000, 10000], [1020000, 30000]], ['VE', 'VA', 'VY'], ['Ontario', 'Quebec', 'British Columbia'], ['Toronto', 'Montréal', 'Québec', 'Vancouver']],
  ['Brazil', [[7240000, 40000]], ['PY', 'PU', 'PP'], ['São Paulo', 'Paraná', 'Bahia'], ['São Paulo', 'Curitiba', 'Salvador']],
  ['Mexico', [[3340000, 20000]], ['XE', 'XF'], ['Jalisco', 'Nuevo León'], ['Guadalajara', 'Monterrey']],
  ['Spain', [[2140000, 30000]], ['EA', 'EB', 'EC'], ['Madrid', 'Cataluña', 'Andalucía'], ['Madrid', 'Barcelona', 'Sevilla', 'A Coruña']],
  ['France', [[2080000, 30000]], ['F', 'F4', 'F5'], ['Île-de-France', 'Bretagne'], ['Paris', 'Rennes', 'Besançon']],
  ['Italy', [[2220000, 30000]], ['I', 'IZ', 'IK', 'IW'], ['Lazio', 'Lombardia'], ['Roma', 'Milano']],
  ['Poland', [[2600000, 20000]], ['SP', 'SQ', 'SO'], ['Mazowieckie', 'Śląskie'], ['Warszawa', 'Łódź', 'Kraków']],
  ['Japan', [[4400000, 30000]], ['JA', 'JH', 'JR', '7K'], ['Tokyo', 'Osaka'], ['Shinjuku', 'Osaka']],
  ['Australia', [[5050000, 30000]], ['VK'], ['New South Wales', 'Victoria'], ['Sydney', 'Melbourne']],
];
// Weights: most users are in the United States, then Germany, the United Kingdom, Canada.
const WEIGHTS = [40, 10, 8, 6, 5, 3, 5, 4, 4, 3, 4, 4];

const FIRST = ['John', 'Michael', 'David', 'Robert', 'James', 'William', 'Richard', 'Thomas', 'Mark', 'Steven', 'Paul', 'Daniel',
  'Mary', 'Linda', 'Susan', 'Karen', 'Hans', 'Jürgen', 'Klaus', 'Wolfgang', 'Peter', 'Stefan', 'José', 'João', 'María', 'François',
  'Frédéric', 'André', 'Łukasz', 'Paweł', 'Søren', 'Björn', 'Takeshi', 'Giuseppe', 'Hans Juergen', 'Mary Ann', 'Bob'];
const LAST = ['Smith', 'Johnson', 'Williams', 'Brown', 'Jones', 'Miller', 'Davis', 'Wilson', 'Anderson', 'Taylor', 'Müller', 'Schmidt',
  'Schneider', 'Fischer', 'Weber', 'García', 'Martínez', 'Rodríguez', 'Lefèvre', 'Dubois', 'Nowak', 'Kowalski', 'Ødegaard',
  'Rossi', 'Tanaka', "O'Brien", 'Smith-Jones', 'Van der Berg'];
const LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';

function callsign(r: Rand, prefixes: readonly string[]): string {
  let s = pick(r, prefixes) + int(r, 0, 9);
  for (let k = int(r, 1, 3); k > 0; k--) s += LETTERS[int(r, 0, 25)];
  return s;
}

/** `n` users sorted by ID, as RadioID's export lists them. */
export function users(r: Rand, n: number): User[] {
  const total = WEIGHTS.reduce((a, b) => a + b, 0);
  const ids = new Set<number>();
  const out: User[] = [];
  while (out.length < n) {
    let w = r() * total;
    let c = 0;
    while (w >= (WEIGHTS[c] ?? 0) && c < COUNTRIES.length - 1) w -= WEIGHTS[c++] ?? 0;
    const [country, ranges, calls, states, cities] = COUNTRIES[c] ?? (COUNTRIES[0] as Country);
    const [lo, count] = pick(r, ranges);
    const id = lo + int(r, 0, count - 1);
    if (ids.has(id)) continue;
    ids.add(id);
    const club = r() < 0.01;
    out.push({
      id,
      call: callsign(r, calls),
      first: club ? pick(r, cities) + ' Amateur Radio Club' : pick(r, FIRST) + (r() < 0.05 ? ' "' + pick(r, FIRST) + '"' : ''),
      last: club ? '' : pick(r, LAST),
      city: pick(r, cities),
      state: pick(r, states),
      country,
    });
  }
  return out.sort((a, b) => a.id - b.id);
}

/** A cell as a CSV writer puts it: quoted when it holds a comma, a quote or a line break. */
const cell = (s: string): string => (/[",\r\n]/.test(s) ? '"' + s.replaceAll('"', '""') + '"' : s);

export const RADIOID_HEADER = 'RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY';

/** The users as RadioID's user.csv: UTF-8, LF line ends, quotes where needed. */
export function usersCsv(list: readonly User[]): Uint8Array {
  const lines = [RADIOID_HEADER];
  for (const u of list) lines.push([String(u.id), u.call, u.first, u.last, u.city, u.state, u.country].map(cell).join(','));
  return new TextEncoder().encode(lines.join('\n') + '\n');
}

// Cells that make readers stumble: white space of every kind, quotes in every place, stray
// carriage returns, characters beyond 16 bits, letters that change length when upper-cased.
const ODD = ['', ' ', '  x  ', '\u00a0Ann\u00a0', '\u3000Bo\u2003', '\ufeffZoe', 'a\u200bb', '\u0085Al\u0085', '\u180eEd', 'É', 'ß', 'ﬁx',
  'ı', '𝒜lice', '😀', '😀Smile', 'Ω', '"quoted"', '  "lead"', '"open', 'mid"dle', '"a""b"', '"two\nlines"', '"cr\rlf\r\n"', 'x\ry',
  '"" "re"', '"  " "b"', '"q"tail', ',', ';', '\t', '12', ' 34 ', '0', '16777215', '16777216', '00001', '1e3', '-5', '１２',
  '99999999999999999999', 'k1abc', 'dl1\u00e4bc', 'José', 'Müller', '"", ""'];

/** A messy cell: a plain one, an odd one, or an odd one written raw (its quotes not escaped). */
function messy(r: Rand, plain: string, sep: string): string {
  const x = r();
  if (x < 0.7) return r() < 0.1 ? '"' + plain.replaceAll('"', '""') + '"' : plain.replaceAll(sep, ' ');
  const odd = pick(r, ODD);
  return x < 0.85 ? odd : '"' + odd.replaceAll('"', '""') + '"';
}

const HEADERS: Record<string, readonly string[]> = {
  id: ['RADIO_ID', 'Radio ID', ' radio_id ', 'RADIO ID (s)', 'radio  id', 'RadioID'],
  call: ['CALLSIGN', 'Callsign', 'callsign ', 'CALL SIGN'],
  first: ['FIRST_NAME', 'First Name', 'first_name'],
  last: ['LAST_NAME', 'Last Name', 'last_name'],
  city: ['CITY'],
  state: ['STATE'],
  country: ['COUNTRY', 'Country', ' country'],
  remarks: ['REMARKS'],
};

/**
 * A RadioID-like file laid out at random: separator, line ends, byte order marks,
 * title lines, column order and names (LAST_NAME sometimes missing), blank rows, odd
 * cells, and sometimes another encoding, a byte that is not UTF-8 or a cut end.
 */
export function variedFile(r: Rand, rows: number): Uint8Array {
  const sep = pick(r, [',', ',', ',', ';', '\t']);
  const eol = pick(r, ['\n', '\r\n', '\r\n', '\n\r\n']);
  const keys = ['id', 'call', 'first', 'last', 'city', 'state', 'country', 'remarks'].filter((k) => k === 'id' || r() < 0.85);
  for (let i = keys.length - 1; i > 0 && r() < 0.5; i--) {
    const j = int(r, 0, i);
    [keys[i], keys[j]] = [keys[j] as string, keys[i] as string];
  }
  const lines: string[] = [];
  for (let k = int(r, 0, 3) * (r() < 0.3 ? 1 : 0); k > 0; k--) lines.push(pick(r, ['RadioID export', '', 'Users; all', '"a title', 'id list']));
  lines.push(keys.map((k) => pick(r, HEADERS[k] ?? [k])).join(sep));
  const people = users(r, rows);
  for (const u of people) {
    if (r() < 0.05) {
      lines.push(pick(r, ['', sep.repeat(int(r, 1, 6)), ' ', '\u00a0' + sep, 'x']));
      continue;
    }
    const v: Record<string, string> = {
      id: r() < 0.08 ? pick(r, ODD) : String(u.id), call: r() < 0.1 ? u.call.toLowerCase() : u.call, first: u.first, last: u.last,
      city: u.city, state: u.state, country: u.country, remarks: '',
    };
    let shown = keys.map((k) => messy(r, v[k] ?? '', sep));
    if (r() < 0.05) shown = shown.slice(0, int(r, 0, shown.length));
    lines.push(shown.join(sep));
  }
  let text = lines.join(eol);
  if (r() < 0.7) text += eol;
  if (r() < 0.05) text += '"unterminated' + eol + 'tail';
  let bytes: Uint8Array = new TextEncoder().encode(text);
  const y = r();
  if (y < 0.15) bytes = concat([0xef, 0xbb, 0xbf], bytes);
  else if (y < 0.2) bytes = concat([0xef, 0xbb, 0xbf, 0xef, 0xbb, 0xbf], bytes);
  else if (y < 0.25) bytes = utf16(text, r() < 0.5, r() < 0.5);
  else if (y < 0.3) {
    // One byte that cannot be UTF-8 somewhere: the whole file is then Windows-1252.
    bytes = Uint8Array.from(bytes);
    if (bytes.length) bytes[int(r, 0, bytes.length - 1)] = pick(r, [0xe9, 0xff, 0xc0, 0xed]);
  } else if (y < 0.33) bytes = bytes.subarray(0, int(r, 0, bytes.length));
  return bytes;
}

function concat(head: readonly number[], b: Uint8Array): Uint8Array {
  const out = new Uint8Array(head.length + b.length);
  out.set(head);
  out.set(b, head.length);
  return out;
}

function utf16(text: string, le: boolean, mark: boolean): Uint8Array {
  const t = (mark ? '\ufeff' : '') + text;
  const out = new Uint8Array(2 * t.length);
  for (let i = 0; i < t.length; i++) {
    const c = t.charCodeAt(i);
    out[2 * i + (le ? 0 : 1)] = c & 0xff;
    out[2 * i + (le ? 1 : 0)] = c >> 8;
  }
  return out;
}
