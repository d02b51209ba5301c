// The channel table's columns as data: key, title, width, how the grid edits
// it, alignment, pinning and header tooltip, and how each is shown, edited,
// read and committed.
import type { Column } from '../../grid';
import { SHOW, type Show } from './cells';
import { EDIT, type Edit } from './editors';
import { READ, type Read } from './patch';
import { changeRecords } from './edit';
import type { View } from './view';

/** A column of the channel table. */
export interface ChannelColumn extends Column {
  /** how a cell shows its row */
  readonly show: Show;
  /** the cell's editor; none for a column that is only read */
  readonly edit?: Edit;
  /** how a typed or chosen value becomes a change of the record */
  readonly read?: Read;
  /** the operation that commits the change of every edited row */
  readonly commit?: typeof changeRecords;
  /** shown in the Memories view too */
  readonly memory?: boolean;
}

/** A column showing, editing and reading the record field of its key. */
const field = (key: string, title: string, w: number, type: Column['type'], more: Partial<ChannelColumn> = {}): ChannelColumn =>
  ({ key, title, w, type, show: SHOW[key]!, edit: EDIT[key], read: READ[key], commit: changeRecords, ...more });

export const COLUMNS: readonly ChannelColumn[] = [
  { key: 'num', title: '#', w: 52, type: 'ro', sticky: true, tip: 'Position in the zone', memory: true, show: SHOW.num! },
  field('name', 'Name', 116, 'text', { sticky: true, memory: true }),
  field('rx', 'RX MHz', 84, 'text', { align: 'r', memory: true }),
  field('tx', 'TX MHz', 84, 'text', { align: 'r', tip: 'Blank: same as RX. +0.6 / -5: an offset. off: receive only', memory: true }),
  field('offset', 'Offset', 66, 'text', { align: 'r', tip: 'Type +600 (kHz), -5 (MHz), simplex, or off for receive only', memory: true }),
  field('mode', 'Mode', 78, 'select', { memory: true }),
  field('wide', 'Width', 60, 'select', { memory: true }),
  field('rxTone', 'RX tone', 64, 'text', { tip: 'The tone or code the channel listens for: 88.5, D023N, D023I', memory: true }),
  field('txTone', 'TX tone', 64, 'text', { tip: 'The tone or code it sends', memory: true }),
  field('cc', 'CC', 38, 'select', { align: 'r', tip: 'DMR color code' }),
  field('ts', 'TS', 36, 'select', { align: 'r', tip: 'DMR timeslot' }),
  field('tg', 'TG / ID', 92, 'text', { tip: 'DMR talk group, or the ID for a private call. On a YSF channel: its DG-ID, 1-99 (Quelta 1.6)' }),
  field('group', 'Call', 60, 'select'),
  field('rxg', 'RX list', 70, 'select', { tip: 'Receive talk group list (Talk group lists tab)' }),
  field('power', 'Power', 56, 'select'),
  field('sq', 'SQ', 54, 'select', { tip: 'Squelch: the radio\'s setting, or 0-9 for this channel' }),
  field('skip', 'Skip', 42, 'check', { align: 'cn', tip: 'Skip in scans (Quelta 1.3: 1.2 ignores it)' }),
];

/** The read-only column of the All view, after Name. */
const ZONES_COLUMN: ChannelColumn = { key: 'zones', title: 'Zones', w: 150, type: 'ro', show: SHOW.zones! };

/** The columns a view shows: the Memories only theirs, All channels its Zones column too. */
export function columnsFor(view: View): readonly ChannelColumn[] {
  if (view.kind === 'mem') return COLUMNS.filter((c) => c.memory);
  if (view.kind === 'all') return [...COLUMNS.slice(0, 2), ZONES_COLUMN, ...COLUMNS.slice(2)];
  return COLUMNS;
}

/** A field's title in the table: the step label of a change to it (the key for a field without a column). */
export const titleOf = (key: string): string => COLUMNS.find((c) => c.key === key)?.title ?? key;
