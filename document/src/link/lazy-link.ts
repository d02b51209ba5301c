// The connection as the rest of the application sees it: a port that is opened
// when a command needs it and closed again 1.5 s after the last one.
import { fail } from '../core';
import { type Clock, sleep } from './clock';
import { Link } from './link';
import { ByteQueue } from './queue';
import { openHelp } from './port-choice';
import type { ChannelLike, SerialLike, SerialPortLike } from './serial';
import { errName } from './serial';

export const IDLE_MS = 1500;
export const OPEN_ATTEMPTS = 8;
export const NOT_CONNECTED = 'Connect to the radio first';
/** The same-origin channel the pages of the application hand the cable over on. */
export const CABLE_CHANNEL = 'quelta-dm32-cable';
/** The only message on the cable channel: whoever holds the port idle closes it. */
export const RELEASE = 'release';

/** What the link uses of the `Radio` that owns it. */
export interface LinkOwner {
  readonly clock: Clock;
  readonly serial: SerialLike | undefined;
  readonly bc: ChannelLike | undefined;
  /** Appends work to the command chain, after the command in progress and any queued. */
  queue(fn: () => Promise<unknown>): Promise<unknown>;
}

const ignore = (): void => undefined;
const NONE = new ByteQueue();

export class LazyLink {
  link: Link | undefined = undefined;
  dead = false;
  private timer: unknown = undefined;

  constructor(readonly port: SerialPortLike, readonly owner: LinkOwner) {}

  get q(): ByteQueue {
    return this.link?.q ?? NONE;
  }
  get rx(): number {
    return this.link?.rx ?? 0;
  }
  get errs(): number {
    return this.link?.errs ?? 0;
  }
  get lastErr(): unknown {
    return this.link?.lastErr;
  }

  private clearIdle(): void {
    if (this.timer !== undefined) this.owner.clock.clearTimeout(this.timer);
    this.timer = undefined;
  }

  /** Makes sure a healthy link is open; fails with a worded message. */
  async ensure(): Promise<void> {
    this.clearIdle();
    if (this.dead) fail(NOT_CONNECTED);
    if (this.link && !this.link.err) return;
    if (this.link) {
      const old = this.link;
      this.link = undefined;
      await old.close().catch(ignore);
    }
    const { clock } = this.owner;
    let last: unknown;
    let opened: Link | undefined;
    for (let attempt = 1; attempt <= OPEN_ATTEMPTS; attempt++) {
      const link = new Link(this.port, clock);
      try {
        await link.open();
        opened = link;
        break;
      } catch (e) {
        last = e;
        if (errName(e) !== 'NetworkError') break;
        await this.freeOurPorts();
        // Another page of the application may hold the cable idle: ask it once to let go.
        if (attempt === 1) this.owner.bc?.postMessage(RELEASE);
        await sleep(clock, 500);
      }
    }
    if (!opened) fail(openHelp(last));
    if (this.dead) {
      await opened.close();
      fail(NOT_CONNECTED);
    }
    this.link = opened;
    await sleep(clock, 30);
  }

  /** Closes the ports this page holds open itself, which would keep the cable from opening. */
  private async freeOurPorts(): Promise<void> {
    let ports: SerialPortLike[] = [];
    try {
      ports = (await this.owner.serial?.getPorts()) ?? [];
    } catch {
      return;
    }
    for (const p of ports) {
      if (!p.readable && !p.writable) continue;
      const r = p.readable;
      if (r && !r.locked) await r.cancel().catch(ignore);
      await p.close().catch(ignore);
    }
  }

  /** Starts (or restarts) the idle timer; when it fires the port is shut after the queued commands. */
  idle(): void {
    this.clearIdle();
    this.timer = this.owner.clock.setTimeout(() => {
      this.timer = undefined;
      void this.owner.queue(() => this.shut());
    }, IDLE_MS);
  }

  /** Closes the current link now, if there is one; the connection stays usable. */
  async shut(): Promise<void> {
    this.clearIdle();
    const link = this.link;
    this.link = undefined;
    if (link) await link.close().catch(ignore);
  }

  /** The user's disconnect: never used again. */
  async close(): Promise<void> {
    this.dead = true;
    await this.shut();
  }

  write(bytes: Uint8Array): Promise<void> {
    if (!this.link) fail(NOT_CONNECTED);
    return this.link.write(bytes);
  }

  drop(): void {
    this.link?.drop();
  }
}
