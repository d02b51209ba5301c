// What kind of file a CSV table is, told from its header alone.
import { norm } from './columns';
import { CH_COLS, names } from './channel-columns';

/** Talk group number columns. */
export const TGN_NUM = names('decimal', 'dec', 'talkgroup', 'talk group', 'talkgroup id', 'talk group id', 'tg', 'tgid', 'tg id',
  'tg number', 'number', 'id');
/** Talk group name columns. */
export const TGN_NAME = names('alpha tag', 'alphatag', 'name', 'talkgroup name', 'talk group name', 'alias', 'tag', 'description');

/** A contact's ID column: "id", "dmr id", "radioid", "contact number" and the like. */
export const CONTACT_ID = /id|tg|talkgroup|talk group|number|(?:call|dmr|radio|contacts?|user|tg|talkgroup|talk group) ?(?:id|number)/;
/** A contact's name column: "name", "alias", "contact name", "callalias", "contacts", "callsign". */
export const CONTACT_NAME = /(?:(?:call|contacts?) ?)?(?:alias|name)|contacts?|callsign/;

/** The kinds of file a table can be; "mapped", "project" and "image" are given by the import itself. */
export type FileKind =
  | 'tgnames' | 'chirp' | 'radioid' | 'quelta' | 'cps' | 'repeaters' | 'generic' | 'cps-zones' | 'cps-lists' | 'contacts'
  | 'unknown' | 'mapped' | 'project' | 'image';

/** Kinds whose columns the user may match. */
export const MATCHABLE: ReadonlySet<FileKind> = new Set<FileKind>(['unknown', 'generic', 'repeaters', 'mapped', 'cps', 'quelta']);

const whole = (p: RegExp): RegExp => new RegExp(`^(?:${p.source})$`);
const RX = CH_COLS.rx.map(whole);
const NUM = whole(TGN_NUM);
const NAME = whole(TGN_NAME);
const ID = whole(CONTACT_ID);
const CNAME = whole(CONTACT_NAME);

const NOT_TGNAMES = ['radio id', 'callsign', 'call type', 'zone name', 'channel members', 'contact members', 'group list name'];
const TGN_SURE = ['decimal', 'alpha tag', 'alphatag', 'talkgroup', 'talk group', 'talkgroup name', 'talk group name', 'tgid'];
const CPS = ['channel type', 'channel name', 'tx contact', 'forbid tx', 'ctc/dcs encode', 'ctc/dcs decode', 'rx group list',
  'squelch level', 'band width'];
const REPEATERS = ['uplink tone', 'downlink tone', 'input freq', 'output freq', 'st/pr', 'county', 'landmark', 'nearest city', 'use',
  'op status', 'operational status'];
const ZONE_NAME = ['zone name', 'zone'];
const ZONE_MEMBERS = ['channel members', 'members', 'channels', 'channel list'];
const LIST_NAME = ['group list name', 'rx group list', 'group list', 'rx group list name', 'name'];
const LIST_MEMBERS = ['contact members', 'members', 'contacts', 'talkgroups', 'talk groups', 'group members'];

/**
 * The kind of a table from its header; `tgMode` is set when the import was started from the
 * talk group names view, where a bare "ID, Name" list is talk group names rather than contacts.
 */
export function detect(header: readonly string[], tgMode = false): FileKind {
  const cols = new Set(header.map(norm));
  const has = (...list: string[]): boolean => list.some((n) => cols.has(n));
  const fits = (re: RegExp): boolean => [...cols].some((n) => re.test(n));
  const rx = RX.some(fits);

  if (!rx && fits(NUM) && fits(NAME) && !has(...NOT_TGNAMES)
    && (tgMode || has(...TGN_SURE) || (has('type') && has('number') && has('name')))) return 'tgnames';
  if (has('location') && has('frequency') && has('duplex', 'rtonefreq')) return 'chirp';
  if (has('radio id') && has('callsign')) return 'radioid';
  if (rx) {
    if (has('rx mhz')) return 'quelta';
    if (has(...CPS)) return 'cps';
    if (has(...REPEATERS)) return 'repeaters';
    return 'generic';
  }
  if (has(...ZONE_NAME) && has(...ZONE_MEMBERS)) return 'cps-zones';
  if (has(...LIST_NAME) && has(...LIST_MEMBERS)) return 'cps-lists';
  if (fits(ID) && fits(CNAME)) return 'contacts';
  return 'unknown';
}
