// Small stand-ins for what a page gives the link beside the serial access: its
// storage, the cable channel between pages, the window's focus, and the screens.
import type { ChannelLike, Choice, Clock, Screens, StoreLike } from '../../../document/src/link';

export class MemoryStore implements StoreLike {
  readonly items = new Map<string, string>();
  getItem(key: string): string | null {
    return this.items.get(key) ?? null;
  }
  setItem(key: string, value: string): void {
    this.items.set(key, value);
  }
}

/** Channels of one name between pages: a message reaches every other channel, a moment later. */
export class ChannelHub {
  private readonly members = new Set<HubChannel>();
  /** Every message posted, in order. */
  readonly posted: unknown[] = [];
  constructor(private readonly clock: Clock) {}

  open(): HubChannel {
    const c = new HubChannel(this);
    this.members.add(c);
    return c;
  }

  post(from: HubChannel, data: unknown): void {
    this.posted.push(data);
    for (const m of this.members) {
      if (m !== from) this.clock.setTimeout(() => m.deliver(data), 0);
    }
  }
}

export class HubChannel implements ChannelLike {
  private readonly fns = new Set<(e: MessageEvent) => void>();
  constructor(private readonly hub: ChannelHub) {}
  postMessage(message: unknown): void {
    this.hub.post(this, message);
  }
  addEventListener(_type: 'message', fn: (e: MessageEvent) => void): void {
    this.fns.add(fn);
  }
  removeEventListener(_type: 'message', fn: (e: MessageEvent) => void): void {
    this.fns.delete(fn);
  }
  deliver(data: unknown): void {
    for (const fn of this.fns) fn({ data } as MessageEvent);
  }
}

/** The window's focus loss, fired by the test. */
export class FocusSource {
  private readonly fns = new Set<() => void>();
  addEventListener(_type: 'blur', fn: () => void): void {
    this.fns.add(fn);
  }
  removeEventListener(_type: 'blur', fn: () => void): void {
    this.fns.delete(fn);
  }
  blur(): void {
    for (const fn of this.fns) fn();
  }
}

/** A question the link asked. */
export interface Asked {
  readonly title: string;
  readonly error: string;
  readonly hint: string;
  readonly labels: readonly string[];
}

/** Screens that record what the link showed; `answers` says which button each question gets (closed when none is left). */
export class ScreensRecord implements Screens {
  readonly toasts: { readonly text: string; readonly look: string }[] = [];
  readonly logs: string[] = [];
  readonly pill: string[] = [];
  readonly asked: Asked[] = [];
  answers: string[] = [];
  jobUp = false;

  toast(text: string, look?: 'bad' | 'ok'): void {
    this.toasts.push({ text, look: look ?? '' });
  }
  log(text: string): void {
    this.logs.push(text);
  }
  connecting(): void {
    this.pill.push('Connecting...');
  }
  redraw(): void {
    this.pill.push('redraw');
  }
  jobDialog(): boolean {
    return this.jobUp;
  }
  async choose<T>(title: string, error: string, hint: string, choices: readonly Choice<T>[]): Promise<T | undefined> {
    this.asked.push({ title, error, hint, labels: choices.map((c) => c.label) });
    const label = this.answers.shift();
    return choices.find((c) => c.label === label)?.value;
  }
  radioName(name: string): string {
    return name.replace(/QUELTA DM-32/g, 'Quelta DM-32');
  }
}
