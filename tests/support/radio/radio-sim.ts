// A Quelta radio on the far end of the fake cable: it parses the PC link's frames
// as the firmware does, answers every command the application sends from the
// flash areas it holds, behaves as the firmware generation it is given, and can
// be told to misbehave in each way the link must survive. Decisions the firmware
// is free to make are listed in README.md beside this file.
import { PART, SECTOR } from '../../../document/src/core';
import { crc32 } from '../../../document/src/ease';
import { p16, p32, txt, u16, u32 } from '../../../document/src/image';
import { type Status, frame } from '../../../document/src/link';
import { BYTE_MS, type Device, type Wire } from './fake-serial';

/** Marks this file in a bundle, so a test can tell the document holds none of it. */
export const SIM_MARK = 'Quelta firmware simulator (test code only)';

/** The radio's flash areas, by name. */
export type AreaName = 'channels' | 'settings' | 'ids' | 'rpt' | 'sats' | 'boot' | 'track';

/** Sectors of each area (the settings block is one block of its own size). */
export const AREA_SECTORS: Readonly<Record<Exclude<AreaName, 'settings'>, number>> = {
  channels: 48,
  ids: 0x778000 / SECTOR,
  rpt: 0x30000 / SECTOR,
  sats: 1,
  boot: 40,
  track: 8,
};

/** The areas of the read-back command 'r', by number. */
const READ_BACK: readonly AreaName[] = ['boot', 'ids', 'rpt', 'sats'];

/** What a firmware version can do, as its 'N' reply announces it. */
export interface Abilities {
  /** the channel area commands L, H, Y (1.1 on) */
  readonly channels: boolean;
  /** read-back of the lists, 'r' (1.4.1 on) */
  readonly reads: boolean;
  /** the zone listing, 'k' and 'c' (1.4.1 on) */
  readonly zonesAll: boolean;
  /** sector checksums, 'h' (1.4.1 on) */
  readonly hash: boolean;
  /** loses bytes of long frames sent at full speed (1.1.1) */
  readonly lossy: boolean;
}

const num = (v: string): number[] => v.split('.').map((x) => parseInt(x, 10) || 0);
const atLeast = (v: string, min: string): boolean => {
  const a = num(v);
  const b = num(min);
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    if ((a[i] ?? 0) !== (b[i] ?? 0)) return (a[i] ?? 0) > (b[i] ?? 0);
  }
  return true;
};

/** What a firmware version can do. */
export function abilitiesOf(firmware: string): Abilities {
  const late = atLeast(firmware, '1.4.1');
  return {
    channels: atLeast(firmware, '1.1'),
    reads: late,
    zonesAll: late,
    hash: late,
    lossy: firmware === '1.1.1',
  };
}

/** A zone the radio lists beside the user's own (the firmware's zone, the nearest repeaters, the old radio's zones). */
export interface SimZone {
  readonly kind: number;
  readonly name: string;
  readonly shown?: boolean;
  readonly tick?: boolean;
  /** 40-byte channel records */
  readonly chans: readonly Uint8Array[];
}

/** How long the radio takes, in ms, beyond the line time (0 by default). */
export interface SimTiming {
  /** before each reply */
  reply?: number;
  /** for each 1024-byte part written to flash */
  write?: number;
  /** for each clear of an area */
  erase?: number;
}

export interface SimOptions {
  /** The firmware version, "1.0" to "1.6" and on (default "1.6"). */
  readonly firmware?: string;
  /** The name in the greeting (default "QUELTA DM-32 v" + firmware). */
  readonly name?: string;
  readonly settingsSize?: number;
  readonly layout?: number;
  readonly flashId?: number;
  readonly cable?: number;
  /** Bytes of the 'I' reply sent (default 33, the whole layout). */
  readonly greetingBytes?: number;
  /** Bytes of the 'N' reply sent (default 12 before 1.1, 13 before 1.4.1, then 14). */
  readonly holdingsBytes?: number;
  /** Capabilities other than the version's own. */
  readonly abilities?: Partial<Abilities>;
  /** Satellites of the built-in list (default 8). */
  readonly builtInSats?: number;
  readonly timing?: SimTiming;
}

