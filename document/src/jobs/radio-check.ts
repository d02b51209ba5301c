// The read-only radio check: what the radio says about itself, as facts for the
// Radio check tab and as a plain-text report for a fault report. Nothing of the
// status that names a person or a place (position, callsign, ID, talk group,
// channel name) is ever put in either.
import { messageOf } from '../core';
import type { Holdings, Info, LinkStats, Radio, Status } from '../link';

export type FactLook = 'good' | 'bad' | '';
export interface Fact {
  readonly label: string;
  readonly value: string;
  readonly look: FactLook;
}

export const STATUS_MODES = ['FM', 'DMR', 'NXDN', 'P25', 'NXDN 9600', 'dPMR', 'YSF', 'M17', 'D-STAR', 'SSB'];
export const CABLE_SETTINGS = ['PC link', 'Hotspot', 'KISS TNC', 'CAT', 'NMEA out', 'Network'];

const grouped = (n: number): string => n.toLocaleString('en-US');
const two = (n: number): string => String(n).padStart(2, '0');
const utc = (d: Date): string =>
  `${d.getUTCFullYear()}-${two(d.getUTCMonth() + 1)}-${two(d.getUTCDate())} ${two(d.getUTCHours())}:${two(d.getUTCMinutes())}`;
const line = (label: string, value: string): string => label.toLowerCase().padEnd(13) + value;

/** The S level: S1 to S9, then "S9+" and ten times the excess. */
export const sLevel = (n: number): string => (n > 9 ? `S9+${(n - 9) * 10}` : `S${Math.max(0, n)}`);

export function settingsFact(info: Info, layoutKnown: boolean, rowsVer: string | undefined): Fact {
  const base = `layout ${info.layout}, ${info.settingsSize} bytes`;
  const rest = !layoutKnown ? ', NOT a layout this tool knows' : rowsVer ? `, rows of ${rowsVer} known` : ', rows of this version not known here';
  return { label: 'Settings', value: base + rest, look: layoutKnown ? 'good' : 'bad' };
}

export function holdsFacts(h: Holdings): Fact[] {
  return [
    h.channels ? { label: 'Channels', value: `${h.zones} of your own`, look: 'good' } : { label: 'Channels', value: 'no zones and channels over the cable (Quelta older than 1.1)', look: 'bad' },
    { label: 'DMR IDs', value: h.ids ? grouped(h.ids) : 'none loaded', look: '' },
    { label: 'Repeaters', value: h.rpt ? `${grouped(h.rpt)} from the cable` : 'built-in list', look: '' },
    { label: 'Satellites', value: `${h.sats}${h.satWeb ? ' from the cable' : ' built in'}`, look: '' },
    { label: 'Start-up pic', value: h.boot ? 'yes' : 'none', look: '' },
  ];
}

export function statusFacts(s: Status): Fact[] {
  const mode = s.am ? 'AM' : (STATUS_MODES[s.mode] ?? `mode ${s.mode}`);
  const recv = `${(s.hz / 1e6).toFixed(5)} MHz, ${mode}, ${s.dbm} dBm, ${sLevel(s.level)}, squelch ${s.sq}` +
    (s.tx ? ', transmitting' : s.rx ? ', receiving' : '') + (s.scan ? ', scanning' : '');
  return [
    s.mv === 0
      ? { label: 'Battery', value: 'not read', look: 'bad' }
      : { label: 'Battery', value: `${(s.mv / 1000).toFixed(2)} V, ${s.pct}%`, look: s.pct > 20 ? 'good' : 'bad' },
    s.fix ? { label: 'GPS', value: `fix, ${s.sats} satellites`, look: 'good' } : { label: 'GPS', value: 'no fix (fine indoors)', look: '' },
    { label: 'Receiver', value: recv, look: '' },
  ];
}

export const linkFact = (st: LinkStats): Fact =>
  ({ label: 'Link', value: `${st.sent} commands, ${st.again} sent again, ${st.failed} unanswered`, look: '' });

/** The report's lines: its two heading lines, then one line a fact. */
export function reportText(now: Date, tool: string, facts: readonly Fact[]): string {
  return ['Quelta DM-32 radio check', line('tool', `${tool}, ${utc(now)} UTC`), ...facts.map((f) => line(f.label, f.value))].join('\n');
}

export interface CheckResult {
  readonly facts: readonly Fact[];
  readonly report: string;
  /** the reason the check stopped, when it did */
  readonly failed?: string;
}

/** Asks the connected radio about itself; only reads. `fact` sees each fact as it comes. */
export async function radioCheck(radio: Radio, now: Date, tool: string, fact: (f: Fact) => void = () => undefined): Promise<CheckResult> {
  const facts: Fact[] = [];
  const add = (f: Fact): void => {
    facts.push(f);
    fact(f);
  };
  let failed: string | undefined;
  try {
    let info: Info;
    try {
      info = await radio.hello();
    } catch (e) {
      add({ label: 'Firmware', value: "no answer to 'I'", look: 'bad' });
      throw e;
    }
    add({ label: 'Firmware', value: info.name, look: 'good' });
    add(settingsFact(info, radio.settingsOk(), radio.setVer()));
    add({ label: 'Memory chip', value: `JEDEC ${(info.flashId & 0xffffff).toString(16).toUpperCase().padStart(6, '0')}`, look: '' });
    add({ label: 'Cable', value: CABLE_SETTINGS[info.cable] ?? `mode ${info.cable}`, look: '' });
    try {
      for (const f of holdsFacts(await radio.holds())) add(f);
    } catch {
      add({ label: 'Holds', value: "no answer to 'N'", look: 'bad' });
    }
    try {
      for (const f of statusFacts(await radio.status())) add(f);
    } catch {
      add({ label: 'Status', value: "no answer to 'S'", look: 'bad' });
    }
    add(linkFact(radio.stat));
  } catch (e) {
    failed = messageOf(e);
  }
  return { facts, report: reportText(now, tool, facts), ...(failed === undefined ? {} : { failed }) };
}
