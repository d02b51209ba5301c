// Which port to open: the cable used last time when the browser already allows
// it, else the only allowed port; and the words for a port that would not open.
import type { PortInfo, SerialLike, SerialPortLike, StoreLike } from './serial';
import { errName, errText } from './serial';

/** Where the identifiers of the cable used last time are kept. */
export const PORT_KEY = 'quelta-dm32-cm-port';

export const HELD_TEXT = "The computer wouldn't open that port: another program has it open. Close CHIRP, the Baofeng software, other Quelta pages that are connected and programs that hold serial ports (RGB lighting, 3D printer software), unplug the cable from the computer, plug it back in and press Connect again.";
export const OPEN_HERE_TEXT = 'That port is already open in this page: reload the page and try again.';

/** The text shown for a port that would not open. */
export function openHelp(error: unknown): string {
  switch (errName(error)) {
    case 'NetworkError': return HELD_TEXT;
    case 'InvalidStateError': return OPEN_HERE_TEXT;
    default: return errText(error);
  }
}

function remembered(store: StoreLike | undefined): PortInfo | undefined {
  try {
    const v: unknown = JSON.parse(store?.getItem(PORT_KEY) ?? 'null');
    if (typeof v !== 'object' || v === null) return undefined;
    const { usbVendorId, usbProductId } = v as Record<string, unknown>;
    return {
      usbVendorId: typeof usbVendorId === 'number' ? usbVendorId : undefined,
      usbProductId: typeof usbProductId === 'number' ? usbProductId : undefined,
    };
  } catch {
    return undefined;
  }
}

/** The port to use without the picker, or none. */
export async function knownPort(serial: SerialLike, store: StoreLike | undefined): Promise<SerialPortLike | undefined> {
  try {
    const ports = await serial.getPorts();
    if (!ports.length) return undefined;
    const last = remembered(store);
    if (last?.usbVendorId !== undefined) {
      const same = ports.filter((p) => {
        const i = p.getInfo();
        return i.usbVendorId === last.usbVendorId && i.usbProductId === last.usbProductId;
      });
      if (same.length === 1) return same[0];
    }
    return ports.length === 1 ? ports[0] : undefined;
  } catch {
    return undefined;
  }
}

/** Keeps the port's identifiers for next time, when it reports them. */
export function rememberPort(port: SerialPortLike, store: StoreLike | undefined): void {
  try {
    const { usbVendorId, usbProductId } = port.getInfo();
    if (usbVendorId === undefined && usbProductId === undefined) return;
    store?.setItem(PORT_KEY, JSON.stringify({ usbVendorId, usbProductId }));
  } catch {
    // Not remembering only means the picker opens next time.
  }
}
