// The column names every channel reader understands, the roles a column can be given in the
// matching dialog, and the blank map the matching starts from.
import type { ColMap, ColSpec } from './columns';

const escape = (s: string): string => s.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&');

/** A pattern accepting exactly these normalised names. */
export const names = (...list: string[]): RegExp => new RegExp(list.map(escape).join('|'));

/** Channel column roles, in the order they are matched; a second pattern is tried only when the first finds nothing. */
export const CH_COLS = Object.freeze({
  zone: [names('zone', 'zone name')],
  name: [names('name', 'channel name', 'channel alias', 'alias', 'ch name'), names('channel')],
  callsign: [names('callsign', 'call sign')],
  call: [names('call', 'call type')],
  place: [names('location', 'nearest city', 'city', 'landmark', 'description')],
  rx: [
    names('rx', 'rx mhz', 'rx freq', 'rx frequency', 'receive', 'receive freq', 'receive frequency', 'output', 'output freq',
      'output frequency', 'downlink', 'downlink freq', 'downlink frequency'),
    names('frequency', 'freq', 'frequency mhz', 'freq mhz'),
  ],
  tx: [names('tx', 'tx mhz', 'tx freq', 'tx frequency', 'transmit', 'transmit freq', 'transmit frequency', 'input', 'input freq',
    'input frequency', 'uplink', 'uplink freq', 'uplink frequency')],
  offset: [names('offset', 'offset mhz')],
  duplex: [names('duplex', 'direction', 'shift', 'offset direction')],
  mode: [names('mode', 'channel mode', 'channel type', 'type')],
  bw: [names('wide', 'bandwidth', 'band width', 'bw', 'channel bandwidth')],
  txTone: [names('tx tone', 'tx ctcss', 'tx ctcss/dcs', 'tx ctc/dcs', 'ctcss/dcs encode', 'ctc/dcs encode', 'encode', 'uplink tone',
    'access tone', 'tone', 'ctcss', 'pl', 'pl tone')],
  rxTone: [names('rx tone', 'rx ctcss', 'rx ctcss/dcs', 'rx ctc/dcs', 'ctcss/dcs decode', 'ctc/dcs decode', 'decode', 'downlink tone',
    'tsq')],
  toneMode: [names('tone mode')],
  cc: [names('cc', 'color code', 'colour code')],
  ts: [names('ts', 'timeslot', 'time slot', 'repeater slot', 'slot')],
  tg: [names('tg', 'tg / id', 'tg/id', 'talk group', 'talkgroup', 'talk group id', 'tx contact', 'contact', 'contact name')],
  dgid: [names('dg-id', 'dgid', 'dg id', 'dsq', 'dg-id code')],
  rxList: [names('rx list', 'rx group list', 'receive list', 'group list', 'receive group list')],
  power: [names('power', 'tx power')],
  sq: [names('sq', 'squelch', 'squelch level')],
  skip: [names('skip', 'scan skip')],
  rxOnly: [names('rx only', 'forbid tx', 'tx forbid', 'forbid transmit', 'tx prohibit')],
  comment: [names('comment', 'comments', 'note', 'notes')],
} satisfies ColSpec);

/** A role of a channel column. */
export type ChRole = keyof typeof CH_COLS;

/** Channel role to column index, -1 where the role has no column. */
export type ChColMap = ColMap<ChRole>;

/** The roles offered in the matching dialog, in its order; the empty role is "Not used". */
export const CH_ROLES: readonly { readonly role: ChRole | ''; readonly label: string }[] = Object.freeze([
  { role: '', label: 'Not used' },
  { role: 'name', label: 'Name' },
  { role: 'rx', label: 'RX frequency' },
  { role: 'tx', label: 'TX frequency' },
  { role: 'offset', label: 'Offset' },
  { role: 'duplex', label: 'Offset direction (+ / -)' },
  { role: 'mode', label: 'Mode' },
  { role: 'bw', label: 'Width' },
  { role: 'txTone', label: 'TX tone' },
  { role: 'rxTone', label: 'RX tone' },
  { role: 'toneMode', label: 'Tone mode' },
  { role: 'cc', label: 'Color code' },
  { role: 'ts', label: 'Time slot' },
  { role: 'tg', label: 'Talk group / ID' },
  { role: 'dgid', label: 'DG-ID (YSF)' },
  { role: 'rxList', label: 'RX list' },
  { role: 'power', label: 'Power' },
  { role: 'sq', label: 'Squelch' },
  { role: 'skip', label: 'Scan skip' },
  { role: 'rxOnly', label: 'RX only' },
  { role: 'zone', label: 'Zone' },
  { role: 'comment', label: 'Comment' },
]);

export const CH_ROLE_KEYS = Object.freeze(Object.keys(CH_COLS) as ChRole[]);

/** Every role without a column. */
export function blankMap(): ChColMap {
  const m = {} as ChColMap;
  for (const r of CH_ROLE_KEYS) m[r] = -1;
  return m;
}

/** The map with `col` given `role` alone: whatever the column held goes, and so does the role's old column. */
export function giveRole(map: ChColMap, col: number, role: ChRole | ''): ChColMap {
  const next = { ...map };
  for (const r of CH_ROLE_KEYS) if (next[r] === col) next[r] = -1;
  if (role) next[role] = col;
  return next;
}

/** The map with the receive and transmit columns changed over, for lists that give a repeater's own sides. */
export const swapRxTx = (map: ChColMap): ChColMap => ({ ...map, rx: map.tx, tx: map.rx });