/** A misbehaviour, armed for the next commands that match. */
export type Fault =
  /** no reply at all */
  | { readonly kind: 'drop' }
  /** the reply's checksum is wrong */
  | { readonly kind: 'badSum' }
  /** the reply's payload is `by` bytes shorter (default 1; negative: longer) */
  | { readonly kind: 'length'; readonly by?: number }
  /** bytes on the line before the reply (default 00 AB 13 CD AB) */
  | { readonly kind: 'stray'; readonly bytes?: readonly number[] }
  /** a complete reply of another letter (default 'S') before the reply */
  | { readonly kind: 'otherFirst'; readonly letter?: string }
  /** the reply comes `ms` later than it would */
  | { readonly kind: 'late'; readonly ms: number }
  /** a zero ok byte as the whole reply */
  | { readonly kind: 'refuse' }
  /** the cable is pulled out as the command arrives */
  | { readonly kind: 'unplug' }
  /** no reply, and from then on the computer's writes never complete */
  | { readonly kind: 'stall' }
  /** a line error on the computer's side before the reply (which still comes) */
  | { readonly kind: 'lineError'; readonly name?: string }
  /** 'C' saves but says its own read-back did not match */
  | { readonly kind: 'readback' }
  /** a flash write is answered with success but nothing is stored */
  | { readonly kind: 'lostWrite' }
  /** a flash write is stored with byte `at` of the part (default 0) turned over */
  | { readonly kind: 'corrupt'; readonly at?: number }
  /** the reply's payload is what `fn` makes of the right one (a reply the firmware gets wrong) */
  | { readonly kind: 'alter'; readonly fn: (payload: Uint8Array, c: Received) => Uint8Array };

/** Which commands a fault is for, and how many times it acts. */
export interface Aim {
  /** the command's letter; any letter when not given */
  readonly on?: string;
  /** further test of the command (its payload, say) */
  readonly when?: (c: Received) => boolean;
  /** matching commands passed over before it acts (default 0) */
  readonly skip?: number;
  /** times it acts (default 1; Infinity for always) */
  readonly times?: number;
}

export type ArmedFault = Fault & Aim;

/** A command the radio received. */
export interface Received {
  readonly letter: string;
  readonly payload: Uint8Array;
  /** when its last byte arrived */
  readonly at: number;
}

interface Armed {
  readonly fault: Fault;
  readonly aim: Aim;
  skip: number;
  times: number;
}

/** The status record the 'S' reply carries; every field has a plain default. */
export type SimStatus = Partial<Status>;

const WRITES = new Set(['H', 'D', 'Q', 'U', 'B']);
const SIMPLE_OK = new Set(['P', 'F', 'T', 'G', 'M', 'X']);
const ZONES_PER_REPLY = 16;
const CHANNELS_PER_REPLY = 16;
const MAX_REQUEST = 1100;
/** A frame left incomplete this long is thrown away. */
const STALE_MS = 200;
/** The receive FIFO of the lossy firmware: bytes past it in one unbroken burst are lost. */
const FIFO = 64;

/** An erased sector, for a look at the header of an area never written. */
const ERASED = new Uint8Array(SECTOR).fill(0xff);

const ascii = (s: string): Uint8Array => Uint8Array.from(s, (c) => c.charCodeAt(0) & 0x7f);

export class SimRadio implements Device {
  readonly firmware: string;
  readonly name: string;
  readonly settingsSize: number;
  readonly layout: number;
  readonly abilities: Abilities;
  flashId: number;
  cable: number;
  greetingBytes: number;
  holdingsBytes: number;
  builtInSats: number;
  timing: SimTiming;
  /** Zones listed beside the user's own, in this order before them. */
  zones: SimZone[] = [];
  /** The status 'S' reports. */
  status: SimStatus = {};
  /** Every command received, in order. */
  readonly received: Received[] = [];
  /** Bytes lost by the lossy firmware's receive FIFO. */
  lost = 0;

