// The `Radio`: one command at a time on the link, each framed, retried and timed
// out by its letter; the greeting that completes a connection; the holdings and
// status queries; the capability tests every radio operation asks first; and the
// operations on the radio's areas, each a fixed sequence of commands kept in its
// area's own file.
import { fail } from '../core';
import { hex } from '../image';
import { type Clock, sleep } from './clock';
import * as caps from './caps';
import { code, find, frame } from './frame';
import { NoAnswer } from './no-answer';
import { LazyLink, NOT_CONNECTED, RELEASE, type LinkOwner } from './lazy-link';
import { knownPort, rememberPort } from './port-choice';
import {
  type Holdings, type Info, type Status, NO_CAPABILITIES, STATUS_BYTES,
  readCapabilities, readGreeting, readHoldings, readStatus,
} from './replies';
import type { ChannelLike, SerialLike, StoreLike } from './serial';
import type { Commands, Progress } from './area-commands';
import * as ch from './channel-area';
import { readOtherZones } from './other-zones';
import * as st from './settings-area';
import * as ids from './id-area';
import * as rp from './rpt-area';
import * as sa from './sat-area';
import * as bo from './boot-area';
import { type AreaNumber, readArea, track } from './read-back';
import type { RadioZone } from '../core';
import type { IdBuild, RadioIdRow } from '../image';
import type { Repeater, RptArea } from '../rpt';
import type { Satellite } from '../sat';
import { errName, errText } from './serial';

export const NO_SERIAL = 'This browser has no Web Serial: use Chrome or Edge on a computer.';
export const NO_PORT = 'No port picked.';
export const NO_RADIO = "The radio didn't answer. Check: the radio is on and running Quelta (not in update mode), Settings > Scan & more > Cable is PC link, and the plug is pushed all the way in. If it still doesn't answer, unplug the cable from the computer and plug it back in, then Connect again.";
/** What every Quelta radio's name begins with. */
export const NAME_START = 'QUELTA DM-32';

export { NoAnswer };

/** What the `Radio` is given of the page: the serial access, the clock, the storage, the cable channel and the log. */
export interface RadioEnv {
  readonly serial: SerialLike | undefined;
  readonly clock: Clock;
  readonly store?: StoreLike | undefined;
  readonly channel?: ChannelLike | undefined;
  readonly log?: ((line: string) => void) | undefined;
}

/** Counted from the creation of the `Radio`. */
export interface LinkStats {
  /** requests sent */
  sent: number;
  /** extra tries needed by commands that were answered */
  again: number;
  /** commands that got no answer */
  failed: number;
}

const EMPTY: Uint8Array = new Uint8Array(0);
const ONE_TRY = new Set(['P', 'T', 'C', 'X']);
/** Frames longer than this go in small pieces: radios on 1.1.1 lost bytes at full speed. */
const WHOLE = 64;
const PIECE = 16;
const PIECE_PAUSE_MS = 3;
const POLL_MS = 10;
const spaced = (b: Uint8Array): string => hex(b).replace(/(..)(?!$)/g, '$1 ');
const ignore = (): void => undefined;

export class Radio implements LinkOwner, Commands {
  pc: LazyLink | undefined = undefined;
  info: Info | undefined = undefined;
  /** A radio job is running (set and cleared by the jobs). */
  busy = false;
  /** The port of the last connect was the one used last time, taken without the picker. */
  autoPort = false;
  readonly stat: LinkStats = { sent: 0, again: 0, failed: 0 };
  readonly clock: Clock;
  readonly serial: SerialLike | undefined;
  readonly bc: ChannelLike | undefined;
  readonly store: StoreLike | undefined;
  readonly log: (line: string) => void;
  private lock: Promise<unknown> = Promise.resolve();
  private readonly onRelease = (e: MessageEvent): void => {
    if (e.data === RELEASE) this.shutWhenIdle();
  };

  constructor(env: RadioEnv) {
    this.clock = env.clock;
    this.serial = env.serial;
    this.bc = env.channel;
    this.store = env.store;
    this.log = env.log ?? ignore;
    this.bc?.addEventListener('message', this.onRelease);
  }

  get connected(): boolean {
    return this.pc !== undefined;
  }

  /** Runs `fn` after everything queued before it, whether that succeeded or failed. */
  queue<T>(fn: () => Promise<T>): Promise<T> {
    const run = this.lock.then(fn);
    this.lock = run.then(ignore, ignore);
    return run;
  }

  /** Closes the port after the queued commands, unless a radio job is running (the window lost focus, or another page wants the cable). */
  shutWhenIdle(): void {
    const pc = this.pc;
    if (pc && !this.busy) void this.queue(() => pc.shut());
  }

  /** Stops listening to the cable channel; the `Radio` is not used again. */
  dispose(): void {
    this.bc?.removeEventListener('message', this.onRelease);
  }

