// All channel rows of one file read at once: the column map its kind calls for, each row
// through its reader, and the notes counted once each.
import { colMap } from './columns';
import type { CsvRecord } from './records';
import type { Skipped } from './skipped';
import { CH_COLS, blankMap, type ChColMap } from './channel-columns';
import type { FileKind } from './kinds';
import { callIsType, genericRow, readContext, type ChannelRec, type ReadContext, type TgRef } from './channel-rows';
import { chirpMap, chirpRow } from './chirp-rows';

/** A channel of a file: the record as read, the row's zone text, its line and its own notes. */
export interface ChannelEntry {
  readonly rec: ChannelRec;
  readonly zone: string;
  readonly line: number;
  readonly notes: readonly string[];
}

/** What a channel file gave. `notes` holds each different note once, with its row count. */
export interface ChannelFile {
  readonly channels: readonly ChannelEntry[];
  readonly skipped: readonly Skipped[];
  readonly notes: readonly string[];
  /** names shortened to 14 characters */
  readonly cut: number;
}

/** Names the other files of an import give: contacts for talk groups, receive lists by name. */
export interface ChannelRefs {
  readonly contacts?: ReadonlyMap<string, TgRef>;
  readonly lists?: ReadonlyMap<string, number>;
}

const rowsWord = (n: number): string => `${n.toLocaleString()} ${n === 1 ? 'row' : 'rows'}`;

/** Names (ignoring case) that more than one channel has, in file order: a zone file naming one cannot tell them apart. */
function sharedNames(channels: readonly ChannelEntry[]): string[] {
  const first = new Map<string, string>();
  const told = new Set<string>();
  const out: string[] = [];
  for (const c of channels) {
    const k = c.rec.name.toUpperCase();
    const had = first.get(k);
    if (had === undefined) first.set(k, c.rec.name);
    else if (k && !told.has(k)) {
      told.add(k);
      out.push(had);
    }
  }
  return out;
}

/** Reads a channel file's rows a part at a time (`read`), then gives what the file gave (`done`). */
export interface ChannelReader {
  read(rows: readonly CsvRecord[]): void;
  done(): ChannelFile;
}

/**
 * A reader of the rows of a channel file: a CHIRP file through its own columns, a file with a
 * map of the user's through that map (as a generic list), any other through the channel columns.
 * Whether the call column holds call types is told from all of `table.rows` at the start.
 */
export function channelReader(table: { readonly header: readonly string[]; readonly rows: readonly CsvRecord[] }, kind: FileKind,
  refs: ChannelRefs = {}, userMap?: Partial<ChColMap>): ChannelReader {
  const channels: ChannelEntry[] = [];
  const skipped: Skipped[] = [];
  const counts = new Map<string, number>();
  const take = (line: number, r: ReturnType<typeof genericRow>): void => {
    if (r === null) return;
    if ('skip' in r) {
      skipped.push({ line, reason: r.skip });
      return;
    }
    channels.push({ rec: r.rec, zone: r.zone, line, notes: r.notes });
    for (const n of r.notes) counts.set(n, (counts.get(n) ?? 0) + 1);
  };

  let ctx: ReadContext;
  let row: (r: CsvRecord) => void;
  if (kind === 'chirp' && !userMap) {
    ctx = readContext({ kind, ...refs });
    const map = chirpMap(table.header);
    row = (r) => take(r.line, chirpRow(r, map, ctx));
  } else {
    const map: ChColMap = userMap ? { ...blankMap(), ...userMap } : colMap(table.header, CH_COLS);
    const readAs = userMap || kind === 'mapped' ? 'generic' : kind;
    ctx = readContext({ kind: readAs, ...refs, callIsType: callIsType(table.rows, map.call) });
    row = (r) => take(r.line, genericRow(r, map, ctx));
  }
  return {
    read(rows) {
      for (const r of rows) row(r);
    },
    done() {
      const cut = ctx.cut;
      const notes = [...counts].map(([n, k]) => (k > 1 ? `${n} (${rowsWord(k)})` : n));
      if (cut) notes.push(`${cut.toLocaleString()} ${cut === 1 ? 'name' : 'names'} cut to 14 characters`);
      const shared = sharedNames(channels);
      if (shared.length) {
        const some = shared.slice(0, 5).map((n) => `"${n}"`).join(', ') + (shared.length > 5 ? ' ...' : '');
        notes.push(`${shared.length.toLocaleString()} ${shared.length === 1 ? 'name stands' : 'names stand'} on more than one channel, kept apart: ${some}`);
      }
      return { channels, skipped, notes, cut };
    },
  };
}

/** Reads every row of a channel file at once (see `channelReader`). */
export function channelsOf(table: { readonly header: readonly string[]; readonly rows: readonly CsvRecord[] }, kind: FileKind,
  refs: ChannelRefs = {}, userMap?: Partial<ChColMap>): ChannelFile {
  const reader = channelReader(table, kind, refs, userMap);
  reader.read(table.rows);
  return reader.done();
}