  private areas = new Map<AreaName, Uint8Array>();
  private work: Uint8Array | undefined;
  private faults: Armed[] = [];
  private wire: Wire | undefined;
  private inbox: number[] = [];
  private lastByteAt = -Infinity;
  private burst = 0;
  private busyUntil = 0;

  constructor(options: SimOptions = {}) {
    this.firmware = options.firmware ?? '1.6';
    this.name = options.name ?? `QUELTA DM-32 v${this.firmware}`;
    this.settingsSize = options.settingsSize ?? 2120;
    this.layout = options.layout ?? 5;
    this.flashId = options.flashId ?? 0x1840ef;
    this.cable = options.cable ?? 0;
    this.abilities = { ...abilitiesOf(this.firmware), ...options.abilities };
    this.greetingBytes = options.greetingBytes ?? 33;
    this.holdingsBytes = options.holdingsBytes ?? (!this.abilities.channels ? 12 : this.abilities.reads ? 14 : 13);
    this.builtInSats = options.builtInSats ?? 8;
    this.timing = { ...options.timing };
  }

  toString(): string {
    return SIM_MARK;
  }

  attach(wire: Wire): void {
    this.wire = wire;
  }

  // ---- areas ----

  /** An area's bytes, live: a test may read and change them. Erased flash (0xFF) at first; the settings block never saved. */
  area(name: AreaName): Uint8Array {
    let a = this.areas.get(name);
    if (!a) {
      if (name === 'settings') {
        a = new Uint8Array(this.settingsSize);
        if (a.length > 4) a[4] = 0xff;
      } else {
        a = new Uint8Array(AREA_SECTORS[name] * SECTOR).fill(0xff);
      }
      this.areas.set(name, a);
    }
    return a;
  }

  /** Puts bytes into an area at a byte offset. */
  put(name: AreaName, offset: number, bytes: Uint8Array): void {
    this.area(name).set(bytes, offset);
  }

  /** Puts bytes into an area from the start of a sector. */
  putSector(name: AreaName, sector: number, bytes: Uint8Array): void {
    this.put(name, sector * SECTOR, bytes);
  }

  /** One sector of an area (a copy). */
  sector(name: AreaName, s: number): Uint8Array {
    return this.area(name).slice(s * SECTOR, (s + 1) * SECTOR);
  }

  /** Erases an area back to 0xFF (the settings block to never saved). */
  erase(name: AreaName): void {
    this.areas.delete(name);
  }

  /** The working copy of the settings block opened by 'O', if one is open. */
  get workingCopy(): Uint8Array | undefined {
    return this.work;
  }

  // ---- faults and what was received ----

  /** Arms a fault for the next commands that match (every command when `on` is not given). */
  inject(fault: ArmedFault): this {
    this.faults.push({ fault, aim: fault, skip: fault.skip ?? 0, times: fault.times ?? 1 });
    return this;
  }

  /** Disarms every fault. */
  heal(): void {
    this.faults = [];
  }

  /** The letters received, in order, as one text. */
  letters(): string {
    return this.received.map((r) => r.letter).join('');
  }

  /** The commands of one letter received. */
  commands(letter: string): Received[] {
    return this.received.filter((r) => r.letter === letter);
  }

  private faultsFor(c: Received): Fault[] {
    const out: Fault[] = [];
    for (const a of this.faults) {
      if (a.times <= 0 || (a.aim.on !== undefined && a.aim.on !== c.letter) || (a.aim.when && !a.aim.when(c))) continue;
      if (a.skip > 0) {
        a.skip--;
        continue;
      }
      a.times--;
      out.push(a.fault);
    }
    this.faults = this.faults.filter((a) => a.times > 0);
    return out;
  }

  // ---- the line ----