  /**
   * Sends one command and gives its reply's payload. `tries` 0 is the letter's own
   * count; `len` 0 takes a reply of any length, else only one of exactly `len` bytes.
   */
  cmd(letter: string, payload: Uint8Array = EMPTY, ms = 1500, tries = 0, len = 0): Promise<Uint8Array> {
    return this.queue(() => this.exchange(letter, payload, ms, tries, len));
  }

  private async exchange(letter: string, payload: Uint8Array, ms: number, tries: number, len: number): Promise<Uint8Array> {
    const pc = this.pc;
    if (!pc) fail(NOT_CONNECTED);
    const request = frame(letter, payload);
    const want = code(letter) | 0x80;
    const n = tries || (ONE_TRY.has(letter) ? 1 : 3);
    let came = 0;
    let last = EMPTY;
    let errs = 0;
    let sendError: unknown;
    for (let t = 1; t <= n; t++) {
      await pc.ensure();
      const link = pc.link;
      pc.drop();
      const rx0 = link?.rx ?? 0;
      sendError = undefined;
      try {
        await this.send(pc, request);
      } catch (e) {
        sendError = e;
        await pc.shut();
        continue;
      }
      this.stat.sent++;
      const out = this.clock.now();
      for (;;) {
        const got = find(pc.q.bytes(), want, len);
        if (got) {
          pc.q.drop(got.end);
          if (t > 1) {
            this.stat.again += t - 1;
            await this.quiet(pc);
          }
          pc.idle();
          return got.payload;
        }
        // A link that died while waiting brings no reply: go on with the next try.
        if (this.clock.now() - out > ms || pc.link !== link || link?.err) break;
        await this.nap(pc, POLL_MS);
      }
      // What came back on this try's link, which may have been shut meanwhile.
      came += (link?.rx ?? 0) - rx0;
      if (link?.q.length) last = link.q.last(16);
      errs = link?.errs ?? 0;
    }
    this.stat.failed++;
    await pc.shut();
    let line = `no answer to ${letter} (${n} ${n === 1 ? 'try' : 'tries'}): ${came} bytes came back`;
    if (came) line += ` (last: ${spaced(last)})`;
    if (errs) line += `, ${errs} line errors`;
    this.log(line);
    // The last try never went out: the cable is what to see to, so say so.
    if (sendError !== undefined) fail(errText(sendError));
    throw new NoAnswer(`the radio didn't answer (${letter})`);
  }

  /** Writes a frame: at once up to 64 bytes, else in 16-byte pieces 3 ms apart. */
  private async send(pc: LazyLink, f: Uint8Array): Promise<void> {
    if (f.length <= WHOLE) {
      await pc.write(f);
      return;
    }
    for (let o = 0; o < f.length; o += PIECE) {
      await pc.write(f.subarray(o, o + PIECE));
      await sleep(this.clock, PIECE_PAUSE_MS);
    }
  }

  /** Waits `ms`, or less when bytes arrive. */
  private nap(pc: LazyLink, ms: number): Promise<void> {
    return new Promise((resolve) => {
      const link = pc.link;
      let handle: unknown;
      const wake = (): void => {
        this.clock.clearTimeout(handle);
        if (link && link.w === wake) link.w = undefined;
        resolve();
      };
      handle = this.clock.setTimeout(wake, ms);
      if (link) link.w = wake;
    });
  }

  /** After a retried success: let late answers to the earlier tries arrive, then throw them away. */
  private async quiet(pc: LazyLink): Promise<void> {
    let seen = -1;
    for (let i = 0; i < 10 && this.pc === pc && pc.rx !== seen; i++) {
      seen = pc.rx;
      await sleep(this.clock, 150);
    }
    pc.drop();
  }

  /** Opens the port (the cable used last time unless `pick`), then greets the radio. */
  async connect(options: { readonly pick?: boolean } = {}): Promise<Info> {
    this.autoPort = false;
    const serial = this.serial;
    if (!serial) fail(NO_SERIAL);
    if (this.pc) await this.disconnect();
    let port = options.pick ? undefined : await knownPort(serial, this.store);
    this.autoPort = port !== undefined;
    if (!port) {
      try {
        port = await serial.requestPort();
      } catch (e) {
        fail(errName(e) === 'NotFoundError' ? NO_PORT : errText(e));
      }
    }
    rememberPort(port, this.store);
    const pc = new LazyLink(port, this);
    await pc.ensure();
    this.pc = pc;
    await sleep(this.clock, 100);
    try {
      return await this.hello();
    } catch (e) {
      if (this.pc === pc) this.pc = undefined;
      this.info = undefined;
      await pc.close();
      throw e;
    }
  }

  /** Greets the radio: who it is ('I') and what it holds and can do ('N'). */
  async hello(): Promise<Info> {
    let b: Uint8Array;
    try {
      b = await this.cmd('I', EMPTY, 1500, 3);
    } catch (e) {
      if (e instanceof NoAnswer) fail(NO_RADIO);
      throw e;
    }
    const g = readGreeting(b);
    if (!g.name.startsWith(NAME_START)) fail(`Something answered, but not Quelta on a DM-32 (${JSON.stringify(g.name)}).`);
    let more = NO_CAPABILITIES;
    try {
      more = readCapabilities(await this.cmd('N'));
    } catch (e) {
      // An older radio without 'N' is still connected, with its capabilities off.
      if (!(e instanceof NoAnswer)) throw e;
    }
    const info: Info = { ...g, ...more };
    this.info = info;
    this.log(`connected: ${g.name}, settings ${g.settingsSize} bytes, ${more.zones.toLocaleString()} zones, ${more.ids.toLocaleString()} IDs`);
    return info;
  }

