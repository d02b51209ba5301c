// How a job words what stopped it. A cable pulled out in the middle of a job
// disconnects the radio, and the next command then fails with "Connect to the
// radio first", which says nothing of the cable: a job that lost its radio says
// that the link was lost, so the person is told to see to the cable.
import { messageOf } from '../core';
import { NOT_CONNECTED, type Radio } from '../link';

export const LINK_LOST = 'the cable link was lost: the radio was disconnected (was the cable unplugged?)';

/** The sentence for a failure of a job on `radio`. */
export function failureText(e: unknown, radio: Radio): string {
  const m = messageOf(e);
  return !radio.connected || m === NOT_CONNECTED ? LINK_LOST : m;
}