  receive(bytes: Uint8Array, at: number): void {
    for (let i = 0; i < bytes.length; i++) {
      const t = at + i * BYTE_MS;
      if (t - this.lastByteAt > STALE_MS) this.inbox = [];
      // Back to back with the byte before: the burst goes on.
      this.burst = t - this.lastByteAt < BYTE_MS * 1.5 ? this.burst + 1 : 1;
      this.lastByteAt = t;
      if (this.abilities.lossy && this.burst > FIFO) {
        this.lost++;
        continue;
      }
      this.inbox.push(bytes[i]!);
    }
    this.parse(at + (bytes.length - 1) * BYTE_MS);
  }

  private parse(at: number): void {
    const b = this.inbox;
    for (;;) {
      let i = 0;
      while (i + 1 < b.length && !(b[i] === 0xab && b[i + 1] === 0xcd)) i++;
      if (i) b.splice(0, i);
      if (b.length < 5) return;
      const n = b[3]! | (b[4]! << 8);
      if (n > MAX_REQUEST) {
        b.splice(0, 2);
        continue;
      }
      if (b.length < n + 6) return;
      let sum = 0;
      for (let k = 2; k < 5 + n; k++) sum += b[k]!;
      if ((sum & 0xff) !== b[5 + n]) {
        // A damaged frame: look for the next start after this one's.
        b.splice(0, 2);
        continue;
      }
      const c: Received = { letter: String.fromCharCode(b[2]!), payload: Uint8Array.from(b.slice(5, 5 + n)), at };
      b.splice(0, n + 6);
      this.received.push(c);
      this.schedule(c);
    }
  }

  private delayOf(c: Received): number {
    const t = this.timing;
    let ms = t.reply ?? 0;
    if (WRITES.has(c.letter)) ms += t.write ?? 0;
    if ('YKJVE'.includes(c.letter)) ms += t.erase ?? 0;
    return ms;
  }

  private schedule(c: Received): void {
    const wire = this.wire;
    if (!wire) return;
    const faults = this.faultsFor(c);
    const now = wire.clock.now();
    const start = Math.max(now, this.busyUntil) + this.delayOf(c);
    this.busyUntil = start;
    wire.clock.setTimeout(() => this.answer(c, faults), start - now);
  }

  private answer(c: Received, faults: readonly Fault[]): void {
    const wire = this.wire;
    if (!wire) return;
    const has = <K extends Fault['kind']>(k: K): Extract<Fault, { kind: K }> | undefined =>
      faults.find((f): f is Extract<Fault, { kind: K }> => f.kind === k);
    if (has('unplug')) {
      wire.unplug();
      return;
    }
    if (has('stall')) {
      wire.stall();
      return;
    }
    const payload = this.payloadOf(c, faults);
    if (payload === undefined) return;
    const error = has('lineError');
    if (error) wire.lineError(error.name);
    const shorter = has('length');
    const body = shorter ? resize(payload, payload.length - (shorter.by ?? 1)) : payload;
    const reply = frame(c.letter.charCodeAt(0) | 0x80, body);
    if (has('badSum')) reply[reply.length - 1] = (reply[reply.length - 1]! + 1) & 0xff;
    const out: Uint8Array[] = [];
    const stray = has('stray');
    if (stray) out.push(Uint8Array.from(stray.bytes ?? [0x00, 0xab, 0x13, 0xcd, 0xab]));
    const other = has('otherFirst');
    if (other) out.push(frame((other.letter ?? 'S').charCodeAt(0) | 0x80, Uint8Array.of(1, 2, 3)));
    out.push(reply);
    const late = has('late');
    const send = (): void => {
      for (const o of out) wire.send(o);
    };
    if (late) wire.clock.setTimeout(send, late.ms);
    else send();
  }