  /** Forgets the connection and the greeting, then closes the port. */
  async disconnect(): Promise<void> {
    const pc = this.pc;
    this.pc = undefined;
    this.info = undefined;
    await pc?.close();
  }

  /** What the radio holds; its ID and zone counts are also kept in the greeting. */
  async holds(): Promise<Holdings> {
    const h = readHoldings(await this.cmd('N'));
    if (this.info) this.info = { ...this.info, ids: h.ids, zones: h.zones };
    return h;
  }

  /** The radio's live status. */
  async status(): Promise<Status> {
    return readStatus(await this.cmd('S', EMPTY, 1200, 0, STATUS_BYTES));
  }

  needChannels(): void {
    caps.needChannels(this.info);
  }
  settingsOk(): boolean {
    return caps.settingsOk(this.info);
  }
  needSettings(): void {
    caps.needSettings(this.info);
  }
  setVer(): string | undefined {
    return caps.setVer(this.info);
  }
  needRows(): string {
    return caps.needRows(this.info);
  }
  canHash(): boolean {
    return caps.canHash(this.info);
  }
  canRead(): boolean {
    return caps.canRead(this.info);
  }
  canZones(): boolean {
    return caps.canZones(this.info);
  }
  needReads(): void {
    caps.needReads(this.info);
  }

  // ---- the radio's areas: each operation is a fixed sequence of commands ----

  readSector(s: number): Promise<Uint8Array> {
    return ch.readSector(this, s);
  }
  readChannels(progress?: Progress, cancelled?: () => boolean): Promise<ch.ChannelRead> {
    return ch.readChannels(this, progress, cancelled);
  }
  readChannelsAll(progress?: Progress): Promise<Uint8Array> {
    return ch.readChannelsAll(this, progress);
  }
  writeChannelsAt(img: Uint8Array, sectors: readonly number[], progress?: Progress): Promise<number[]> {
    return ch.writeChannelsAt(this, img, sectors, progress);
  }
  crcs(): Promise<number[]> {
    return ch.crcs(this);
  }
  verifyCrcs(img: Uint8Array): Promise<number[]> {
    return ch.verifyCrcs(this, img);
  }
  verifySectors(img: Uint8Array, sectors: readonly number[], progress?: Progress): Promise<number[]> {
    return ch.verifySectors(this, img, sectors, progress);
  }
  readOtherZones(progress?: Progress): Promise<RadioZone[] | undefined> {
    return readOtherZones(this, progress);
  }
  readSettings(progress?: Progress): Promise<Uint8Array> {
    return st.readSettings(this, progress);
  }
  writeSettings(patch: (block: Uint8Array) => Uint8Array, progress?: Progress): Promise<st.SettingsWrite> {
    return st.writeSettings(this, patch, progress);
  }
  verifySettings(block: Uint8Array, ranges: readonly (readonly [number, number])[], progress?: Progress): Promise<number[]> {
    return st.verifySettings(this, block, ranges, progress);
  }
  writeIds(build: IdBuild, progress?: Progress): Promise<number | undefined> {
    return ids.writeIds(this, build, progress);
  }
  readIds(progress?: Progress): Promise<RadioIdRow[]> {
    return ids.readIds(this, progress);
  }
  writeRpt(build: RptArea, progress?: Progress): Promise<Holdings> {
    return rp.writeRpt(this, build, progress);
  }
  resetRpt(): Promise<Holdings> {
    return rp.resetRpt(this);
  }
  readRpt(progress?: Progress): Promise<Repeater[] | undefined> {
    return rp.readRpt(this, progress);
  }
  writeSats(sector: Uint8Array, count: number, progress?: Progress): Promise<Holdings> {
    return sa.writeSats(this, sector, count, progress);
  }
  resetSats(): Promise<Holdings> {
    return sa.resetSats(this);
  }
  readSats(progress?: Progress): Promise<Satellite[] | undefined> {
    return sa.readSats(this, progress);
  }
  writeBoot(bytes: Uint8Array, progress?: Progress): Promise<Holdings> {
    return bo.writeBoot(this, bytes, progress);
  }
  eraseBoot(): Promise<Holdings> {
    return bo.eraseBoot(this);
  }
  readBoot(progress?: Progress): Promise<Uint8Array | undefined> {
    return bo.readBoot(this, progress);
  }
  readArea(area: AreaNumber, s: number): Promise<Uint8Array> {
    return readArea(this, area, s);
  }
  track(progress?: Progress): Promise<Uint8Array> {
    return track(this, progress);
  }
}
