import { describe, expect, it } from 'vitest';
import { exportContacts } from '.';

describe('exportContacts', () => {
  it('writes the contacts in their order, callsign and name quoted when needed', () => {
    const text = exportContacts([
      { id: 3101234, call: 'K1ABC', name: 'Ann' },
      { id: 2621234, call: 'DL1ABC', name: 'Bob "B", jr' },
    ]);
    expect(text).toBe('ID,Callsign,Name\r\n3101234,K1ABC,Ann\r\n2621234,DL1ABC,"Bob ""B"", jr"\r\n');
  });
});