  /** The reply's payload as the firmware gets it right or wrong; none when no reply goes out. */
  private payloadOf(c: Received, faults: readonly Fault[]): Uint8Array | undefined {
    const has = (k: Fault['kind']): boolean => faults.some((f) => f.kind === k);
    // A dropped reply still leaves what the command did (a write is stored).
    const payload = has('refuse') ? Uint8Array.of(0) : this.handle(c, faults);
    if (payload === undefined || has('drop')) return undefined;
    const alter = faults.find((f): f is Extract<Fault, { kind: 'alter' }> => f.kind === 'alter');
    return alter ? alter.fn(payload, c) : payload;
  }

  /**
   * Answers one command at once, without the cable: the reply's payload, or none when
   * no acceptable reply would come. For tests of what a sequence of commands does to
   * the areas, where the line's timing would only cost time. Faults of the line
   * (a bad sum, a wrong length, the cable pulled, a stall) count as no reply.
   */
  direct(letter: string, payload: Uint8Array = new Uint8Array(0)): Uint8Array | undefined {
    const c: Received = { letter, payload: payload.slice(), at: this.wire?.clock.now() ?? 0 };
    this.received.push(c);
    const faults = this.faultsFor(c);
    if (faults.some((f) => f.kind === 'unplug' || f.kind === 'stall')) return undefined;
    const reply = this.payloadOf(c, faults);
    return faults.some((f) => f.kind === 'badSum' || f.kind === 'length') ? undefined : reply;
  }

  // ---- the commands ----

  private store(name: AreaName, sector: number, part: number, data: Uint8Array, faults: readonly Fault[]): boolean {
    const a = this.area(name);
    const sectors = name === 'settings' ? 0 : AREA_SECTORS[name];
    if (sector >= sectors || part > 3 || data.length !== PART) return false;
    if (faults.some((f) => f.kind === 'lostWrite')) return true;
    const at = sector * SECTOR + part * PART;
    a.set(data, at);
    const bad = faults.find((f): f is Extract<Fault, { kind: 'corrupt' }> => f.kind === 'corrupt');
    if (bad) a[at + (bad.at ?? 0)] = (a[at + (bad.at ?? 0)] ?? 0) ^ 0xff;
    return true;
  }

  private partOf(name: AreaName, sector: number, part: number): Uint8Array | undefined {
    const sectors = name === 'settings' ? 0 : AREA_SECTORS[name];
    if (sector >= sectors || part > 3) return undefined;
    const at = sector * SECTOR + part * PART;
    return this.area(name).slice(at, at + PART);
  }

