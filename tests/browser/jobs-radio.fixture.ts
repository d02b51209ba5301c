// Put into a page before its script: the fake Web Serial with the simulator, and
// the simulator's flash filled as a radio some computer wrote before: two zones
// of channels, and saved settings with a callsign and three Memories.
import { install } from '../support/radio/browser';
import type { InPage } from '../support/radio/browser';
import { buildImage } from '../../document/src/image';
import { channels, fill, savedBlock, zonesState } from '../../document/src/jobs/jobs.fixture';

export function setup(firmware: string): void {
  install({ firmware });
  const page = (window as unknown as { fakeRadio: InPage }).fakeRadio;
  fill(page, {
    ch: buildImage(zonesState({ Local: channels(5, 'L'), Far: channels(3, 'F', 433) })).img,
    set: savedBlock(3),
  });
}
