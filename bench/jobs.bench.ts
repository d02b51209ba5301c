// The fault campaign of the write job at full length: 1,000 seeded jobs over
// states touching every part, each with one fault injected at a random command.
// Prints how each ended; silent corruption (a checked write over a radio that
// differs) must be 0, as must every other end that is not one of the four.
import { campaign } from '../document/src/jobs/campaign.fixture';

const JOBS = 1000;
const t0 = performance.now();
const r = await campaign(JOBS, 1);
const s = (performance.now() - t0) / 1000;

const row = (label: string, n: number, goal = ''): void => console.log(`${label.padEnd(52)} ${String(n).padStart(5)}${goal ? `  ${goal}` : ''}`);
console.log(`${JOBS.toLocaleString()} write jobs, one fault each, in ${s.toFixed(1)} s`);
row('"Written and checked."', r.outcomes.written);
row('"Check failed." naming the part', r.outcomes.checkFailed);
row('"Not finished." naming the part', r.outcomes.notFinished);
row('"Couldn\'t check the radio." (nothing written)', r.outcomes.notChecked);
row('"Nothing to write." (the radio already had it)', r.outcomes.nothingToWrite);
row('failed jobs put back by their kept backup', r.putBack);
row('faults that never came (the job was shorter)', r.unfired);
const bad = r.bad.silentCorruption + r.bad.wroteWhileLooking + r.bad.notPutBack + r.bad.otherEnd;
row('silent corruption', r.bad.silentCorruption, `goal 0 ${r.bad.silentCorruption === 0 ? 'ok' : 'FAILED'}`);
row('written while "Nothing was written."', r.bad.wroteWhileLooking, `goal 0 ${r.bad.wroteWhileLooking === 0 ? 'ok' : 'FAILED'}`);
row('not put back by the kept backup', r.bad.notPutBack, `goal 0 ${r.bad.notPutBack === 0 ? 'ok' : 'FAILED'}`);
row('another end', r.bad.otherEnd, `goal 0 ${r.bad.otherEnd === 0 ? 'ok' : 'FAILED'}`);
for (const f of r.failures) console.log(`  ${f}`);
if (bad) process.exitCode = 1;