  /** The reply's payload; none for a letter this firmware does not know. */
  private handle(c: Received, faults: readonly Fault[]): Uint8Array | undefined {
    const p = c.payload;
    const ok = (v: boolean): Uint8Array => Uint8Array.of(v ? 1 : 0);
    const refused = Uint8Array.of(0);
    const ab = this.abilities;
    const sector16 = u16(p, 0);
    switch (c.letter) {
      case 'I': return this.greeting();
      case 'N': return this.holdings();
      case 'S': return this.statusBytes();
      case 'L':
        if (!ab.channels) return undefined;
        return (p.length === 3 && this.partOf('channels', sector16, p[2]!)) || refused;
      case 'H':
        if (!ab.channels) return undefined;
        return ok(p.length === 3 + PART && this.store('channels', sector16, p[2]!, p.subarray(3), faults));
      case 'Y':
        if (!ab.channels) return undefined;
        this.area('channels').fill(0xff, 0, SECTOR);
        return ok(true);
      case 'h': {
        if (!ab.hash) return undefined;
        if (p.length !== 1 || p[0] !== 0) return refused;
        const out = new Uint8Array(2 + 48 * 4);
        out[1] = 48;
        const img = this.area('channels');
        for (let s = 0; s < 48; s++) p32(out, 2 + 4 * s, crc32(img, s * SECTOR, SECTOR));
        return out;
      }
      case 'O':
        this.work = this.area('settings').slice();
        return ok(true);
      case 'R': {
        const o = u16(p, 0);
        const n = u16(p, 2);
        const from = this.work ?? this.area('settings');
        if (p.length !== 4 || n > 512 || o + n > from.length) return refused;
        return from.slice(o, o + n);
      }
      case 'W': {
        const o = u16(p, 0);
        const data = p.subarray(2);
        const w = this.work;
        if (!w || p.length < 2 || data.length > 256 || o < 4 || o + data.length > this.settingsSize - 4) return refused;
        if (faults.some((f) => f.kind === 'lostWrite')) return ok(true);
        w.set(data, o);
        const bad = faults.find((f): f is Extract<Fault, { kind: 'corrupt' }> => f.kind === 'corrupt');
        if (bad) w[o + (bad.at ?? 0)] = (w[o + (bad.at ?? 0)] ?? 0) ^ 0xff;
        return ok(true);
      }
      case 'C': {
        if (!this.work || p.length !== 1 || p[0]! > 1) return refused;
        this.area('settings').set(this.work);
        return ok(!faults.some((f) => f.kind === 'readback'));
      }
      case 'K':
        this.erase('ids');
        return ok(true);
      case 'D': return ok(p.length === 3 + PART && this.store('ids', sector16, p[2]!, p.subarray(3), faults));
      case 'J':
        this.erase('rpt');
        return ok(true);
      case 'Q': return ok(p.length === 3 + PART && this.store('rpt', sector16, p[2]!, p.subarray(3), faults));
      case 'U': return ok(p.length === 1 + PART && this.store('sats', 0, p[0]!, p.subarray(1), faults));
      case 'V':
        this.erase('sats');
        return ok(true);
      case 'E':
        this.erase('boot');
        return ok(true);
      case 'B': return ok(p.length === 3 + PART && this.store('boot', sector16, p[2]!, p.subarray(3), faults));
      case 'Z': return (p.length === 2 && this.partOf('track', p[0]!, p[1]!)) || refused;
      case 'A':
        this.erase('track');
        return ok(true);
      case 'r': {
        if (!ab.reads) return undefined;
        const name = READ_BACK[p[0] ?? 99];
        return (p.length === 4 && name && this.partOf(name, u16(p, 1), p[3]!)) || refused;
      }
      case 'k': return ab.zonesAll ? this.zoneList(p) : undefined;
      case 'c': return ab.zonesAll ? this.zoneChannels(p) : undefined;
      default:
        return SIMPLE_OK.has(c.letter) ? ok(true) : undefined;
    }
  }

  private greeting(): Uint8Array {
    const b = new Uint8Array(33);
    b.set(ascii(this.name).subarray(0, 24));
    p16(b, 24, this.settingsSize);
    b[26] = this.layout;
    p32(b, 28, this.flashId);
    b[32] = this.cable;
    return resize(b, this.greetingBytes);
  }

  /** What the radio holds, worked out from its areas as the firmware does at each 'N'. */
  private holdings(): Uint8Array {
    const b = new Uint8Array(14);
    // Only the headers are looked at: an area never written is not made for that.
    const ids = this.areas.get('ids') ?? ERASED;
    if (txt(ids, 0, 4) === 'QLID' && ids[8] === 24) p32(b, 0, Math.min(u32(ids, 4), Math.floor((AREA_SECTORS.ids - 1) * SECTOR / 24)));
    const rpt = this.areas.get('rpt') ?? ERASED;
    if (txt(rpt, 0, 4) === 'QLRP' && (rpt[8] === 32 || rpt[8] === 48)) p32(b, 4, u32(rpt, 4) & 0xffffff);
    const sats = this.areas.get('sats') ?? ERASED;
    const web = txt(sats, 0, 4) === 'QLTL' && sats[8] === 176;
    b[8] = web ? Math.min(u16(sats, 4), 10) : this.builtInSats;
    b[9] = web ? 1 : 0;
    b[10] = txt(this.areas.get('boot') ?? ERASED, 0, 4) === 'QLBI' ? 1 : 0;
    b[11] = this.userZones().length;
    b[12] = this.abilities.channels ? 1 : 0;
    b[13] = (this.abilities.reads ? 1 : 0) | (this.abilities.zonesAll ? 2 : 0) | (this.abilities.hash ? 4 : 0);
    return resize(b, this.holdingsBytes);
  }

