// Link time of the area writes on the simulator's virtual wire clock (115200 baud,
// 8N1, the adapter passing on 64-byte chunks after 1 ms, the radio answering at
// once), each beside the least its bytes and the pacing of long frames allow:
// every request on the line (frames over 64 bytes in 16-byte pieces 3 ms apart)
// and every reply, one after another.
import { sectorCrcs } from '../document/src/ease';
import { BYTE_MS } from '../tests/support/radio/fake-serial';
import type { Received } from '../tests/support/radio/radio-sim';
import { type Rig, rig } from '../tests/support/radio/rig';
import { channelImage, idsOf, noise, repeatersOf } from '../document/src/link/areas.fixture';

const GOAL = 1.1;
const FRAME = 6;
const WHOLE = 64;
const PIECE = 16;
const PAUSE = 3;

/** Line time of a request: at once up to 64 bytes, else pieces starting 3 ms apart, the last one's bytes after them. */
function requestMs(bytes: number): number {
  if (bytes <= WHOLE) return bytes * BYTE_MS;
  const pieces = Math.ceil(bytes / PIECE);
  return (pieces - 1) * PAUSE + (bytes - (pieces - 1) * PIECE) * BYTE_MS;
}

/** Payload bytes of the reply to a command, as the firmware sends it. */
function replyBytes(r: Rig, c: Received): number {
  switch (c.letter) {
    case 'L': case 'r': return 1024;
    case 'h': return 194;
    case 'R': return c.payload[2]! | (c.payload[3]! << 8);
    case 'N': return r.sim.holdingsBytes;
    default: return 1;
  }
}

/** The least line time of the commands received: each request and its reply, back to back. */
const minimumOf = (r: Rig, received: readonly Received[]): number =>
  received.reduce((ms, c) => ms + requestMs(c.payload.length + FRAME) + (replyBytes(r, c) + FRAME) * BYTE_MS, 0);

async function connected(): Promise<Rig> {
  const r = rig({ port: { latencyMs: 1 } });
  await r.connect();
  return r;
}

function line(label: string, ms: number, min: number, commands: number, realMs: number): void {
  const ratio = ms / min;
  const sec = (v: number): string =>
    v >= 120_000 ? `${(v / 60_000).toFixed(1)} min` : v >= 10_000 ? `${(v / 1000).toFixed(1)} s` : `${v.toFixed(1)} ms`;
  console.log(`${label.padEnd(62)} ${sec(ms).padStart(10)}  minimum ${sec(min).padStart(10)}  ratio ${ratio.toFixed(3)} (goal < ${GOAL}) ${ratio < GOAL ? 'ok' : 'OVER'}`);
  console.log(`${''.padEnd(62)} ${commands} commands; excess ${((ms - min) / commands).toFixed(2)} ms a command (the 3 ms pause after a frame's last piece, the adapter's 1 ms hold of a reply's last chunk); simulated in ${(realMs / 1000).toFixed(1)} s`);
}

/** Runs `work` on a fresh connected rig and prints its link time beside the minimum. */
async function measure(label: string, setup: (r: Rig) => void, work: (r: Rig) => Promise<unknown>): Promise<void> {
  const r = await connected();
  setup(r);
  r.sim.received.length = 0;
  const t0 = r.clock.now();
  const real0 = performance.now();
  await r.run(() => work(r));
  const ms = r.clock.now() - t0;
  line(label, ms, minimumOf(r, r.sim.received), r.sim.received.length, performance.now() - real0);
}

const before = channelImage(12, 40);
const edited = before.slice();
edited.set([0x45, 0x44, 0x49, 0x54], 12288 + 40 * 200);

await measure('one channel edited: checksums, write 2 of 48 sectors, check', (r) => r.sim.put('channels', 0, before), async (r) => {
  // The look at the radio: the sectors whose checksums differ from the new image's.
  const theirs = await r.radio.crcs();
  const differ = sectorCrcs(edited).flatMap((c, s) => (c === theirs[s] ? [] : [s]));
  const written = await r.radio.writeChannelsAt(edited, differ);
  if (written.length !== 2) throw new Error(`wrote ${written.length} sectors`);
  if ((await r.radio.verifyCrcs(edited)).length) throw new Error('the check failed');
});

await measure('the whole channel area written (48 sectors)', () => undefined, (r) =>
  r.radio.writeChannelsAt(noise(196608), Array.from({ length: 48 }, (_, s) => s)));

await measure('settings written (read, 9 writes, save)', (r) => r.sim.put('settings', 0, noise(2120)), (r) =>
  r.radio.writeSettings((b) => b.map((v) => v ^ 1)));

const rpt = repeatersOf(1000);
await measure('1,000 repeaters written (8 record sectors and the header)', () => undefined, (r) => r.radio.writeRpt(rpt));

const ids = idsOf(300_000);
await measure(`300,000 DMR IDs written (${ids.sectors} record sectors and the header)`, () => undefined, (r) => r.radio.writeIds(ids));
