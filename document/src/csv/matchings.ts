// The column matchings the user chose, remembered per column layout so that the next file
// with the same columns is read the same way without asking.
import { CH_ROLE_KEYS, blankMap, type ChColMap } from './channel-columns';

export const CM_KEY = 'quelta-dm32-channel-manager-columns';
const MOST = 20;

/** Where the matchings are kept: the browser's local storage, or anything with the same two calls. */
export interface KeyStore {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

interface Entry {
  readonly map: Partial<ChColMap>;
  readonly at: number;
}

/** The browser's local storage, or none where there is no such thing (or it is refused). */
function browserStore(): KeyStore | undefined {
  try {
    return (globalThis as { localStorage?: KeyStore }).localStorage;
  } catch {
    return undefined;
  }
}

/** A layout: the column names trimmed and lower-cased, in order, joined with U+0001. */
export const colSig = (header: readonly string[]): string => header.map((h) => h.trim().toLowerCase()).join('\u0001');

function entries(store: KeyStore | undefined): Record<string, Entry> {
  try {
    const v: unknown = JSON.parse(store?.getItem(CM_KEY) ?? '{}');
    return v && typeof v === 'object' && !Array.isArray(v) ? (v as Record<string, Entry>) : {};
  } catch {
    return {};
  }
}

const isIndex = (v: unknown, width: number): v is number => Number.isInteger(v) && (v as number) >= 0 && (v as number) < width;

/** The matching remembered for this layout, or undefined; one without a receive frequency column counts as none. */
export function colMapFor(header: readonly string[], store: KeyStore | undefined = browserStore()): ChColMap | undefined {
  const e = entries(store)[colSig(header)];
  const saved = e && typeof e === 'object' ? (e.map as Record<string, unknown> | undefined) : undefined;
  if (!saved || typeof saved !== 'object' || !isIndex(saved.rx, header.length)) return undefined;
  const map = blankMap();
  for (const role of CH_ROLE_KEYS) {
    const i = saved[role];
    if (isIndex(i, header.length)) map[role] = i;
  }
  return map;
}

/** Remembers a matching for this layout; only the 20 stored last are kept. A storage failure is ignored. */
export function keepColMap(header: readonly string[], map: ChColMap, store: KeyStore | undefined = browserStore(),
  now: number = Date.now()): void {
  const all = entries(store);
  const only: Partial<ChColMap> = {};
  for (const role of CH_ROLE_KEYS) if (map[role] >= 0) only[role] = map[role];
  all[colSig(header)] = { map: only, at: now };
  const kept = Object.entries(all)
    .sort(([, a], [, b]) => (Number(b?.at) || 0) - (Number(a?.at) || 0))
    .slice(0, MOST);
  try {
    store?.setItem(CM_KEY, JSON.stringify(Object.fromEntries(kept)));
  } catch {
    // A full or refused storage only means the layout is asked about again next time.
  }
}
