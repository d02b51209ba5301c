// What the page's browser offers the link: its Web Serial and the cable's broadcast channel.
import { CABLE_CHANNEL } from './lazy-link';
import type { ChannelLike, SerialLike } from './serial';

/** The browser's Web Serial, or undefined where it has none. */
export function pageSerial(): SerialLike | undefined {
  return (globalThis.navigator as (Navigator & { serial?: SerialLike }) | undefined)?.serial;
}

/** The channel other pages of the document hand the cable over on, or undefined where there is none. */
export function pageCableChannel(): ChannelLike | undefined {
  try {
    return typeof BroadcastChannel === 'function' ? new BroadcastChannel(CABLE_CHANNEL) : undefined;
  } catch {
    return undefined;
  }
}
