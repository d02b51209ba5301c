// The row tables of every firmware version with Settings rows, and which
// table a firmware version uses. Each older table is the next newer one with
// the differences listed below, one line per difference.
import { SL } from '../image';
import { TRIM_VALUES, TRIM_ZERO } from './trim';
import { GROUPS_16, ROWS_16 } from './rows-1.6';
import type { GroupLine, RowLine } from './rows-1.6';
import type { SetRow, SetTable } from './types';

/** The extra area of the settings block: further rows and values. */
export const X = SL.x;

/** Firmware versions whose rows are another version's, byte for byte. */
export const SAME: Readonly<Record<string, string>> = Object.freeze({ '1.4': '1.3' });

const parts = (v: string): [number, number] => {
  const [a, b] = v.split('.').map((p) => parseInt(p, 10) || 0);
  return [a ?? 0, b ?? 0];
};

/** Whether a version is at least `minimum`, by major and minor number. */
export function setVerFrom(version: string | null | undefined, minimum: string): boolean {
  if (!version) return false;
  const [a, b] = parts(version);
  const [c, d] = parts(minimum);
  return a > c || (a === c && b >= d);
}

/** How a version's rows differ from the next newer version's. */
interface Differences {
  readonly label: string;
  /** rows the version lacks (the rows after them move up) */
  readonly drop?: readonly string[];
  /** fields that differ, by key; `first` keeps only the first values */
  readonly change?: Readonly<Record<string, { name?: string; values?: readonly string[]; first?: number; off?: number }>>;
  /** groups given in full, by name */
  readonly groups?: Readonly<Record<string, readonly string[]>>;
  /** groups the version lacks */
  readonly dropGroups?: readonly string[];
}

interface Carried {
  readonly label: string;
  readonly rows: readonly RowLine[];
  readonly groups: readonly GroupLine[];
}

function derive(from: Carried, d: Differences): Carried {
  const drop = new Set(d.drop ?? []);
  const rows = from.rows
    .filter((r) => !drop.has(r.key))
    .map((r) => {
      const c = d.change?.[r.key];
      if (!c) return r;
      const values = c.values ?? (c.first === undefined ? r.values : r.values.slice(0, c.first));
      return { ...r, name: c.name ?? r.name, off: c.off ?? r.off, values, n: values.length };
    });
  const groups = from.groups
    .filter((g) => !(d.dropGroups ?? []).includes(g.name))
    .map((g) => ({ ...g, keys: d.groups?.[g.name] ?? g.keys.filter((k) => !drop.has(k)) }));
  return { label: d.label, rows, groups };
}

const V16: Carried = { label: '1.6', rows: ROWS_16, groups: GROUPS_16 };

const V15 = derive(V16, {
  label: '1.5',
  drop: ['SET_BEEPLVL'],
  change: {
    SET_APRSF: { first: 11 }, // without "Custom"
    SET_AUTOOFS: { name: 'Auto offset' },
  },
});

const V13 = derive(V15, {
  label: '1.3',
  drop: [
    'SET_REGION', 'SET_PAGEALERT', 'SET_PAGERMODE', 'SET_MICD', 'SET_DRXG', 'SET_ROAMLVL', 'SET_ROAMT',
    'SET_DTMFLEAD', 'SET_HIPOW', 'SET_FMRXG', 'SET_ROGLVL', 'SET_DREPLY', 'SET_TXTFMT',
  ],
  change: {
    SET_MODE: { values: ['FM', 'DMR', 'NXDN', 'P25', 'NXDN96', 'dPMR', 'YSF', 'M17', 'D-STAR', 'SSB', 'AM'] },
    SET_ROGER: { values: ['Off', 'On'] },
    SET_MIC: { name: 'Mic' },
    SET_ROAM: { values: ['Off', 'On'] },
    SET_THEME: { first: 10 }, // to "Green"
    SET_DLEVEL: { name: 'Digital level' },
    SET_SK2: { first: 6 }, // to "S-meter"
    SET_APRSF: { first: 8 }, // to "145.525"
    SET_LED: { first: 3 },
  },
  groups: {
    FM: ['SET_CTCSSM', 'SET_DCSM', 'SET_ROGER', 'SET_MIC', 'SET_VOX', 'SET_MDC'],
    'DMR & digital': [
      'SET_CC', 'SET_TS', 'SET_TG', 'SET_TRUNK', 'SET_ROAM', 'SET_PERMIT', 'SET_DLEVEL', 'SET_DECODE',
      'SET_CALLCH', 'SET_SHAREPOS', 'SET_TALIAS',
    ],
    'Zones & region': ['SET_ZQL', 'SET_ZOLD', 'SET_TZ', 'SET_APRSF', 'SET_APATH', 'SET_CBREG'],
  },
});

const V12 = derive(V13, {
  label: '1.2',
  drop: ['SET_RTONE', 'SET_RDCS', 'SET_CTCSSM', 'SET_DCSM'],
  change: {
    SET_MODE: { first: 10 }, // without "AM"
    SET_TONE: { name: 'CTCSS' },
    SET_DCS: { name: 'DCS' },
    SET_TZ: { first: 27 }, // without "UTC offset"
    SET_SCANALL: { values: ['This zone', 'All zones'] },
    SET_APATH: { off: 2091 },
  },
  groups: { FM: ['SET_TONE', 'SET_DCS', 'SET_ROGER', 'SET_MIC', 'SET_VOX', 'SET_MDC'] },
  dropGroups: ['CTCSS', 'DCS'],
});

/** Firmware 1.5 on: a trim row that still has its 11 whole-ppm values gets the tenths. */
function trimRule(r: SetRow): SetRow {
  if (r.key !== 'SET_TRIM' || r.n !== 11) return r;
  return { ...r, n: TRIM_VALUES.length, def: TRIM_ZERO, tenths: X + 50, values: TRIM_VALUES };
}

function table(c: Carried): SetTable {
  const tenths = setVerFrom(c.label, '1.5');
  const rows = c.rows.map((r, id): SetRow => Object.freeze(tenths ? trimRule({ id, ...r }) : { id, ...r }));
  const ids = new Map(rows.map((r) => [r.key, r.id]));
  const groups = c.groups.map((g) =>
    Object.freeze({ name: g.name, page: g.page, rows: Object.freeze(g.keys.flatMap((k) => ids.get(k) ?? [])) }),
  );
  return Object.freeze({ label: c.label, size: SL.size, rows: Object.freeze(rows), groups: Object.freeze(groups) });
}

/** The row table of each firmware version that has Settings rows. */
export const SETDATA: Readonly<Record<string, SetTable>> = Object.freeze({
  '1.2': table(V12),
  '1.3': table(V13),
  '1.5': table(V15),
  '1.6': table(V16),
});

const hasTable = (v: string): boolean => Object.hasOwn(SETDATA, v);

/** The row table of a table version (or of a version `SAME` maps onto one), or none. */
export function setTable(version: string | null | undefined): SetTable | undefined {
  if (!version) return undefined;
  if (hasTable(version)) return SETDATA[version];
  return Object.hasOwn(SAME, version) ? SETDATA[SAME[version] ?? ''] : undefined;
}

/** The table version a firmware runs: "1.4.1" gives "1.3", "1.5.2" gives "1.5", "1.1" and "1.7" none. */
export function setVerOf(version: string | null | undefined): string | undefined {
  const m = /^(\d+)\.(\d+)/.exec(version ?? '');
  if (!m) return undefined;
  let v = m[1] + '.' + m[2];
  if (!hasTable(v) && Object.hasOwn(SAME, v)) v = SAME[v] ?? v;
  return hasTable(v) ? v : undefined;
}