  private statusBytes(): Uint8Array {
    const s = this.status;
    const b = new Uint8Array(64);
    p32(b, 0, s.hz ?? 446_006_250);
    b[4] = s.mode ?? 0;
    b[5] = (s.rx ? 1 : 0) | (s.tx ? 2 : 0) | (s.scan ? 4 : 0) | (s.am ? 8 : 0);
    b[6] = s.level ?? 0;
    p16(b, 7, s.dbm ?? -120);
    p32(b, 9, s.src ?? 0);
    p32(b, 13, s.tg ?? 0);
    b.set(ascii(s.name ?? '').subarray(0, 16), 17);
    b.set(ascii(s.call ?? '').subarray(0, 7), 33);
    p16(b, 40, s.mv ?? 7900);
    b[42] = s.pct ?? 80;
    b[43] = s.fix ? 1 : 0;
    b[44] = s.sats ?? 0;
    p32(b, 45, Math.round((s.lat ?? 0) * 100000));
    p32(b, 49, Math.round((s.lon ?? 0) * 100000));
    b[53] = s.sq ?? 3;
    b[54] = s.wide === false ? 0 : 1;
    p32(b, 55, s.txHz ?? s.hz ?? 446_006_250);
    return b;
  }

  /** The user's own zones as the channel area's header has them, with their channel records. */
  private userZones(): SimZone[] {
    const a = this.areas.get('channels') ?? ERASED;
    if (txt(a, 0, 4) !== 'QLC1') return [];
    const out: SimZone[] = [];
    const count = Math.min(u16(a, 4), 128);
    for (let z = 0; z < count; z++) {
      const e = 16 + 24 * z;
      const first = u16(a, e + 16);
      const n = u16(a, e + 18);
      const chans: Uint8Array[] = [];
      for (let i = first; i < Math.min(first + n, 4096); i++) {
        const r = u16(a, 4096 + 2 * i);
        if (r < 4000) chans.push(a.slice(12288 + 40 * r, 12288 + 40 * r + 40));
      }
      out.push({ kind: 1, name: txt(a, e, 16) || 'Zone', shown: true, tick: false, chans });
    }
    return out;
  }

  /** Every zone the radio shows, in listing order: the zones given to it first, then the user's own. */
  listing(): SimZone[] {
    return [...this.zones, ...this.userZones()];
  }

  private zoneList(p: Uint8Array): Uint8Array {
    const all = this.listing();
    const first = p[0] ?? 0;
    const some = all.slice(first, first + ZONES_PER_REPLY);
    const b = new Uint8Array(3 + 22 * some.length);
    b[0] = all.length;
    b[1] = first;
    b[2] = some.length;
    some.forEach((z, j) => {
      const o = 3 + 22 * j;
      b[o] = z.kind;
      b[o + 1] = (z.shown === false ? 0 : 1) | (z.tick ? 2 : 0);
      p16(b, o + 2, z.chans.length);
      b.set(ascii(z.name).subarray(0, 18), o + 4);
    });
    return b;
  }

  private zoneChannels(p: Uint8Array): Uint8Array {
    const index = p[0] ?? 0;
    const first = u16(p, 1);
    const z = this.listing()[index];
    const some = z ? z.chans.slice(first, first + CHANNELS_PER_REPLY) : [];
    const b = new Uint8Array(4 + 40 * some.length);
    b[0] = index;
    p16(b, 1, first);
    b[3] = some.length;
    some.forEach((r, j) => b.set(r.subarray(0, 40), 4 + 40 * j));
    return b;
  }
}

/** The first `n` bytes of `b`, or `b` with zero bytes after it. */
function resize(b: Uint8Array, n: number): Uint8Array {
  const out = new Uint8Array(Math.max(0, n));
  out.set(b.subarray(0, Math.min(b.length, out.length)));
  return out;
}
