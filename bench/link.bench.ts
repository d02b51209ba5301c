// Link time of one channel area sector read (4 parts of 1024 bytes) and written,
// on the simulator's virtual wire clock (115200 baud, 8N1, the adapter passing on
// 64-byte chunks), beside the least its bytes and the pacing of long frames allow.
import { BYTE_MS } from '../tests/support/radio/fake-serial';
import { rig, type Rig } from '../tests/support/radio/rig';

const GOAL = 1.1;
const SECTOR = 5;
const REQUEST_L = 9; // AB CD 'L' n n sector sector part sum
const REPLY_L = 1024 + 6;
const REQUEST_H = 1027 + 6;
const REPLY_H = 1 + 6;
const PIECE = 16;
const PAUSE = 3;

const readSector = (r: Rig) => r.run(async () => {
  for (let part = 0; part < 4; part++) await r.radio.cmd('L', Uint8Array.of(SECTOR, 0, part), 3000, 0, 1024);
});
const writeSector = (r: Rig) => r.run(async () => {
  for (let part = 0; part < 4; part++) {
    await r.radio.cmd('H', Uint8Array.from([SECTOR, 0, part, ...new Uint8Array(1024).fill(part)]), 4000);
  }
});

/** Link time of `work` on the rig's clock. */
async function timed(r: Rig, work: (r: Rig) => Promise<unknown>): Promise<number> {
  const t0 = r.clock.now();
  await work(r);
  return r.clock.now() - t0;
}

async function connected(latencyMs = 1): Promise<Rig> {
  const r = rig({ port: { latencyMs } });
  await r.connect();
  return r;
}

// One request and its reply, back to back on the line.
const minRead = 4 * (REQUEST_L + REPLY_L) * BYTE_MS;
// Pieces start 3 ms apart (each takes 1.4 ms on the line); then the last piece's bytes and the reply.
const pieces = Math.ceil(REQUEST_H / PIECE);
const minWrite = 4 * ((pieces - 1) * PAUSE + (REQUEST_H - (pieces - 1) * PIECE) * BYTE_MS + REPLY_H * BYTE_MS);

function line(label: string, ms: number, min: number, why: string): void {
  const ratio = ms / min;
  console.log(`${label.padEnd(48)} ${ms.toFixed(1).padStart(7)} ms  minimum ${min.toFixed(1).padStart(6)} ms  ratio ${ratio.toFixed(3)} (goal < ${GOAL}) ${ratio < GOAL ? 'ok' : 'OVER'}`);
  console.log(`${''.padEnd(48)} excess ${(ms - min).toFixed(1)} ms: ${why}`);
}

const open = await connected();
line('read one sector, port open', await timed(open, readSector), minRead,
  `the adapter holds each reply's short last chunk 1 ms: 4 x 1 = 4.0 ms (replies wake the wait, so no 10 ms polling shows)`);
const tail = PAUSE - (REQUEST_H - (pieces - 1) * PIECE + REPLY_H) * BYTE_MS;
line('write one sector, port open', await timed(open, writeSector), minWrite,
  `the 3 ms pause after each frame's last piece, less that piece's and the reply's line time: 4 x ${tail.toFixed(2)} = ${(4 * tail).toFixed(1)} ms`);

const closed = await connected();
await closed.clock.advance(2000);
line('read one sector, port closed after idle', await timed(closed, readSector), minRead,
  'opening the port again and its 30 ms settle, and the 4.0 ms above');

const slow = await connected(16);
line('read one sector, adapter holding chunks 16 ms', await timed(slow, readSector), minRead + 4 * 16,
  'none: the minimum here counts the adapter\'s 16 ms hold of each reply\'s last chunk, the cable\'s own time');
