import { describe, expect, it } from 'vitest';
import { campaign } from './campaign.fixture';

describe('the write job under faults', () => {
  it('ends 50 seeded jobs, each with one fault at a random command, in a checked write, a named failure that the kept backup undoes, or nothing written', { timeout: 180_000 }, async () => {
    const result = await campaign(50, 1);
    expect(result.failures).toEqual([]);
    expect(result.bad).toEqual({ silentCorruption: 0, wroteWhileLooking: 0, notPutBack: 0, otherEnd: 0 });
    expect(result.outcomes.written + result.outcomes.checkFailed + result.outcomes.notFinished + result.outcomes.notChecked + result.outcomes.nothingToWrite).toBe(50);
    // Every kind of end comes up in a campaign this long.
    expect(result.outcomes.written).toBeGreaterThan(0);
    expect(result.outcomes.notFinished + result.outcomes.checkFailed).toBeGreaterThan(0);
    expect(result.putBack).toBeGreaterThan(0);
  });
});
