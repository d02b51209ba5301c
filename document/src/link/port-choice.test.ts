import { describe, expect, it } from 'vitest';
import { FakeSerial, serialError } from '../../../tests/support/radio/fake-serial';
import { MemoryStore } from '../../../tests/support/radio/page-parts';
import { VirtualClock } from '../../../tests/support/radio/virtual-clock';
import { HELD_TEXT, OPEN_HERE_TEXT, PORT_KEY, knownPort, openHelp, rememberPort } from './port-choice';

const A = { usbVendorId: 0x1a86, usbProductId: 0x7523 };
const B = { usbVendorId: 0x0403, usbProductId: 0x6001 };

function serialWith(...infos: { usbVendorId?: number; usbProductId?: number }[]) {
  const serial = new FakeSerial(new VirtualClock());
  const ports = infos.map((i) => serial.addPort(i));
  return { serial, ports };
}

const store = (value?: string): MemoryStore => {
  const s = new MemoryStore();
  if (value !== undefined) s.setItem(PORT_KEY, value);
  return s;
};

describe('the port used without the picker', () => {
  it.each([
    ['two allowed ports, the remembered one among them', [A, B], JSON.stringify(B), 1],
    ['two allowed ports of one model, both remembered', [A, A], JSON.stringify(A), undefined],
    ['one allowed port, another remembered', [A], JSON.stringify(B), 0],
    ['one allowed port, nothing remembered', [A], undefined, 0],
    ['one allowed port, something unreadable remembered', [A], '{not json', 0],
    ['two allowed ports, nothing remembered', [A, B], undefined, undefined],
    ['two allowed ports, identifiers without a vendor remembered', [A, B], JSON.stringify({ usbProductId: 0x7523 }), undefined],
    ['no allowed port', [], JSON.stringify(A), undefined],
  ])('%s', async (_what, infos, remembered, want) => {
    const { serial, ports } = serialWith(...infos);
    const got = await knownPort(serial, store(remembered));
    expect(got).toBe(want === undefined ? undefined : ports[want]);
  });

  it('gives none when the browser fails to list its ports', async () => {
    const { serial } = serialWith(A);
    serial.getPorts = () => Promise.reject(new Error('gone'));
    expect(await knownPort(serial, store())).toBeUndefined();
  });

  it('remembers the identifiers of the port connected, only when it reports them', () => {
    const { ports } = serialWith(B, {});
    const s = store();
    rememberPort(ports[1]!, s);
    expect(s.getItem(PORT_KEY)).toBeNull();
    rememberPort(ports[0]!, s);
    expect(JSON.parse(s.getItem(PORT_KEY) ?? '')).toEqual(B);
  });
});

describe('the words for a port that would not open', () => {
  it.each([
    [serialError('NetworkError'), HELD_TEXT],
    [serialError('InvalidStateError'), OPEN_HERE_TEXT],
    [serialError('SecurityError'), 'Access denied.'],
    [new Error(''), 'Error'],
    ['plain text', 'plain text'],
  ])('%s', (error, text) => {
    expect(openHelp(error)).toBe(text);
  });
});
